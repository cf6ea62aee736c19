// The call history windows' factories: docked beside their caller, built
// again from their design when the operator asks for a docked window.
#include "app/application.h"
#include "app/factories.h"
#include "game/history_window.h"

namespace tallyhall {

namespace {
QWidget *makeHistory(Application &app, Role role, Role owner, const HistoryWindow::Design &design) {
    auto *caller = dynamic_cast<HistoryOwner *>(app.window(owner));
    auto *w = new HistoryWindow(*caller, design);
    // The dock box's click is the owner's show step.
    QObject::connect(w, &HistoryWindow::showStepRequested, &app, [&app, owner] {
        if (auto *c = dynamic_cast<HistoryOwner *>(app.loadedWindow(owner))) c->showHistory();
    });
    QObject::connect(w, &HistoryWindow::closed, &app, [&app, role] { app.link<HistoryView>(role).release(); });
    return w;
}
}  // namespace

QWidget *makeHistory90(Application &app) {
    return makeHistory(app, Role::History90, Role::Caller90, HistoryWindow::kNinety);
}

QWidget *makeHistory75(Application &app) {
    return makeHistory(app, Role::History75, Role::Caller75, HistoryWindow::kSeventyFive);
}

}  // namespace tallyhall

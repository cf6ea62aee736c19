// Form2: the 90-ball ticket sheet.
#include "cards/ticket_sheet.h"

#include <QFile>

#include "core/application.h"
#include "core/startup_error.h"
#include "options/splash.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {

QByteArray readStore(Application &app, const QString &relative) {
    QFile f(app.path(relative));
    if (!f.exists()) throw StartupError(StartupErrorCode::FileNotFound, relative + QStringLiteral(" is missing"));
    if (!f.open(QIODevice::ReadOnly)) throw StartupError(StartupErrorCode::FileAccess, relative + QStringLiteral(" cannot be read"));
    return f.readAll();
}

}  // namespace

Form2::Form2(Application &app) : Form(QStringLiteral("Form2"), nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("Card Generator"));
    loadStores(app);
}

void Form2::loadStores(Application &app) {
    auto &s = app.state();
    if (s.cardStoreLoaded) return;
    Form13 *splash = app.form13();
    const QRect screen = services().screens->primary();
    auto dot = [splash](int) {
        splash->Label1->setText(splash->Label1->text() + QLatin1Char('.'));
        splash->repaint();
    };
    splash->Label1->setText(QStringLiteral("Loading."));
    splash->showCentred(screen);
    splash->repaint();
    s.ticketStore90.read(readStore(app, QStringLiteral("\\System\\Cardarray.txt")), dot);
    splash->Label1->setText(QStringLiteral("Loading."));
    splash->showCentred(screen);
    s.cardStore75.read(readStore(app, QStringLiteral("\\System\\Card75array.txt")), dot);
    splash->hide();
    s.cardStoreLoaded = true;
}

}  // namespace tallyhall

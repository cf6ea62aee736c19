// Form2: the 90-ball ticket sheet.
#include "cards/ticket_sheet.h"

#include "cards/stores.h"
#include "core/application.h"
#include "core/startup_error.h"
#include "options/splash.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {

QByteArray readStore(Application &app, const QString &relative) {
    return readStartupFile(app.path(relative), kStoreFileMaxBytes);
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

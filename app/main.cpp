// Tallyhall: bingo calling for the hall.
#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include "core/application.h"
#include "platform/qt_services.h"
#include "platform/shutdown_signals.h"

int main(int argc, char *argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyhall"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    tallyhall::platform::setServices(tallyhall::platform::qtServices());

    tallyhall::Application app(QCoreApplication::applicationDirPath());
    QObject::connect(&app, &tallyhall::Application::finished, &qapp, &QCoreApplication::quit, Qt::QueuedConnection);
    tallyhall::platform::onTerminationRequest(&app, [&app] { app.requestEnd(); });
    if (!app.start()) return 1;
    qCInfo(tallyhall::lcStartup) << "caller window shown after" << clock.elapsed() << "ms";
    return qapp.exec();
}

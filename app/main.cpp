// Tallyhall: bingo calling for the hall.
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include "app/application.h"
#include "platform/qt_services.h"
#include "platform/shutdown_signals.h"

int main(int argc, char *argv[]) {
    QElapsedTimer clock;
    clock.start();
    // Screen-sized pictures (a board's background and window buffers) go back
    // to the system when freed, not into the heap, where the evening's
    // program would keep them: a fixed threshold stops glibc raising it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The menu bars are the windows' own: no desktop menu service is asked.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyhall"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    tallyhall::platform::useOneLookActiveOrNot();
    QApplication::setQuitOnLastWindowClosed(false);
    tallyhall::platform::setServices(tallyhall::platform::qtServices());

    tallyhall::Application app(QCoreApplication::applicationDirPath());
    QObject::connect(&app, &tallyhall::Application::finished, &qapp, &QCoreApplication::quit, Qt::QueuedConnection);
    tallyhall::platform::onTerminationRequest(&app, [&app] { app.requestEnd(); });
    QObject::connect(&app, &tallyhall::Application::startupDone, &qapp, [&clock](bool ok) {
        if (ok)
            qCInfo(tallyhall::lcStartup) << "caller window shown after" << clock.elapsed() << "ms";
        else
            QCoreApplication::exit(1);
    });
    app.start();
    if (!app.starting() && !app.startedOk()) return 1;
    return qapp.exec();
}

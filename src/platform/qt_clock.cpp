/*
 * Runs a step once after ms milliseconds on a precise single-shot timer. Negative delays count as
 * zero, and a null context falls back to the application object.
 */
#include "platform/qt_clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace tallyhall::platform {

void QtClock::after(int ms, QObject *context, std::function<void()> step) {
    QTimer::singleShot(std::max(ms, 0), Qt::PreciseTimer, context ? context : QCoreApplication::instance(),
                       std::move(step));
}

}  // namespace tallyhall::platform

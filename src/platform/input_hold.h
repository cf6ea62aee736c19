#pragma once
// Holds the keys and clicks a person makes in a window while it is busy with
// a display that waits (a win announced with pauses), and hands them to the
// window once it is done, in the order they were made, as a blocking sleep
// would. Everything else (painting, timers, other windows) goes on.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

namespace tallyhall::platform {

class InputHold final : public QObject {
public:
    explicit InputHold(QWidget *window);
    // Delivers what was held: keys to the widget that has the focus by then,
    // clicks to the control they were made on. They are posted, so they run
    // once the busy step has returned to the event loop.
    ~InputHold() override;

    InputHold(const InputHold &) = delete;
    InputHold &operator=(const InputHold &) = delete;

    bool holding() const { return !held_.empty(); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    QPointer<QWidget> window_;
    std::vector<Held> held_;
};

}  // namespace tallyhall::platform

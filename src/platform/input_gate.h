#pragma once
// What a person types or clicks in a window while something there takes its
// time (a call's pause, a win's display): each key or click is let through,
// held until the gate opens, or dropped, as the gate's rule says for the
// control it was meant for. Held input then arrives whole, in the order it
// was made, as if it had been made just then.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

namespace tallyhall::platform {

enum class Gate { Pass, Hold, Drop };

class InputGate final : public QObject {
public:
    // The rule: what becomes of input event `e` meant for `receiver` (a
    // control of `window`, or the window itself).
    using Rule = std::function<Gate(QObject *receiver, const QEvent *e)>;
    InputGate(QWidget *window, Rule rule);
    // Opens: what was held is delivered, keys to the widget that has the
    // focus by then, clicks to the control they were made on. It is posted,
    // so it runs once the step that opened the gate has returned.
    ~InputGate() override;

    InputGate(const InputGate &) = delete;
    InputGate &operator=(const InputGate &) = delete;

    bool holding() const { return !held_.empty(); }

    // Everything held (keys and clicks alike), nothing dropped: input waits,
    // as it would behind a blocking sleep.
    static Rule holdAll();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    QPointer<QWidget> window_;
    Rule rule_;
    std::vector<Held> held_;
};

// Whether `e` is a person's key, click or wheel turn.
bool isPersonsInput(const QEvent *e);

}  // namespace tallyhall::platform

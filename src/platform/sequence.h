#pragma once
// Something that takes time on the screen (a call's pause, a win's blink, a
// countdown, a roll) as a row of steps on the clock. The window thread never
// waits inside a handler: between the steps it paints, runs timers and takes
// the operator's input, which an InputGate may hold or drop meanwhile.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace tallyhall::platform {

class InputGate;

class Sequence final : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void()>;

    // Owned by `owner`: a sequence goes with its window, and nothing of it
    // runs after.
    explicit Sequence(QObject *owner);
    ~Sequence() override;

    // Building, before start(): a step runs at once after the one before;
    // a wait pauses; waitFor pauses until `begin` has called its Done (a
    // sound that ends), and waitForAll until every one of them has.
    Sequence &then(std::function<void()> step);
    Sequence &wait(int ms);
    Sequence &waitFor(std::function<void(Done)> begin);
    Sequence &waitForAll(std::vector<std::function<void(Done)>> begins);

    // While it runs, the operator's input in a window passes through this
    // gate (held or dropped as the gate says); what it held follows the end.
    void gateInput(std::unique_ptr<InputGate> gate);

    // Runs the steps; `finished` after the last. A sequence runs once and
    // then deletes itself: hold it in a QPointer.
    void start(Done finished = {});
    bool running() const { return running_; }
    // The rest at once: the remaining steps run without their waits, then
    // `finished` (a display cut short by the operator ends as it would have).
    void finishNow();
    // Stops where it is: nothing more of it runs, `finished` neither.
    void cancel();

private:
    struct Step {
        std::function<void()> action;
        int waitMs = -1;                              // a pause
        std::vector<std::function<void(Done)>> for_;  // waits for these to be done
    };
    void next();
    void end(bool runFinished);

    std::vector<Step> steps_;
    size_t at_ = 0;
    bool running_ = false;
    bool rushing_ = false;
    unsigned generation_ = 0;  // a step scheduled before a cancel does nothing after it
    Done finished_;
    std::unique_ptr<InputGate> gate_;
};

}  // namespace tallyhall::platform

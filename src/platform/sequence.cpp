#include "platform/sequence.h"

#include <QPointer>

#include "platform/input_gate.h"
#include "platform/services.h"

namespace tallyhall::platform {

Sequence::Sequence(QObject *owner) : QObject(owner) {}

Sequence::~Sequence() = default;

Sequence &Sequence::then(std::function<void()> step) {
    steps_.push_back({std::move(step)});
    return *this;
}

Sequence &Sequence::wait(int ms) {
    steps_.push_back({{}, std::max(ms, 0)});
    return *this;
}

Sequence &Sequence::waitFor(std::function<void(Done)> begin) { return waitForAll({std::move(begin)}); }

Sequence &Sequence::waitForAll(std::vector<std::function<void(Done)>> begins) {
    steps_.push_back({{}, -1, std::move(begins)});
    return *this;
}

void Sequence::gateInput(std::unique_ptr<InputGate> gate) { gate_ = std::move(gate); }

void Sequence::start(Done finished) {
    finished_ = std::move(finished);
    running_ = true;
    at_ = 0;
    next();
}

void Sequence::next() {
    const unsigned generation = generation_;
    while (running_ && at_ < steps_.size()) {
        Step &step = steps_[at_++];
        if (step.action) {
            step.action();
            // The step may have ended the sequence (a cancel, or a rush).
            if (generation != generation_) return;
            continue;
        }
        if (rushing_) continue;  // the waits go, the steps stay
        if (step.waitMs >= 0) {
            services().clock->after(step.waitMs, this, [this, generation] {
                if (generation == generation_) next();
            });
            return;
        }
        // Waits for every begin to report; each report counts once. A begin
        // that reports at once (no sound device) just lets the row go on.
        auto left = std::make_shared<size_t>(step.for_.size());
        auto inBegin = std::make_shared<bool>(true);
        auto resume = std::make_shared<bool>(false);
        for (auto &begin : step.for_) {
            begin([self = QPointer<Sequence>(this), generation, left, inBegin, resume,
                   once = std::make_shared<bool>(false)] {
                if (!self || std::exchange(*once, true) || generation != self->generation_ || --*left > 0) return;
                if (*inBegin)
                    *resume = true;
                else
                    self->next();
            });
            if (generation != generation_) return;
        }
        *inBegin = false;
        if (*left > 0) return;
        if (!*resume && !step.for_.empty()) return;
    }
    if (running_ && at_ >= steps_.size()) end(true);
}

void Sequence::finishNow() {
    if (!running_) return;
    rushing_ = true;
    ++generation_;  // whatever was waited for no longer matters
    next();
}

void Sequence::cancel() {
    if (!running_) return;
    ++generation_;
    end(false);
}

void Sequence::end(bool runFinished) {
    running_ = false;
    ++generation_;
    // What the gate held reaches the window once the sequence is over.
    std::unique_ptr<InputGate> gate = std::move(gate_);
    gate.reset();
    deleteLater();  // a sequence runs once
    if (runFinished && finished_) std::exchange(finished_, {})();
}

}  // namespace tallyhall::platform

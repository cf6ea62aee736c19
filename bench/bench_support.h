#pragma once
// What the window benchmarks share: a clock whose waits take no time, and a
// random source that draws the numbers a benchmark asks for.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/draw.h"
#include "platform/services.h"

namespace tallyhall::bench {

// Services that never wait for the operator: every question is answered
// at once (Yes, or OK for a notice), nothing sounds (a play ends as it
// begins), and one screen of 1920 x 1080.
class YesDialogs final : public platform::Dialogs {
public:
    platform::Answer message(QWidget *, const QString &, platform::Buttons b) override {
        return b == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Yes;
    }
    std::optional<QString> input(QWidget *, const QString &, const QString &) override { return std::nullopt; }
    std::optional<QColor> colour(QWidget *, QColor) override { return std::nullopt; }
    std::optional<QFont> font(QWidget *, const QFont &) override { return std::nullopt; }
    std::optional<QString> openFile(QWidget *, const QString &, const QString &) override { return std::nullopt; }
};
class Silence final : public platform::Sound {
public:
    void play(const QString &, QObject *, std::function<void()> ended) override {
        if (ended) ended();
    }
};
class FixedScreens final : public platform::Screens {
public:
    QRect rect{0, 0, 1920, 1080};
    QRect primary() const override { return rect; }
    std::optional<QRect> second() const override { return std::nullopt; }
};

// Steps wait for nothing: drain() runs them all. The first wait asked for
// runs `atFirstWait` as it begins, when a display's first frame is painted.
class DrainClock final : public platform::Clock {
public:
    std::function<void()> atFirstWait;
    std::function<void()> atEveryWait;  // as each wait begins
    void after(int, QObject *context, std::function<void()> step) override {
        if (atFirstWait) std::exchange(atFirstWait, nullptr)();
        if (atEveryWait) atEveryWait();
        pending_.push_back({context, context != nullptr, std::move(step)});
    }
    void drain() {
        while (!pending_.empty()) {
            Pending p = std::move(pending_.front());
            pending_.pop_front();
            if (!p.hasContext || p.context) p.step();
        }
    }

private:
    struct Pending {
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> step;
    };
    std::deque<Pending> pending_;
};

// Draws these numbers in turn (of 1..maxNumber), then any.
class ChosenDraws final : public RandomSource {
public:
    ChosenDraws(std::vector<int> numbers, int maxNumber) : numbers_(std::move(numbers)), max_(maxNumber) {}
    std::uint32_t next32() override {
        // Well above the rejection threshold, and congruent to n - 1.
        if (at_ < numbers_.size()) return std::uint32_t(max_) * 1000u + std::uint32_t(numbers_[at_++] - 1);
        return std::uint32_t(++spare_ * 2654435761u);
    }

private:
    std::vector<int> numbers_;
    int max_;
    size_t at_ = 0;
    std::uint32_t spare_ = 0;
};

}  // namespace tallyhall::bench

#include "session/session_progress.h"

#include "caller75/patterns.h"

namespace tallyhall {
namespace {

using Kind = SessionStep::Kind;

int winStageOf(WinPattern pattern) {
    switch (pattern) {
    case WinPattern::AnyLine: return 1;
    case WinPattern::AnyTwoLines: return 2;
    case WinPattern::FullHouse: return 3;
    case WinPattern::None: break;
    }
    return 0;
}

// Names are matched to the letter, trailing blanks included: a row stores
// the name exactly as the picker gave it.
std::optional<int> patternNamed(const QString &name) {
    const auto &entries = patternEntries();
    for (int i = 0; i < kPatternCount; ++i) {
        const std::string_view n = entries[size_t(i)].name;
        if (QLatin1StringView(n.data(), qsizetype(n.size())) == name) return i;
    }
    return std::nullopt;
}

GameSetup setupOf(const SessionRow &row, int index) {
    GameSetup g{.row = index,
                .game = row.gameType,
                .fullScreen = row.fullScreen == YesNo::Yes,
                .voiceOn = row.voice == YesNo::Yes,
                .callIntervalMs = row.callSpeedMs};
    if (row.gameType == GameType::Ball75)
        g.patternIndex = patternNamed(row.patternName);
    else
        g.winStage = winStageOf(row.winPattern);
    return g;
}

}  // namespace

platform::Colour managerRowColour(RowMark mark) {
    switch (mark) {
    case RowMark::BeingPlayed: return platform::rgbHex(0xFF0000);
    case RowMark::Played: return platform::rgbHex(0x00FF00);
    case RowMark::NotPlayed: break;
    }
    return platform::kSysButtonFace;
}

void SessionProgress::setAutoStart(bool on) {
    options_.autoStart = on;
    if (!on) options_.countDown = true;
}

void SessionProgress::setCountDown(bool on) {
    if (countDownEditable()) options_.countDown = on;
}

SessionStep SessionProgress::start(std::span<const SessionRow> rows) {
    if (countdown_.live()) return {};
    seen(rows);
    if (auto problem = findEmptyField(rows)) return {.kind = Kind::Refused, .problem = *problem};
    running_ = true;
    if (allPlayed(int(rows.size()))) return finish();
    return setUp(rows);
}

SessionStep SessionProgress::setUp(std::span<const SessionRow> rows) {
    inPlay_ = true;
    nextShown_ = false;
    return {.kind = Kind::SetUpGame, .game = setupOf(rows[size_t(index_)], index_)};
}

SessionStep SessionProgress::finish() {
    index_ = 0;
    running_ = false;
    inPlay_ = false;
    nextShown_ = false;
    countdown_.hide();
    return {.kind = Kind::Finished};
}

GameEnd SessionProgress::verified(std::span<const SessionRow> rows) {
    seen(rows);
    if (!running_) {
        // A session left after its last game, before the Start that ends it.
        if (allPlayed(int(rows.size())) && options_.autoStart) return {.next = start(rows)};
        return {};
    }
    // Between games nothing is in play: a second verification (a check
    // window left again, a second click) must not skip the next game.
    if (!inPlay_) return {};
    return afterGame(rows);
}

GameEnd SessionProgress::gameReset(std::span<const SessionRow> rows, bool boardShowing, bool resetByMouse) {
    if (!running_) return {};
    seen(rows);
    const YesNo clear = index_ < int(rows.size()) ? rows[size_t(index_)].reset : YesNo::None;
    if (!inPlay_ || (boardShowing && resetByMouse)) return {.clearCalls = clear};
    return afterGame(rows);
}

// The game in play is over: it is reset by its row's rule, and the session
// moves to the next row at once, after the countdown, or at the next Start.
GameEnd SessionProgress::afterGame(std::span<const SessionRow> rows) {
    GameEnd end{.clearCalls = index_ < int(rows.size()) ? rows[size_t(index_)].reset : YesNo::None};
    ++index_;
    inPlay_ = false;
    nextShown_ = false;
    if (!options_.autoStart) {
        end.next.kind = Kind::WaitForStart;
    } else if (allPlayed(int(rows.size()))) {
        end.next = start(rows);  // ends the session
    } else if (options_.countDown && options_.countdownSeconds > 0) {
        nextShown_ = true;
        countdown_.begin(options_.countdownSeconds);
        end.next = {.kind = Kind::Countdown, .seconds = options_.countdownSeconds};
    } else {
        end.next = start(rows);
    }
    return end;
}

void SessionProgress::reset() {
    index_ = 0;
    running_ = false;
    inPlay_ = false;
    nextShown_ = false;
    countdown_.stop();
}

bool SessionProgress::close() {
    const bool was = running_;
    running_ = false;
    inPlay_ = false;
    nextShown_ = false;
    countdown_.stop();
    return was;
}

SessionStep SessionProgress::countdownTick(std::span<const SessionRow> rows) {
    if (!countdown_.tick() || !running_) return {};
    return start(rows);
}

SessionStep SessionProgress::countdownClicked(std::span<const SessionRow> rows) {
    if (!countdown_.click() || !options_.autoStart) return {};
    return start(rows);
}

RowMark SessionProgress::rowMark(int row, int rowCount) const {
    if (row < 0 || row >= rowCount) return RowMark::NotPlayed;
    if (row < index_) return RowMark::Played;
    if (row > index_) return RowMark::NotPlayed;
    const bool red = running_ ? inPlay_ || nextShown_ : index_ > 0;
    return red ? RowMark::BeingPlayed : RowMark::NotPlayed;
}

}  // namespace tallyhall

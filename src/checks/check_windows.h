#pragma once
// The win-check windows (TicketCheckWindow, CardCheckWindow) and the caller windows that open
// them, as each sees the other.
#include <QLoggingCategory>
#include <QString>

#include "boards/board75.h"
#include "checks/win_rules.h"

namespace tallyhall {

// Each verdict, for the hall's record and for tests of the real program.
Q_DECLARE_LOGGING_CATEGORY(lcChecks)

// What the 90-ball caller (CallerWindow90) asks of its check window (TicketCheckWindow).
class TicketWinCheck {
public:
    virtual ~TicketWinCheck() = default;
    // Shown, brought to the front, with the stage being played.
    virtual void openCheck(const QString &stageText) = 0;
    virtual bool showing() const = 0;
};

// What the 90-ball check asks of the 90-ball caller window (CallerWindow90).
class TicketCheckOwner {
public:
    virtual ~TicketCheckOwner() = default;
    // A claim is being checked: the automatic-calling buttons show that
    // calling is paused (start shown, pause hidden).
    virtual void showCallingPaused() = 0;
};

// What a win check asks of the Session Manager (Form19) when its window is
// left after a confirmed win, and only while a session runs.
class SessionWinSteps {
public:
    virtual ~SessionWinSteps() = default;
    // "Auto Start" is ticked.
    virtual bool autoStart() const = 0;
    // The current game's win stands: its row turns green and the game is
    // verified (the Verified step).
    virtual void verifyWin() = 0;
    // The session's next step (the Start step).
    virtual void startNextStep() = 0;
};

// What the 75-ball caller (CallerWindow75) asks of its check window (CardCheckWindow).
class CardWinCheck {
public:
    virtual ~CardWinCheck() = default;
    // Shown and brought to the front with the current pattern painted on
    // its card squares (none for "Multi Line").
    virtual void openCheck(const PatternView &pattern) = 0;
    virtual bool showing() const = 0;
};

// What the 75-ball check asks of the 75-ball caller window while it checks.
class CardCheckOwner {
public:
    virtual ~CardCheckOwner() = default;
    // Makes pattern `index` current on the caller window (patternselect).
    virtual void selectPattern(int index) = 0;
    // The pattern the caller's grid shows now (what loadpat paints).
    virtual PatternView currentPattern() const = 0;
    // The "Multi Line" animation over the caller's grid, on or off.
    virtual void showMultiLine(bool shown) = 0;
    // The board rows declared free (their "FREE" markers show).
    virtual FreeLetters freeLetters() const = 0;
};

}  // namespace tallyhall

#pragma once
// Every window of the program, described once: its role, its design name,
// its game, and what the program's steps that touch many windows at once do
// to it. Teardown, shutdown, the switch between games and a minimised caller
// all run over this table; a new window is a row and a factory.
#include <array>
#include <optional>

#include "core/shell.h"

class QWidget;

namespace tallyhall {

class Application;

enum class Role {
    Caller90,
    TicketSheet,
    Board90,
    Help,
    Caller75,
    Board75,
    History90,
    History75,
    Backdrop,
    Splash,
    TicketCheck,
    CardCheck,
    Settings,
    PatternPicker,
    CardPages,
    NCounter,
    NCounterLarge,
    DotMatrix,
    SessionManager,
    Countdown,
    SingleCard,
    Count
};

// What minimising a caller window does to a window.
enum class OnMinimise { Keep, Close, Hide, CloseUnlessDocked };

struct WindowRow {
    Role role;
    const char *name;                 // its objectName, as the design names the window
    std::optional<Game> game;         // the game it belongs to; none: both
    bool hiddenBySwitch;              // a switch between games hides it
    bool withItsGame;                 // shown and hidden with its game (caller, board, history)
    OnMinimise minimised90;           // when the 90-ball caller is minimised
    OnMinimise minimised75;           // when the 75-ball caller is minimised
    QWidget *(*make)(Application &);  // builds it
};

inline constexpr size_t kWindowCount = size_t(Role::Count);
extern const std::array<WindowRow, kWindowCount> kWindows;

inline const WindowRow &windowRow(Role role) { return kWindows[size_t(role)]; }

}  // namespace tallyhall

/*
 * Fills the window table that window_table.h declares, with one row for each role. The rows must
 * stay in the order of the Role enum, because windowRow() indexes kWindows by the role's number; a
 * row out of place would give a role another window's name and factory. The design names need not
 * follow that order: "Form7" sits at CardPages, after "Form17". Adding a window means adding a
 * role, then a row in the same position, then a factory.
 */
#include "app/window_table.h"

#include "app/factories.h"

namespace tallyhall {

namespace {
// Short aliases keep each row's columns narrow enough to read as a table.
constexpr auto Keep = OnMinimise::Keep;
constexpr auto Close = OnMinimise::Close;
constexpr auto Hide = OnMinimise::Hide;
constexpr auto Undocked = OnMinimise::CloseUnlessDocked;
// kBoth is an empty optional, which marks a row as shared by both games. Reading one row:
// History90 ("Form8") is hidden by a switch, shown and hidden with its game, closed when the
// 90-ball caller is minimised unless it is docked, and kept when the 75-ball caller is minimised.
constexpr std::optional<Game> k90 = Game::Ninety, k75 = Game::SeventyFive, kBoth = std::nullopt;
}  // namespace

// In the order of the roles. Minimising a caller closes the tools that go
// with it; a switch of games hides every tool.
// clang-format off
const std::array<WindowRow, kWindowCount> kWindows = {{
    //  role                 name      game   switch with   min90     min75     factory
    {Role::Caller90,      "Form1",  k90,   false, true,  Keep,     Keep,     makeCallerWindow90},
    {Role::TicketSheet,   "Form2",  k90,   true,  false, Close,    Keep,     makeTicketSheet},
    {Role::Board90,       "Form3",  k90,   false, true,  Keep,     Keep,     makeFlashBoard90},
    {Role::Help,          "Form4",  kBoth, true,  false, Close,    Close,    makeHelpWindow},
    {Role::Caller75,      "Form5",  k75,   false, true,  Keep,     Keep,     makeCallerWindow75},
    {Role::Board75,       "Form6",  k75,   false, true,  Keep,     Keep,     makeFlashBoard75},
    {Role::History90,     "Form8",  k90,   true,  true,  Undocked, Keep,     makeHistory90},
    {Role::History75,     "Form9",  k75,   true,  true,  Keep,     Undocked, makeHistory75},
    {Role::Backdrop,      "Form10", kBoth, false, false, Close,    Close,    makeBackdrop},
    {Role::Splash,        "Form13", kBoth, false, false, Keep,     Keep,     makeSplash},
    {Role::TicketCheck,   "Form14", k90,   true,  false, Close,    Keep,     makeTicketCheck},
    {Role::CardCheck,     "Form15", k75,   true,  false, Keep,     Keep,     makeCardCheck},
    {Role::Settings,      "Form16", kBoth, true,  false, Hide,     Hide,     makeSettingsWindow},
    {Role::PatternPicker, "Form17", k75,   true,  false, Keep,     Keep,     makePatternPicker},
    {Role::CardPages,     "Form7",  k75,   true,  false, Keep,     Keep,     makeCardPages},
    {Role::NCounter,      "Form11", kBoth, true,  false, Close,    Close,    makeNCounter},
    {Role::NCounterLarge, "Form12", kBoth, false, false, Keep,     Keep,     makeNCounterLarge},
    {Role::DotMatrix,     "Form18", kBoth, false, false, Close,    Close,    makeDotMatrix},
    {Role::SessionManager,"Form19", kBoth, false, false, Close,    Close,    makeSessionManager},
    {Role::Countdown,     "Form20", kBoth, false, false, Keep,     Keep,     makeCountdown},
    {Role::SingleCard,    "Form21", k75,   true,  false, Keep,     Hide,     makeSingleCard},
}};
// clang-format on

}  // namespace tallyhall

#pragma once
// The backdrop and the second screen exclude each other: with the backdrop in
// use neither the flash board nor the win check goes to the second screen,
// and the win check follows the board there only when the board goes.
#include <cstdint>

namespace tallyhall {

struct ScreenOptions {
    std::int16_t flashBoardToSecondScreen = 0;
    std::int16_t winCheckToSecondScreen = 0;
    bool flashBoardBoxEnabled = true;
    bool winCheckBoxEnabled = true;
};

// The settings as the Settings window's boxes leave them after the backdrop
// box (and the board box) have had their say.
ScreenOptions screenOptions(bool backdropActive, std::int16_t flashBoardToSecond, std::int16_t winCheckToSecond);

}  // namespace tallyhall

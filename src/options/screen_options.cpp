/*
 * Works out the Settings window's second-screen boxes: an active backdrop disables and unticks
 * both, and otherwise the win check is enabled, and may stay ticked, only when the board goes.
 */
#include "options/screen_options.h"

namespace tallyhall {

ScreenOptions screenOptions(bool backdropActive, std::int16_t flashBoardToSecond, std::int16_t winCheckToSecond) {
    ScreenOptions o;
    if (backdropActive) {
        o.flashBoardBoxEnabled = o.winCheckBoxEnabled = false;
        return o;  // both unticked
    }
    o.flashBoardToSecondScreen = flashBoardToSecond == 1 ? 1 : 0;
    o.winCheckBoxEnabled = o.flashBoardToSecondScreen == 1;
    o.winCheckToSecondScreen = o.winCheckBoxEnabled && winCheckToSecond == 1 ? 1 : 0;
    return o;
}

}  // namespace tallyhall

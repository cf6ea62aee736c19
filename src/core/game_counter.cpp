/*
 * Formats the game number with zero padding and steps it, wrapping past 99999 to 1.
 */
#include "core/game_counter.h"

namespace tallyhall {

QString formatGameCounter(std::int32_t n) { return QString::number(n).rightJustified(6, QLatin1Char('0')); }

std::int32_t nextGameCounter(std::int32_t n) { return n >= 99999 ? 1 : n + 1; }

}  // namespace tallyhall

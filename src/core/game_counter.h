#pragma once
#include <QString>
#include <cstdint>

namespace tallyhall {

// The game number as shown on the backdrop and the flash boards: padded with
// zeros to six characters (42 shows as 000042).
QString formatGameCounter(std::int32_t n);

// The counter after a Yes to "Increase game counter?": up by one, and back
// to 1 after 99999.
std::int32_t nextGameCounter(std::int32_t n);

}  // namespace tallyhall

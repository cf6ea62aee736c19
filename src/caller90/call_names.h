#pragma once
#include <QString>

namespace tallyhall {

// The traditional call name of a 90-ball number (1..90); empty otherwise.
QString callName90(int n);

// What the call-name labels show before the first call of a game.
QString idleCallCaption();

}  // namespace tallyhall

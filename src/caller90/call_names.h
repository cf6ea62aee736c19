#pragma once
#include <QString>

namespace tallyhall {

// The traditional call name of a 90-ball number (1..90); empty otherwise.
QString callName90(int n);

}  // namespace tallyhall

#pragma once
#include <QByteArray>

namespace tallyhall {

// Smanager.txt as a first start writes it: one 90-ball game.
QByteArray defaultSessionBytes();

}  // namespace tallyhall

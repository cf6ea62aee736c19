#pragma once
#include <QByteArray>
#include <QStringList>

namespace tallyhall {

// Items laid out in print zones 14 characters wide, the last one unpadded.
QByteArray printZones(const QStringList &items);

// The three heading lines a new or cleared N Counter log starts with.
QByteArray nCounterLogHeader();

}  // namespace tallyhall

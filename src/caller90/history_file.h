#pragma once
// A game's history file (NumStoreFile.txt, Num75StoreFile.txt): the numbers
// called so far, one line each, in call order.
#include <QByteArray>
#include <vector>

namespace tallyhall {

// One history line: blank, digits, blank, CR LF.
QByteArray historyLine(int number);

// The numbers of a history file. Throws StartupError for a word, a number
// above maxNumber or below 0, or more than maxNumber numbers: a file the
// call never writes.
std::vector<int> readHistory(QByteArrayView bytes, int maxNumber);

}  // namespace tallyhall

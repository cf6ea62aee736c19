#include "ncounter/ncounter_log.h"

#include "core/text_format.h"

namespace tallyhall {

QByteArray printZones(const QStringList &items) {
    QByteArray out;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // The next item starts at the beginning of the next zone.
            qsizetype next = (out.size() / 14 + 1) * 14;
            out.append(QByteArray(next - out.size(), ' '));
        }
        out.append(text::toCp1252(items[i]));
    }
    return out;
}

QByteArray nCounterLogHeader() {
    text::Writer w;
    w.line("N Counter log").line(" ");
    w.line(printZones({QStringLiteral("Count"), QStringLiteral(" Number"), QStringLiteral("1st number"),
                       QStringLiteral("2nd number"), QStringLiteral("Date    "), QStringLiteral("Time   ")}));
    return w.bytes();
}

}  // namespace tallyhall

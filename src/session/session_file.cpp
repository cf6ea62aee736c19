#include "session/session_file.h"

#include "core/text_format.h"

namespace tallyhall {

QByteArray defaultSessionBytes() {
    text::Writer w;
    for (const char *field : {"90 Ball", "No", "No", "Any Line", "4.0", "No", "Full Board"}) w.line(field);
    return w.bytes();
}

}  // namespace tallyhall

/*
 * Sets up a plain-text QTextEdit without scroll bars that re-emits textChanged as change. It keeps
 * its fore and back colours so that each setter can reapply both together.
 */
#include "platform/text_area.h"

#include "platform/controls.h"

namespace tallyhall::platform {

TextArea::TextArea(QWidget *parent, const QString &name) : QTextEdit(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextEdit::textChanged, this, [this] { Q_EMIT change(); });
}

void TextArea::setText(const QString &t) {
    // Setting identical text would still fire change and rebuild the document, so it is skipped.
    if (t != toPlainText()) setPlainText(t);
}

void TextArea::setCharactersPerLine(int characters) {
    setLineWrapMode(QTextEdit::FixedColumnWidth);
    setLineWrapColumnOrWidth(characters);
    // FixedColumnWidth reads the number as characters, and WrapAnywhere breaks inside words, so 1
    // stacks one character per line.
    setWordWrapMode(QTextOption::WrapAnywhere);
}

void TextArea::setLineAlignment(Qt::Alignment a) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(a);
    document()->setDefaultTextOption(option);
}

void TextArea::setForeColor(Colour c) {
    fore_ = c;
    setTextColours(this, fore_, back_);
}

void TextArea::setBackColor(Colour c) {
    back_ = c;
    setTextColours(this, fore_, back_);
}

}  // namespace tallyhall::platform

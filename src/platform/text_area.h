#pragma once
// A multi-line text box: a narrow one wraps its text at a fixed number of
// characters a line (one puts each character on a line of its own), while
// its text stays the characters it was given.
#include <QTextEdit>

#include "platform/colour.h"

namespace tallyhall::platform {

class TextArea : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY change)
    Q_PROPERTY(int foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int backColor READ backColor WRITE setBackColor)
public:
    explicit TextArea(QWidget *parent = nullptr, const QString &name = {});
    QString text() const { return toPlainText(); }
    void setText(const QString &t);
    // Lines of at most `characters` characters, broken anywhere.
    void setCharactersPerLine(int characters);
    // Every line of whatever text comes, aligned so.
    void setLineAlignment(Qt::Alignment a);
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c);
    Colour backColor() const { return back_; }
    void setBackColor(Colour c);

Q_SIGNALS:
    void change();  // every change of the text, by the operator or the program

private:
    Colour fore_ = kSysWindowText;
    Colour back_ = kSysWindowBackground;
};

}  // namespace tallyhall::platform

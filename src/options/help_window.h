#pragma once
// Form4: the help window, showing the operator's help page.
#include "platform/form.h"

class QTextBrowser;

namespace tallyhall {

class Form4 : public platform::Form {
    Q_OBJECT
public:
    explicit Form4(const QString &helpPage);
    QTextBrowser *WebBrowser1;

protected:
    void onResized() override;
};

}  // namespace tallyhall

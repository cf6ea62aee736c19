#pragma once
// HelpWindow: the help window, showing the operator's help page.
#include "platform/form.h"

class QTextBrowser;

namespace tallyhall {

class HelpWindow : public platform::Form {
    Q_OBJECT
public:
    explicit HelpWindow(const QString &helpPage);
    QTextBrowser *WebBrowser1;

protected:
    void onResized() override;
};

}  // namespace tallyhall

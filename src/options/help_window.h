#pragma once
// HelpWindow: the help window, showing the operator's help page.
#include "platform/form.h"

class QTextBrowser;

namespace tallyhall {

class HelpWindow : public platform::Form {
    Q_OBJECT
public:
    explicit HelpWindow(const QString &helpPage);

protected:
    void onResized() override;

private:
    QTextBrowser *browser_ = nullptr;
};

}  // namespace tallyhall

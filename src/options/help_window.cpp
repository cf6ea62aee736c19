// HelpWindow: the help window.
#include "options/help_window.h"

#include <QTextBrowser>
#include <QUrl>

#include "platform/controls.h"

namespace tallyhall {

using namespace platform;

HelpWindow::HelpWindow(const QString &helpPage)
    : Form(QStringLiteral("Form4"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      WebBrowser1(nullptr) {
    setWindowTitle(QStringLiteral("Help"));
    resize(twipsToPixels(13875), twipsToPixels(6975));
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenExternalLinks(false);
    WebBrowser1->setSource(QUrl::fromLocalFile(helpPage));
    onResized();
}

void HelpWindow::onResized() {
    if (isMinimised() || !WebBrowser1) return;
    WebBrowser1->setGeometry(0, 0, width() - twipsToPixels(80), height() - twipsToPixels(80));
}

}  // namespace tallyhall

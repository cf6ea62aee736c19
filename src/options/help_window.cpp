// HelpWindow: the help window.
#include "options/help_window.h"

#include <QTextBrowser>
#include <QUrl>

#include "platform/controls.h"

namespace tallyhall {

using namespace platform;

HelpWindow::HelpWindow(const QString &helpPage)
    : Form(QStringLiteral("Form4"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
    setWindowTitle(QStringLiteral("Help"));
    resize(twipsToPixels(13875), twipsToPixels(6975));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl::fromLocalFile(helpPage));
    onResized();
}

void HelpWindow::onResized() {
    if (isMinimised() || !browser_) return;
    browser_->setGeometry(0, 0, width() - twipsToPixels(80), height() - twipsToPixels(80));
}

}  // namespace tallyhall

// HelpWindow: the help window.
#include "options/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "platform/controls.h"

namespace tallyhall {

using namespace platform;

namespace {

// The manual is some tens of kilobytes; a file far larger is no manual, and
// reading it would hold the program.
constexpr qint64 kLargestPage = 8 * 1024 * 1024;

// True when the page is a file the browser can read in a moment.
bool readablePage(const QString &path) {
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() && info.size() <= kLargestPage;
}

QString missingPage(const QString &path) {
    return QStringLiteral(
               "<h2>Help</h2><p>The help page cannot be shown:<br><b>%1</b></p>"
               "<p>It is missing, cannot be read, or is not a page. Copying the <b>Docs</b> folder "
               "from the installation back into the program's folder puts it right.</p>")
        .arg(QDir::toNativeSeparators(path).toHtmlEscaped());
}

}  // namespace

HelpWindow::HelpWindow(const QString &helpPage)
    : Form(QStringLiteral("Form4"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
    setWindowTitle(QStringLiteral("Help"));
    resize(twipsToPixels(13875), twipsToPixels(6975));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    browser_->setAccessibleName(QStringLiteral("Help page"));
    browser_->setOpenExternalLinks(false);
    if (readablePage(helpPage))
        browser_->setSource(QUrl::fromLocalFile(helpPage));
    else
        browser_->setHtml(missingPage(helpPage));
    onResized();
}

void HelpWindow::onResized() {
    if (isMinimised() || !browser_) return;
    browser_->setGeometry(0, 0, width() - twipsToPixels(80), height() - twipsToPixels(80));
}

}  // namespace tallyhall

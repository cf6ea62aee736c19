#pragma once
// What the three print windows share: the size box, kept equal to the shared
// print size in every window; the control panel's boxes and word buttons;
// the pictures that stay sharp on paper; and printing pages one job each.
#include <QPointer>
#include <functional>
#include <vector>

#include "cards/print_pages.h"
#include "core/settings.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

namespace platform {
class Sequence;
}

// A picture of artwork painted afresh whenever it is drawn: on the screen
// through the artwork's own cache, into a capture as lines and letters.
class SharpPicture final : public platform::Picture {
    Q_OBJECT
public:
    using Paint = std::function<void(QPainter &, const QRectF &)>;
    SharpPicture(QWidget *parent, const QString &name, Paint paint);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Paint paint_;
};

class PrintWindow : public platform::Form {
    Q_OBJECT
public:
    // Pages are being printed; the operator's input to this window is
    // dropped meanwhile, so a second click cannot print them twice.
    bool printing() const;

protected:
    PrintWindow(const QString &name, Qt::WindowFlags flags, Settings &settings);

    // A captioned frame on the control panel holding one number box.
    platform::TextBox *makeNumberBox(QWidget *panel, const QString &frameName, const QString &caption,
                                     const QString &boxName, const QRect &frame, int maxLength,
                                     const QString &accessibleName);
    // A picture button showing words, one line each.
    platform::Button *makeWordButton(QWidget *panel, const QString &name, const QStringList &words, const QString &tip,
                                     const QRect &geometry);
    // The size box: shows the shared print size, sets it when typed in,
    // repairs itself, and follows the other windows' size boxes.
    void useSizeBox(platform::TextBox *box);

    // The control panel every print window has, top to bottom: a frame with
    // the page (or card) box, PRINT, a frame with the count box, the size
    // box's frame, and BINGO written down the panel. The names are the
    // design's, which differ between the windows.
    struct PanelNames {
        QString firstCaption, firstBox, firstAccessible;
        int firstLength;
        QString printButton, countBox;
        int countLength;
        QString countAccessible, sizeBox, bingo;
    };
    struct PanelLayout {
        int x, width, top, boxHeight, buttonHeight, gap, bingoHeight;
    };
    struct Panel {
        platform::TextBox *first, *count, *size;
        platform::Button *print;
        platform::Picture *bingo;
    };
    Panel makePanel(QWidget *parent, const PanelNames &names, const PanelLayout &layout);
    double sizePercent() const;

    struct PrintPlan {
        printing::Sheet sheet;
        std::vector<int> pages;                 // in the order they print
        QWidget *area = nullptr;                // the widget captured
        std::function<void(int page)> show;     // puts the page on show
        std::function<void(int page)> printed;  // after its job was handed over
        std::function<void()> finished;         // every page printed
        std::function<void(int page)> failed;   // this page did not print; those before it did
    };
    // Each page a step of its own: shown, captured, printed as one job.
    void print(PrintPlan plan);

    bool eventFilter(QObject *o, QEvent *e) override;

    Settings &settings_;

private:
    bool printPage(const PrintPlan &plan, int page, double size);
    void sizeTyped();
    void followSize();

    platform::TextBox *sizeBox_ = nullptr;
    QPointer<platform::Sequence> run_;
};

}  // namespace tallyhall

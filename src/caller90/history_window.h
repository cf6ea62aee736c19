#pragma once
// Form8 and Form9: the narrow windows listing a game's calls, latest first,
// docked to the right of their caller window.
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class Application;

class HistoryWindow : public platform::Form {
    Q_OBJECT
public:
    struct Design {
        QString name;
        int rows;          // 90 or 75
        int heightTwips;
        int firstTopTwips; // top of row 1 before any scroll
        int createGapTwips;   // room between the owner and the window when created
        int followGapTwips;   // ... and while following it
    };
    HistoryWindow(Application &app, QWidget *owner, const Design &design);

    // Caption of row i when the game has `count` calls in `order`.
    static QString rowCaption(int i, int count, const std::int16_t *order);
    // Rows 1..count get their captions and are shown.
    void fillRows(int count, const std::int16_t *order);
    void clearRows(int count);
    bool docked() const { return following_; }
    void stopFollowing() { following_ = false; }
    // Places the window beside its owner.
    void dock();

    platform::ControlArray<platform::Label> Label1;
    platform::ScrollBar *VScroll1;
    platform::CheckBox *Check1;

Q_SIGNALS:
    void showStepRequested();   // a click of Check1

protected:
    void onUnload() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void scrollTo(int v);
    void place(int gapTwips);
    QWidget *rows_ = nullptr;
    Application &app_;
    QPointer<QWidget> owner_;
    Design design_;
    bool following_ = false;
};

class Form8 final : public HistoryWindow {
    Q_OBJECT
public:
    Form8(Application &app, QWidget *owner);
};

class Form9 final : public HistoryWindow {
    Q_OBJECT
public:
    Form9(Application &app, QWidget *owner);
};

}  // namespace tallyhall

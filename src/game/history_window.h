#pragma once
// The narrow windows listing a game's calls, latest first, docked to the
// right of their caller window: one for each game, alike but for their size.
#include "game/history_view.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class HistoryWindow : public platform::Form, public HistoryView {
    Q_OBJECT
public:
    struct Design {
        QString name;
        int rows;  // 90 or 75
        int heightTwips;
        int firstTopTwips;   // top of row 1 before any scroll
        int createGapTwips;  // room between the owner and the window when created
        int followGapTwips;  // ... and while following it
    };
    HistoryWindow(HistoryOwner &owner, const Design &design);
    static const Design kNinety;       // Form8
    static const Design kSeventyFive;  // Form9

    // Caption of row i when the game has `count` calls in `order` (1-based).
    static QString rowCaption(int i, int count, std::span<const std::int16_t> order);
    // HistoryView
    void fillRows(int count, std::span<const std::int16_t> order) override;
    void clearRows(int count) override;
    void hideRow(int i) override;
    void scrollToTop() override { scroll_->setValue(1); }
    // The dock box is ticked: the window keeps beside its owner.
    bool docked() const override { return dockCheck_->value() == 1; }
    void stopFollowing() override { following_ = false; }
    void showList() override { show(); }
    // Places the window beside its owner.
    void dock();

Q_SIGNALS:
    void showStepRequested();  // a click of Check1
    void closed();             // closed by the operator: gone until touched again

protected:
    void onUnload() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::ControlArray<platform::Label> rows_;
    platform::ScrollBar *scroll_;
    platform::CheckBox *dockCheck_;

    void scrollTo(int v);
    void place(int gapTwips);
    QWidget *rowArea_ = nullptr;
    QPointer<QWidget> owner_;
    Design design_;
    bool following_ = false;
};

}  // namespace tallyhall

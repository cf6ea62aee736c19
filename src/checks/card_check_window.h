#pragma once
// The 75-ball win check. The caller types a claimed card's number; the
// card's numbers show around the free centre, the called ones in red, and
// the check decides whether the card covers the pattern painted on it.
#include "caller75/caller75.h"
#include "caller75/card_win_check.h"
#include "cards/stores.h"
#include "checks/win_check_window.h"
#include "checks/win_rules.h"

namespace tallyhall {

class CardCheckWindow final : public WinCheckWindow, public CardWinCheck {
    Q_OBJECT
public:
    CardCheckWindow(Settings &settings, Session &session, const BoardScreen &boardScreen, const Caller75 &game,
                    const CardStore &cards, platform::WindowLink<CardCheckOwner> caller);
    ~CardCheckWindow() override;

    // CardWinCheck
    void openCheck(const PatternView &pattern) override;
    bool showing() const override { return isVisible(); }

    // The card shown, 0 for none.
    int shownCard() const { return card_; }

    static constexpr QSize kDesignTwips{10650, 6915};

protected:
    // The check of the shown card (CHECK CALL, or Enter in the entry).
    void checkCall() override;
    void escape() override;
    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;
    void showEvent(QShowEvent *e) override;

private:
    // Build steps (card_check_window_build.cpp).
    void buildCard();
    void buildEntry();
    void buildVerdicts();

    void entryChanged();
    void showCard(int card);
    void clearBoard();
    void paintPattern(const CardSquareSet &squares);
    void colourText(const CardSquareSet &squares, platform::Colour colour);
    void showSteps(const CardCheck &check);
    void announce(platform::Sequence &display, const CardStep &step);
    void settle(const CardCheck &check);
    void focusEntry();
    void afterClosing();

    const Caller75 &game_;
    const CardStore &cards_;
    platform::WindowLink<CardCheckOwner> caller_;
    PatternView pattern_;
    int card_ = 0;
    bool repairing_ = false;
    bool closingStepsRun_ = false;

    // Controls, by their roles; their objectNames are the design names.
    platform::ControlArray<platform::TextBox> squares_;  // (1..25) the squares, (0) "FREE"
    platform::TextBox *centreBack_;                      // the free centre's background
    platform::Frame *entryFrame_;                        // "Ticket No"
    platform::TextBox *cardEntry_;
    platform::TextBox *cardDigits_;  // the card number as four digits
    platform::Button *checkButton_;  // CHECK CALL
    platform::Picture *bingoPicture_;
    platform::Picture *winnerPicture_;
    platform::Picture *noWinPicture_;  // SORRY NO WIN
};

}  // namespace tallyhall

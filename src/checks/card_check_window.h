#pragma once
// CardCheckWindow: the 75-ball win check. The caller types a claimed card's number;
// the card's numbers show around the free centre, the called ones in red,
// and the check decides whether the card covers the pattern painted on it.
#include "checks/check_windows.h"
#include "core/shared_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class CardCheckWindow : public platform::Form, public CardWinCheck {
    Q_OBJECT
public:
    CardCheckWindow(SharedState &state, platform::WindowLink<CardCheckOwner> caller);
    ~CardCheckWindow() override;

    // CardWinCheck
    void openCheck(const PatternView &pattern) override;
    bool showing() const override { return isVisible(); }

    // The check of the shown card (CHECK CALL, or Enter in the entry).
    void checkCall();
    bool checking() const { return checking_; }
    // The card shown, 0 for none.
    int shownCard() const { return card_; }

    static constexpr QSize kDesignTwips{10650, 6915};

Q_SIGNALS:
    // What a running session does after a check; emitted only while
    // sessionRunning is true, for the Session Manager to act on.
    // After every check: the game's row shows whether this check found a win.
    void sessionCheckEnded(bool won);
    // The window has closed on a confirmed win: the game's reset when its row
    // asks for one, the row shown won, and the Verified step.
    void sessionWinVerified();
    // The window has closed: with "Auto Start" ticked the next game starts.
    void sessionCheckClosed();

protected:
    void onActivate() override;
    void onDeactivate() override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Controls, by their roles; their objectNames are the design names.
    platform::ControlArray<platform::TextBox> squares_;  // (1..25) the squares, (0) "FREE"
    platform::TextBox *centreBack_;                      // the free centre's background
    platform::Frame *entryFrame_;                        // "Ticket No"
    platform::TextBox *cardEntry_;                       // the card number entry
    platform::TextBox *cardDigits_;                      // the card number as four digits
    platform::Button *checkButton_;                      // CHECK CALL
    platform::Picture *bingoPicture_;                    // BINGO
    platform::Picture *winnerPicture_;                   // WINNER
    platform::Picture *noWinPicture_;                    // SORRY NO WIN

    // Build steps (card_check_window_build.cpp).
    void buildCard();
    void buildEntry();
    void buildVerdicts();
    void connectHandlers();

    void entryChanged();
    void showCard(int card);
    void clearBoard();
    void paintPattern(const CardSquareSet &squares);
    void colourText(const CardSquareSet &squares, platform::Colour colour);
    void moveToSecondScreen();
    void runCheck(const CardCheck &check);
    void announce(const CardStep &step);
    void showWin(const CardSquareSet &blinking);
    void focusEntry();
    void closeWindow();
    void afterClosing();

    SharedState &s_;
    platform::WindowLink<CardCheckOwner> caller_;
    PatternView pattern_;
    int card_ = 0;
    bool checking_ = false;
    bool repairing_ = false;
    bool closeAfterCheck_ = false;
    bool closingStepsRun_ = false;
};

}  // namespace tallyhall

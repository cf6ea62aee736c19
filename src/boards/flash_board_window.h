#pragma once
// What the two players' boards share: the screen they fill, their
// background, the blink of the newest number, the "Game Counter" and
// "Game No" frames, and the keys the operator drives them by. Each game's
// board adds its cells, its call panel and its card.
#include "art/backgrounds.h"
#include "core/display.h"
#include "core/session.h"
#include "core/settings.h"
#include "game/flash_board.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

// The names a board gives its frames.
struct BoardFrameNames {
    QString counterFrame, counterHash, counterNumber;  // "Game Counter"
    QString gameNoFrame;                               // "Game No", with Label13(0..14)
};

class FlashBoardWindow : public platform::Form {
    Q_OBJECT
public:
    bool isShowing() const { return isVisible(); }
    // The blink of the newest number stops.
    void stopBlinking();

protected:
    FlashBoardWindow(const QString &name, const QString &title, Settings &settings, Session &session,
                     const BoardScreen &screen);

    // After the window's own build steps: the frames above the rest.
    void buildFrames(const BoardFrameNames &names, const QRect &gameNoFrame);
    // Full screen, in front, with the focus.
    void showBoard();
    void startBlink();
    void placeCounterFrame();
    void showGameCounter();
    void showGameNoFrame(bool shown);
    // The session's games in the "Game No" frame, played and in play.
    void showGameMarks();
    // R: during a session the Session Manager's Verified, else the game's
    // reset; then, when the game waits (no session, or between games),
    // automatic calling and the blink stop and "Game Paused" shows.
    void sessionResetKey();
    // S during a session without Auto Start is the Session Manager's Start:
    // true when it was.
    bool sessionStartKey();
    // The board was opened for calling by Enter.
    virtual bool manualMode() const = 0;

    // ---- What each board does
    virtual BoardOwner *owner() const = 0;
    virtual int blinkingNumber() const = 0;
    virtual void light(int number, bool lit) = 0;
    virtual platform::Label *cell(int number) const = 0;
    virtual void applyCellStyle() = 0;
    virtual bool paused() const = 0;
    virtual void showPaused() = 0;
    // The keys (released) a board acts on.
    virtual void toggleCard() = 0;  // F1
    virtual void resetPressed() = 0;
    virtual void pausePressed() = 0;
    virtual void startPressed() = 0;
    virtual void enterPressed() = 0;
    virtual void closeBoard() = 0;  // E

    void keyReleased(int code) override;
    void paintEvent(QPaintEvent *) override;
    void hideEvent(QHideEvent *e) override;

    Settings &settings_;
    Session &session_;
    const QRect screen_;
    platform::Timer *blinkTimer_ = nullptr;
    platform::Frame *counterFrame_ = nullptr;
    platform::Label *counterHash_ = nullptr;
    platform::Label *counterNumber_ = nullptr;
    platform::Frame *gameNoFrame_ = nullptr;
    platform::ControlArray<platform::Label> gameNoLabels_;

private:
    void blinkTick();
    void settingChanged(Setting which);

    art::FlashBackground background_;
    int flashTick_ = 0;
};

}  // namespace tallyhall

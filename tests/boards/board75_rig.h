#pragma once
// The 75-ball flash board built alone, with the game it shows and a stand-in
// for the caller window that records what the board asks of it and makes
// each call as the caller does: the previous number lit, the call shown,
// then ended.
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "boards/flash_board75.h"
#include "core/display.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/form.h"
#include "support/fixed_standing.h"
#include "support/test_app.h"

namespace tallyhall::testing {

class FakeCaller75 : public QWidget, public BoardOwner75 {
public:
    bool calling = false;
    QStringList asked;
    std::function<void()> onCall;
    bool autoCalling() const override { return calling; }
    void startAutoCalling() override {
        asked << "start";
        calling = true;
    }
    void stopAutoCalling() override {
        asked << "stop";
        calling = false;
    }
    void callNumber() override {
        asked << "call";
        if (onCall) onCall();
    }
    void reset() override { asked << "reset"; }
    void checkCall() override { asked << "check"; }
    void boardClosed() override { asked << "closed"; }
    void openPatternPicker() override { asked << "picker"; }
};

struct Board75Rig {
    ScriptedServices svc;
    QTemporaryDir dir;
    Settings settings;
    Session session;
    FixedStanding standing{session};
    BoardScreen screen;
    FixedRandom rng;
    std::unique_ptr<Caller75> game;
    platform::FormSlot<FakeCaller75> callerSlot{[] { return new FakeCaller75; }};
    platform::FormSlot<FlashBoard75> boardSlot;

    explicit Board75Rig(QSize size = QSize(1920, 1080)) {
        screen.rect = QRect(QPoint(0, 0), size);
        svc.screens.primaryRect = screen.rect;
        SettingsValues v;
        v.boardFontColour = QString::number(platform::rgbHex(0xFF0000));
        v.patternColour = QString::number(platform::rgbHex(0x0000C0));
        v.flashBoardBackColour = QString::number(platform::kSysWindowBackground);
        v.boardFontName = QStringLiteral("Arial");
        settings.replaceAll(v);
        game = std::make_unique<Caller75>(rng, dir.filePath(QStringLiteral("Num75StoreFile.txt")));
        boardSlot.setFactory([this] {
            return new FlashBoard75(settings, session, screen, *game, platform::WindowLink<BoardOwner75>(callerSlot));
        });
        caller()->onCall = [this] {
            const int previous = game->count() > 0 ? game->current() : 0;
            const Call75 call = game->call();
            board()->showCall(call, previous);
            board()->callEnded(call.number);
        };
    }
    ~Board75Rig() {
        boardSlot.unload();
        callerSlot.unload();
    }

    FlashBoard75 *board() { return boardSlot.get(); }
    FakeCaller75 *caller() { return callerSlot.get(); }
    void willDraw(const std::vector<int> &numbers) { rng.push(FixedRandom::drawing(numbers, 75)); }
    // The board opened for calling by Enter, and Enter typed once for each
    // of these numbers, which it draws.
    FlashBoard75 *calledByEnter(const std::vector<int> &numbers) {
        game->options().boardManual = true;  // as the caller's "Full Screen" leaves it
        board()->openManual({{}, true});
        willDraw(numbers);
        for (size_t i = 0; i < numbers.size(); ++i) key(Qt::Key_Return);
        return board();
    }
    void key(Qt::Key k) { typeKey(board(), k); }
    // A click where a person would click: on the board's screen, at the
    // middle of `w`, found by the window system as the pointer's target.
    void clickOn(QWidget *w) {
        QTest::mouseClick(board()->windowHandle(), Qt::LeftButton, {}, w->mapTo(board(), w->rect().center()));
    }
    platform::Colour lit() const { return colourFromText(settings->boardFontColour).value(); }
};

}  // namespace tallyhall::testing

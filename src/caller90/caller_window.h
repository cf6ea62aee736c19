#pragma once
// Form1: the 90-ball caller window, the program's start-up window.
#include "caller90/game90.h"
#include "caller90/history_file.h"
#include "platform/controls.h"
#include "platform/form.h"

class QMenuBar;
class QAction;

namespace tallyhall {

class Application;

class Form1 : public platform::Form {
    Q_OBJECT
public:
    explicit Form1(Application &app);
    ~Form1() override;

    // The call: draws, shows, records and (with the voice) speaks the next
    // number. Ignored while another call is still running.
    void callNumber();
    bool callInProgress() const { return calling_; }
    // The reset, with its questions; nothing while a call is running.
    void reset();
    // Restores the game from NumStoreFile.txt at start-up; throws StartupError.
    void resetscr();
    // Hides the tool windows.
    void cleanup();
    // Moves the operator's windows off the flash board's screen.
    void moveForm90();
    // Sets the speed scroll bar and runs its change steps even when the
    // value is unchanged, so the seconds box always matches.
    void setCallSpeedControl(int ms);
    // The Show History step of the history window, then shows it.
    void showHistory();
    // The win-stage display (a tick of Timer2).
    void winStageTick();
    // Loads the 90 lit-ball pictures of the blue set; throws StartupError.
    void loadBlueBalls();

    // Controls, by their names.
    platform::Picture *Back90;
    platform::ControlArray<platform::Picture> Picture1;
    platform::Label *Label1;   // call name
    platform::Label *Label3;   // latest number
    platform::Label *Label4;   // "Calls"
    platform::Label *Label5;   // win stage text
    platform::TextBox *Text2;  // count
    platform::TextBox *Text3;  // call speed, seconds
    platform::Button *Start;
    platform::Button *Reset;
    platform::Button *Command1;   // full-screen automatic play
    platform::Button *Command2;   // win stage down
    platform::Button *Command3;   // win stage up
    platform::Button *Command4;   // start automatic calling
    platform::Button *Command5;   // pause automatic calling
    platform::Button *Command6;   // check a call
    platform::Picture *Image1;    // the ticket
    platform::Line *Line1, *Line2, *Line3;
    platform::ListBox *List1;
    platform::ScrollBar *VScroll1;
    platform::Timer *Timer1;
    platform::Timer *Timer2;
    QMenuBar *menuBar;
    QAction *options, *Smanager, *Card, *ncounter, *sevenTfive, *ctimer, *dotMatrix, *help;

    Game90 game90;   // the called numbers and their order
    bool soundOn90 = false;
    int historyFileOpen90 = 0;
    int linn = 1;

    static QString idleCaption();

protected:
    void keyReleased(int code) override;
    void onActivate() override;
    void onDeactivate() override;
    void onResized() override;
    void showEvent(QShowEvent *e) override;
    void onUnload() override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;

private:
    void build();
    void hideTools();   // List1, VScroll1, Text3
    void showAuto(bool running);   // Command4 / Command5
    void listClicked(int index, const QString &text);
    void speedChanged(int v);
    void timer1Tick();
    void startAuto();
    void fullScreenPlay();
    void checkCall();
    void resetGame();
    void clearGame();
    void showHistoryRows();

    Application &app_;
    HistoryFile history_;
    bool calling_ = false;
    QWidget *body_ = nullptr;
    QPixmap background_;
};

}  // namespace tallyhall

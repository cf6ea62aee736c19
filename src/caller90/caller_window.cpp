// Form1: the 90-ball caller window.
#include "caller90/caller_window.h"

#include <QLoggingCategory>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>

#include "art/artwork.h"
#include "boards/flash_board90.h"
#include "caller90/call_names.h"
#include "caller90/history_file.h"
#include "caller90/history_window.h"
#include "core/application.h"
#include "core/game_counter.h"
#include "core/startup_error.h"
#include "core/text_format.h"
#include "options/backdrop.h"
#include "options/help_window.h"
#include "options/settings_window.h"
#include "platform/services.h"

Q_LOGGING_CATEGORY(lcCaller90, "tallyhall.caller90", QtWarningMsg)

namespace tallyhall {

using namespace platform;

namespace {

const QString kHistoryFile = QStringLiteral("\\System\\NumStoreFile.txt");
constexpr Colour kUnlit = rgbHex(0x404040);
constexpr int kBodyWidth = 689;    // 10335 twips
constexpr int kBodyHeight = 443;   // 6645 twips

Colour colourOf(const QString &text) { return colourFromText(text).value_or(0); }

// The pause slice: the call speed over ten, rounded to the nearest
// millisecond with halves to even.
int pauseSlice(int intervalMs) { return int(std::nearbyint(double(float(intervalMs) / 10.0f))); }

Button *makeButton(QWidget *parent, const QString &name, const QString &caption, art::Icon icon, const QString &tip,
                   QRect geometry) {
    auto *b = new Button(parent, name);
    b->setText(caption);
    b->setIcon(art::icon(icon));
    b->setIconSize(QSize(28, 28));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setGeometry(geometry);
    return b;
}

}  // namespace

QString Form1::idleCaption() { return QStringLiteral("Eyes down!"); }

Form1::Form1(Application &app)
    : Form(QStringLiteral("Form1"), nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      game90(app.state()),
      app_(app),
      history_(app.path(kHistoryFile)) {
    setWindowTitle(QStringLiteral("Tallyhall"));
    build();
    setKeyPreview(true);
}

Form1::~Form1() = default;

void Form1::build() {
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    auto addMenu = [this](const QString &name, const QString &caption) {
        auto *a = menuBar->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    options = addMenu(QStringLiteral("options"), QStringLiteral("Options"));
    Smanager = addMenu(QStringLiteral("Smanager"), QStringLiteral("Session Manager"));
    Card = addMenu(QStringLiteral("Card"), QStringLiteral("Card Generator"));
    ncounter = addMenu(QStringLiteral("ncounter"), QStringLiteral("N Counter"));
    sevenTfive = addMenu(QStringLiteral("sevenTfive"), QStringLiteral("75 Ball"));
    ctimer = addMenu(QStringLiteral("ctimer"), QStringLiteral("Timer"));
    dotMatrix = addMenu(QStringLiteral("dotMatrix"), QStringLiteral("Dot Matrix"));
    help = addMenu(QStringLiteral("help"), QStringLiteral("Help"));
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, kBodyWidth, menuHeight);

    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    body_->setGeometry(0, menuHeight, kBodyWidth, kBodyHeight);
    setFixedSize(kBodyWidth, kBodyHeight + menuHeight);

    Back90 = new Picture(body_, QStringLiteral("Back90"));
    setTwipsGeometry(Back90, 105, 120, 10185, 4095);
    Back90->setPainter([](QPainter &p, const QRectF &r) { art::paintBoard90(p, r); });
    Back90->setAccessibleName(QStringLiteral("Board"));
    connect(Back90, &Picture::clicked, this, [this] { Command6->setFocus(); });

    Picture1.create(QStringLiteral("Picture1"), 1, 90, [this](int n) {
        auto *p = new Picture(body_);
        setTwipsGeometry(p, 135 + 675 * ((n - 1) % 15), 165 + 675 * ((n - 1) / 15), 645, 645);
        p->setPainter([n](QPainter &pa, const QRectF &r) { art::paintBall(pa, r, n, art::BallColour::Red); });
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->setAccessibleName(QStringLiteral("Ball %1").arg(n));
        p->hide();
        return p;
    });

    Label3 = new Label(body_, QStringLiteral("Label3"));
    Label3->setGeometry(12, 290, 132, 84);
    Label3->setFont(fontPoints(QStringLiteral("Arial"), 57.75, true));
    Label3->setForeColor(rgbHex(0x80FFFF));
    Label3->setBackStyle(0);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAccessibleName(QStringLiteral("Latest number"));

    Text2 = new TextBox(body_, QStringLiteral("Text2"));
    Text2->setGeometry(152, 298, 76, 36);
    Text2->setFont(fontPoints(QStringLiteral("Arial"), 18, true));
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setForeColor(rgbHex(0x008000));
    Text2->setBackColor(rgbHex(0xC0C0C0));
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setAccessibleName(QStringLiteral("Calls"));

    Label4 = new Label(body_, QStringLiteral("Label4"));
    Label4->setGeometry(152, 338, 76, 18);
    Label4->setText(QStringLiteral("Calls"));
    Label4->setFont(fontPoints(QStringLiteral("Arial"), 10, true));
    Label4->setForeColor(rgbHex(0xE0E0E0));
    Label4->setBackStyle(0);
    Label4->setAlignment(Qt::AlignCenter);

    Label1 = new Label(body_, QStringLiteral("Label1"));
    Label1->setGeometry(12, 380, 220, 28);
    Label1->setFont(fontPoints(QStringLiteral("Arial"), 13, true));
    Label1->setForeColor(rgbHex(0xFFE9A8));
    Label1->setBackStyle(0);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setShrinkToFit(true);
    Label1->setText(idleCaption());
    Label1->setAccessibleName(QStringLiteral("Call name"));

    Start = makeButton(body_, QStringLiteral("Start"), QStringLiteral("Start"), art::Icon::Call,
                       QStringLiteral("Start"), QRect(244, 290, 72, 64));
    Reset = makeButton(body_, QStringLiteral("Reset"), QStringLiteral("Reset"), art::Icon::Reset,
                       QStringLiteral("Reset"), QRect(320, 290, 72, 64));
    Command4 = makeButton(body_, QStringLiteral("Command4"), QStringLiteral("Auto"), art::Icon::AutoPlay,
                          QStringLiteral("Start automatic calling"), QRect(396, 290, 72, 64));
    Command5 = makeButton(body_, QStringLiteral("Command5"), QStringLiteral("Pause"), art::Icon::Pause,
                          QStringLiteral("Pause automatic calling"), QRect(396, 290, 72, 64));
    Command5->setToolTip(QStringLiteral("Press Space Bar to check a call"));
    Command5->hide();
    Command1 = makeButton(body_, QStringLiteral("Command1"), QStringLiteral("Full Screen"), art::Icon::FullScreen,
                          QStringLiteral("Full-screen automatic play"), QRect(244, 362, 110, 64));
    Command6 = makeButton(body_, QStringLiteral("Command6"), QStringLiteral("Check"), art::Icon::Check,
                          QStringLiteral("Check a call"), QRect(358, 362, 110, 64));
    for (Button *b : {Start, Reset, Command4, Command5, Command1, Command6}) {
        b->setIconSize(QSize(30, 30));
        b->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
    }

    Label5 = new Label(body_, QStringLiteral("Label5"));
    Label5->setGeometry(476, 290, 205, 20);
    Label5->setText(QStringLiteral("Win line"));
    Label5->setFont(fontPoints(QStringLiteral("Arial"), 11, true));
    Label5->setForeColor(rgbHex(0xFFE9A8));
    Label5->setBackStyle(0);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setAccessibleName(QStringLiteral("Win stage"));

    Image1 = new Picture(body_, QStringLiteral("Image1"));
    Image1->setGeometry(484, 314, 189, 72);
    Image1->setPainter([](QPainter &p, const QRectF &r) { art::paintTicket(p, r); });
    Line1 = new Line(body_, QStringLiteral("Line1"));
    Line2 = new Line(body_, QStringLiteral("Line2"));
    Line3 = new Line(body_, QStringLiteral("Line3"));
    const QRect t = Image1->geometry();
    int row = 0;
    for (Line *l : {Line1, Line2, Line3}) {
        l->setColour(rgbHex(0xFF8080));
        l->setPenWidth(3);
        int y = t.top() + t.height() * (2 * row + 1) / 6;
        l->setLine(QPoint(t.left() + 4, y), QPoint(t.right() - 4, y));
        l->hide();
        ++row;
    }

    Command2 = makeButton(body_, QStringLiteral("Command2"), QStringLiteral("Down"), art::Icon::StageDown,
                          QStringLiteral("Win stage down"), QRect(476, 392, 100, 40));
    Command3 = makeButton(body_, QStringLiteral("Command3"), QStringLiteral("Up"), art::Icon::StageUp,
                          QStringLiteral("Win stage up"), QRect(581, 392, 100, 40));

    List1 = new ListBox(body_, QStringLiteral("List1"));
    List1->setGeometry(8, 8, 170, 152);
    List1->addItems({QStringLiteral("Full Screen"), QStringLiteral("Settings"), QStringLiteral("Show History"),
                     QStringLiteral("Start as 75 ball"), QStringLiteral("Voice on"), QStringLiteral("Sound on"),
                     QStringLiteral("Exit")});
    List1->setFont(fontPoints(QStringLiteral("Arial"), 11));
    List1->setAccessibleName(QStringLiteral("Options"));
    List1->hide();

    VScroll1 = new ScrollBar(Qt::Vertical, body_, QStringLiteral("VScroll1"));
    VScroll1->setGeometry(664, 8, 17, 80);
    VScroll1->setRange(1500, 10000);
    VScroll1->setSingleStep(500);
    VScroll1->setPageStep(500);
    VScroll1->setValue(1500);
    VScroll1->setAccessibleName(QStringLiteral("Call speed"));
    VScroll1->hide();

    Text3 = new TextBox(body_, QStringLiteral("Text3"));
    Text3->setGeometry(616, 10, 44, 20);
    Text3->setFont(fontPoints(QStringLiteral("Arial"), 12));
    Text3->setAlignment(Qt::AlignCenter);
    Text3->setReadOnly(true);
    Text3->setAccessibleName(QStringLiteral("Call speed in seconds"));
    Text3->hide();

    Timer1 = new Timer(this, QStringLiteral("Timer1"), 2000);
    Timer2 = new Timer(this, QStringLiteral("Timer2"), 1000);

    // Handlers.
    connect(Start, &QPushButton::clicked, this, [this] { callNumber(); });
    connect(Reset, &QPushButton::clicked, this, [this] { reset(); });
    connect(Reset, &Button::mousePressed, this, [this] { app_.state().resetByMouse = true; });
    connect(Command4, &QPushButton::clicked, this, [this] { startAuto(); });
    connect(Command5, &QPushButton::clicked, this, [this] {
        Timer1->setEnabled(false);
        showAuto(false);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { fullScreenPlay(); });
    connect(Command6, &QPushButton::clicked, this, [this] { checkCall(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        List1->hide();
        auto &s = app_.state();
        s.winStage90 = std::int16_t(std::max(1, s.winStage90 - 1));
        Command6->setFocus();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        List1->hide();
        auto &s = app_.state();
        s.winStage90 = std::int16_t(std::min(3, s.winStage90 + 1));
        Command6->setFocus();
    });
    connect(List1, &ListBox::clickEvent, this, &Form1::listClicked);
    connect(List1, &ListBox::focusLost, this, [this] { List1->hide(); });
    connect(VScroll1, &ScrollBar::change, this, &Form1::speedChanged);
    connect(Timer1, &Timer::tick, this, &Form1::timer1Tick);
    connect(Timer2, &Timer::tick, this, &Form1::winStageTick);

    connect(options, &QAction::triggered, this, [this] {
        List1->setVisible(List1->isHidden());
        if (List1->isVisible()) List1->setFocus();
    });
    connect(Smanager, &QAction::triggered, this, [this] { List1->hide(); });
    connect(Card, &QAction::triggered, this, [this] { hideTools(); });
    connect(ncounter, &QAction::triggered, this, [this] { hideTools(); });
    connect(sevenTfive, &QAction::triggered, this, [this] { List1->hide(); });
    connect(ctimer, &QAction::triggered, this, [this] {
        List1->hide();
        if (VScroll1->isVisible()) {
            VScroll1->hide();
            Text3->hide();
        } else {
            VScroll1->show();
            Text3->show();
            Text3->setText(text::plainSingle(float(VScroll1->value()) / 1000.0f));
        }
    });
    connect(dotMatrix, &QAction::triggered, this, [this] { List1->hide(); });
    connect(help, &QAction::triggered, this, [this] {
        List1->hide();
        Form4 *h = app_.form4();
        h->show();
        h->raise();
    });
}

// ---- The call

void Form1::callNumber() {
    if (calling_) return;   // a pause in progress handles events; never nest calls
    calling_ = true;
    auto done = qScopeGuard([this] { calling_ = false; });

    auto &s = app_.state();
    Form3 *board = app_.form3();
    const Colour called = colourOf(s.boardFontColour);

    if (s.callCount90 > 0) board->Label7[s.currentNumber90]->setForeColor(called);
    hideTools();
    if (soundOn90) services().sound->play(app_.path(QStringLiteral("\\System\\Sound\\start.wav")), true);

    if (game90.full()) {
        services().dialogs->message(this, QStringLiteral("Whoa there you've gone a bit too far!"), Buttons::Ok);
        resetGame();
        return;
    }

    historyFileOpen90 = 1;   // the history file opens with the first line it takes

    const int n = game90.draw(app_.rng());

    if (!history_.append(n, std::span(s.callOrder90).subspan(1, size_t(s.callCount90 - 1)))) {
        // The game goes on, but the operator must know a restart would lose it.
        services().dialogs->message(this,
                                    QStringLiteral("This call could not be saved to the game's history file:\r\n") +
                                        app_.path(kHistoryFile),
                                    Buttons::Ok);
    }

    Label3->setText(QString::number(n));
    Text2->setText(QString::number(s.callCount90));
    board->Label2->setText(QString::number(s.callCount90));
    Picture1[n]->show();
    Label1->setText(callName90(n));

    board->Label7[n]->setForeColor(called);
    board->Label5->setText(Label1->text());
    board->Label1->setText(QString::number(n));
    board->Label1->refresh();

    Start->setEnabled(false);
    Reset->setEnabled(false);

    const bool boardShowing = app_.flashBoardShowing();
    if (boardShowing) {
        board->Timer1->setEnabled(true);
        s.flashTick = 0;
    }

    if (s.voiceOn90) {
        const QString folder = s.voiceMale != 0 ? QStringLiteral("Male") : QStringLiteral("Female");
        services().sound->play(app_.path(QStringLiteral("\\System\\Sound\\%1\\%2.wav").arg(folder).arg(n)), false);
        // Calling by Enter on the board sets its own pace: no pause then.
        if (!(boardShowing && !Timer1->enabled())) {
            const int slice = pauseSlice(s.callInterval90);
            for (int i = 0; i < 10; ++i) {
                services().waiting->handlePendingEvents();
                services().waiting->sleepMs(slice);
            }
        }
    }

    if (board->Timer1->enabled()) board->Label7[n]->setForeColor(called);

    Start->setEnabled(true);
    Reset->setEnabled(true);
    services().waiting->dropQueuedClicks(Start);

    game90.record(n);
    app_.form8()->fillRows(s.callCount90, s.callOrder90.data());
}

// ---- The reset

void Form1::reset() {
    // Reset is disabled while a call pauses; its key and the board's are too,
    // or the call would finish into a game that is no longer there.
    if (calling_) return;
    resetGame();
}

void Form1::resetGame() {
    auto &s = app_.state();
    Form3 *board = app_.form3();
    if (app_.flashBoardShowing()) board->Timer1->setEnabled(false);
    s.winFound = false;
    if (s.fullScreenOn)
        board->Label4->show();
    else
        board->Label6->show();

    Timer1->setEnabled(false);
    showAuto(false);
    hideTools();

    if (s.sessionRunning && app_.flashBoardShowing()) board->setFocus();

    Form16 *settings = app_.form16();
    if (settings->Check4->value() == 1 &&
        services().dialogs->message(this, QStringLiteral("Increase game counter?"), Buttons::YesNo) == Answer::Yes) {
        s.gameCounter = nextGameCounter(s.gameCounter);
        Form10 *backdrop = app_.form10();
        backdrop->showCounter();
        settings->Text11->setText(QString::number(s.gameCounter));
        board->Label10->setText(backdrop->Label1->text());
    }

    bool clear;
    if (s.callCount90 < 90)
        clear = services().dialogs->message(this, QStringLiteral("Reset 90 Ball! Are you sure?"), Buttons::YesNo) ==
                Answer::Yes;
    else
        clear = true;
    if (clear) clearGame();
}

void Form1::clearGame() {
    auto &s = app_.state();
    Form3 *board = app_.form3();
    app_.form8()->clearRows(s.callCount90);
    s.winStage90 = 1;
    if (!board->Image3->isHidden()) Timer2->setEnabled(true);
    app_.form8()->VScroll1->setValue(1);
    game90.clear();
    for (Picture *p : Picture1) p->hide();
    Label3->setText(QStringLiteral("0"));
    board->Label1->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("0"));
    board->Label2->setText(QStringLiteral("0"));
    Label1->setText(idleCaption());
    board->Label5->setText(idleCaption());
    for (int k = 1; k <= 90; ++k) board->Label7[k]->setForeColor(kUnlit);
    if (!history_.clear()) {
        services().dialogs->message(this,
                                    QStringLiteral("The game's history file could not be emptied:\r\n") +
                                        app_.path(kHistoryFile),
                                    Buttons::Ok);
    }
    historyFileOpen90 = 0;
}

void Form1::resetscr() {
    auto &s = app_.state();
    const std::vector<int> numbers = readHistoryFile(app_.path(kHistoryFile), 90);

    Form3 *board = app_.form3();
    const Colour called = colourOf(s.boardFontColour);
    game90.restore(numbers);
    for (int n : numbers) {
        if (n >= 1) Picture1[n]->show();
        board->Label7[n]->setForeColor(called);
    }
    app_.form8()->fillRows(s.callCount90, s.callOrder90.data());
    Label3->setText(QString::number(s.currentNumber90));
    Text2->setText(QString::number(s.callCount90));
    board->Label1->setText(Label3->text());
    board->Label2->setText(QString::number(s.callCount90));
    historyFileOpen90 = 0;
}

void Form1::cleanup() {
    // Only windows that exist need hiding; touching the others would build them.
    if (auto *w = app_.slot16().ifLoaded()) w->hide();
    if (auto *w = app_.slot2().ifLoaded()) w->hide();
    if (auto *w = app_.slot4().ifLoaded()) w->hide();
    if (auto *w = app_.slot9().ifLoaded()) w->hide();
    if (auto *w = app_.slot8().ifLoaded()) w->hide();
}

void Form1::loadBlueBalls() {
    for (int n = 1; n <= 90; ++n) {
        const QString file = app_.path(QStringLiteral("\\System\\Ball Set\\Blue set\\%1.bmp").arg(n));
        QImage img;
        if (!img.load(file))
            throw StartupError(StartupErrorCode::FileNotFound, QStringLiteral("missing ball picture %1").arg(file));
        Picture1[n]->setImage(img);
    }
}

// ---- Automatic calling and the speed

void Form1::setCallSpeedControl(int ms) {
    if (VScroll1->value() == ms)
        speedChanged(ms);
    else
        VScroll1->setValue(ms);
}

void Form1::speedChanged(int v) {
    const float seconds = float(v) / 1000.0f;
    Text3->setText(text::plainSingle(seconds));
    Text3->move(Text3->x(), int(5 * seconds + 10));
    app_.state().callInterval90 = std::int16_t(std::lround(double(seconds) * 1000.0));
}

void Form1::startAuto() {
    show();
    List1->hide();
    Timer1->setEnabled(true);
    showAuto(true);
    Command6->setFocus();
}

void Form1::showAuto(bool running) {
    Command4->setVisible(!running);
    Command5->setVisible(running);
}

void Form1::timer1Tick() {
    callNumber();
    auto &s = app_.state();
    Timer1->setInterval(s.voiceOn90 ? 1 : s.callInterval90);
    if (s.callCount90 > 0) app_.form3()->Label6->hide();
}

void Form1::hideTools() {
    List1->hide();
    VScroll1->hide();
    Text3->hide();
}

void Form1::checkCall() {
    Timer1->setEnabled(false);
    List1->hide();
}

// ---- Full-screen play

void Form1::moveForm90() {
    auto &s = app_.state();
    const int boardHeight = pixelsToTwips(s.screenHeightPx);
    if (twipsTop() < boardHeight) s.callerTop90 = std::int16_t(std::clamp(twipsTop(), -32768, 32767));
    setTopTwips(boardHeight + 100);
}

void Form1::fullScreenPlay() {
    auto &s = app_.state();
    Form3 *board = app_.form3();
    Form16 *settings = app_.form16();
    Command4->hide();
    Command5->show();
    Timer1->setEnabled(true);
    if (settings->Check6->value() == 0) moveForm90();
    board->Label11->setGeometry(board->layout().paused);
    board->Label11->hide();
    board->setCellFont(s.boardFontName);
    Timer1->setEnabled(true);
    board->showBoard();
    board->setFocus();
    board->Label4->setVisible(s.fullScreenOn);
    board->Label6->setVisible(!s.fullScreenOn);
    if (board->Image3->isHidden()) {
        board->setFocus();
        for (Line *l : {board->Line1, board->Line2, board->Line3}) l->hide();
        Timer2->setEnabled(false);
    }
    board->Frame2->move(20, s.screenHeightPx - board->Frame2->height() - 110);
    board->Label10->setText(app_.form10()->Label1->text());
    board->Frame1->setVisible(s.sessionRunning);
}

void Form1::listClicked(int index, const QString &text) {
    auto &s = app_.state();
    if (text == QLatin1String("Full Screen")) {
        Form3 *board = app_.form3();
        Form16 *settings = app_.form16();
        if (settings->Check6->value() == 0) moveForm90();
        board->showBoard();
        board->Frame1->hide();
        board->Label11->hide();
        board->Label4->show();
        board->Label6->hide();
        board->setFocus();
        s.fullScreenOn = true;
        board->Frame2->move(20, s.screenHeightPx - board->Frame2->height() - 110);
        board->Label10->setText(app_.form10()->Label1->text());
        board->Frame2->setVisible(settings->Check4->value() == 1);
    } else if (text == QLatin1String("Voice on")) {
        s.voiceOn90 = true;
        List1->setItemText(index, QStringLiteral("Voice off"));
    } else if (text == QLatin1String("Voice off")) {
        s.voiceOn90 = false;
        List1->setItemText(index, QStringLiteral("Voice on"));
    } else if (text == QLatin1String("Sound on")) {
        soundOn90 = true;
        List1->setItemText(index, QStringLiteral("Sound off"));
    } else if (text == QLatin1String("Sound off")) {
        soundOn90 = false;
        List1->setItemText(index, QStringLiteral("Sound on"));
    } else if (text == QLatin1String("Settings")) {
        Form16 *settings = app_.form16();
        settings->move(frameGeometry().topLeft());
        settings->show();
        settings->raise();
    } else if (text == QLatin1String("Show History")) {
        showHistory();
    } else if (text == QLatin1String("Start as 75 ball")) {
        s.startAs75 = 1;
    } else if (text == QLatin1String("Exit")) {
        app_.saveSettings();
        close();
        return;
    }
    hideTools();
}

// ---- History

void Form1::showHistory() {
    Form8 *w = app_.form8();
    if (w->Check1->value() == 0) {
        w->stopFollowing();
    } else {
        app_.slot8().release();
        w = app_.form8();
        w->show();
    }
    w->fillRows(app_.state().callCount90, app_.state().callOrder90.data());
    w->show();
}

// ---- The win stage

void Form1::winStageTick() {
    auto &s = app_.state();
    Form3 *board = app_.form3();
    Line *mine[3] = {Line1, Line2, Line3};
    Line *theirs[3] = {board->Line1, board->Line2, board->Line3};
    for (int i = 0; i < 3; ++i) {
        mine[i]->hide();
        theirs[i]->hide();
    }
    switch (s.winStage90) {
    case 1: Label5->setText(QStringLiteral("ANY LINE")); break;
    case 2: Label5->setText(QStringLiteral("ANY TWO LINES")); break;
    case 3: Label5->setText(QStringLiteral("FULL HOUSE")); break;
    default: break;
    }
    board->Label8->setText(Label5->text());
    auto lit = [&](int i) {
        mine[i]->show();
        theirs[i]->show();
    };
    const int phase = linn;   // 1..3
    if (s.winStage90 == 1) {
        lit(phase - 1);
    } else if (s.winStage90 == 2) {
        lit(phase - 1);
        lit(phase % 3);
    } else if (s.winStage90 == 3) {
        lit(0), lit(1), lit(2);
    }
    if (s.winStage90 == 1 || s.winStage90 == 2) linn = phase % 3 + 1;
    if (twipsTop() < pixelsToTwips(s.screenHeightPx) && isVisible() && !isMinimised())
        s.callerTop90 = std::int16_t(std::clamp(twipsTop(), -32768, 32767));
}

// ---- Keys and window events

void Form1::keyReleased(int code) {
    switch (code) {
    case 65: Command4->click(); break;   // A
    case 70: Command1->click(); break;   // F
    case 72: showHistory(); break;       // H
    case 82: reset(); break;             // R
    default: break;                      // D and S open windows still to come
    }
}

void Form1::onActivate() {
    if (auto *b = app_.slot10().ifLoaded()) b->setBackColour(colourOf(app_.state().backdropColour));
}

void Form1::onDeactivate() {
    if (!app_.flashBoardShowing()) {
        Timer1->setEnabled(false);
        showAuto(false);
    }
}

void Form1::onResized() {
    if (!isVisible() || app_.ended()) return;
    if (isMinimised()) {
        app_.slot10().unload();
        app_.slot2().unload();
        app_.slot4().unload();
        if (auto *h = app_.slot8().ifLoaded(); h && h->Check1->value() == 0) app_.slot8().unload();
        if (auto *w = app_.slot16().ifLoaded()) w->hide();
        return;
    }
    if (app_.form16()->Check5->value() == 1) app_.form10()->showBehind();
}

void Form1::showEvent(QShowEvent *e) {
    Form::showEvent(e);
    // Showing the window is its first resize: the backdrop comes with it.
    onResized();
}

void Form1::onUnload() {
    if (!app_.ended()) app_.shutdown();
}

void Form1::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, cachedBackground(background_, this, art::paintCallerBackground));
}

void Form1::mousePressEvent(QMouseEvent *e) {
    hideTools();
    Form::mousePressEvent(e);
}

}  // namespace tallyhall

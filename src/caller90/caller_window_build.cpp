// CallerWindow90: the 90-ball caller window's controls, as designed.
#include <QMenuBar>
#include <QPainter>

#include "art/artwork.h"
#include "art/warm_up.h"
#include "caller90/call_names.h"
#include "caller90/caller_window.h"
#include "caller90/win_stage.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

namespace {
constexpr int kBodyWidth = 689;   // 10335 twips
constexpr int kBodyHeight = 443;  // 6645 twips
constexpr QSize kButtonIcon(30, 30), kArrowIcon(28, 28);
const Colour kCaption = rgbHex(0xFFE9A8);
}  // namespace

CallerWindow90::CallerWindow90(SharedState &state, Caller90 &game, Shell &shell, CallerWindow90Links links,
                               const AppDir &dir)
    : Form(QStringLiteral("Form1"), nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      s_(state),
      game_(game),
      shell_(shell),
      links_(std::move(links)),
      dir_(dir) {
    setWindowTitle(QStringLiteral("Tallyhall"));
    buildMenus();
    buildBoard();
    buildDisplays();
    buildButtons();
    buildWinStage();
    buildTools();
    connectHandlers();
    connectMenus();
    setKeyPreview(true);
}

CallerWindow90::~CallerWindow90() = default;

art::WarmUp CallerWindow90::firstPictures(qreal devicePixelRatio) {
    art::WarmUp w;
    w.devicePixelRatio = devicePixelRatio;
    w.board90 = QSizeF(twipsToPixels(kBoardTwips.width()), twipsToPixels(kBoardTwips.height()));
    for (art::Icon i :
         {art::Icon::Call, art::Icon::Reset, art::Icon::AutoPlay, art::Icon::FullScreen, art::Icon::Check})
        w.icons.emplace_back(i, kButtonIcon);
    for (art::Icon i : {art::Icon::StageDown, art::Icon::StageUp}) w.icons.emplace_back(i, kArrowIcon);
    return w;
}

void CallerWindow90::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    optionsMenu_ = addMenu(menuBar_, QStringLiteral("options"), QStringLiteral("Options"));
    sessionMenu_ = addMenu(menuBar_, QStringLiteral("Smanager"), QStringLiteral("Session Manager"));
    cardMenu_ = addMenu(menuBar_, QStringLiteral("Card"), QStringLiteral("Card Generator"));
    nCounterMenu_ = addMenu(menuBar_, QStringLiteral("ncounter"), QStringLiteral("N Counter"));
    game75Menu_ = addMenu(menuBar_, QStringLiteral("sevenTfive"), QStringLiteral("75 Ball"));
    timerMenu_ = addMenu(menuBar_, QStringLiteral("ctimer"), QStringLiteral("Timer"));
    dotMatrixMenu_ = addMenu(menuBar_, QStringLiteral("dotMatrix"), QStringLiteral("Dot Matrix"));
    helpMenu_ = addMenu(menuBar_, QStringLiteral("help"), QStringLiteral("Help"));
    body_ = placeBelowMenuBar(this, menuBar_, QSize(kBodyWidth, kBodyHeight));
}

void CallerWindow90::buildBoard() {
    board_ = new Picture(body_, QStringLiteral("Back90"));
    setTwipsGeometry(board_, 105, 120, kBoardTwips.width(), kBoardTwips.height());
    board_->setPainter([](QPainter &p, const QRectF &r) { art::paintBoard90(p, r); });
    board_->setAccessibleName(QStringLiteral("Board"));

    litBalls_.create(QStringLiteral("Picture1"), 1, 90, [this](int n) {
        auto *p = new Picture(body_);
        setTwipsGeometry(p, 135 + 675 * ((n - 1) % 15), 165 + 675 * ((n - 1) / 15), 645, 645);
        p->setPainter([n](QPainter &pa, const QRectF &r) { art::paintBall(pa, r, n, art::BallColour::Red); });
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->setAccessibleName(QStringLiteral("Ball %1").arg(n));
        p->hide();
        return p;
    });
}

void CallerWindow90::buildDisplays() {
    latestNumber_ = makeLabel(body_, QStringLiteral("Label3"), QRect(12, 290, 132, 84), {},
                              {.points = 57.75, .bold = true, .fore = rgbHex(0x80FFFF), .align = Qt::AlignCenter});
    latestNumber_->setAccessibleName(QStringLiteral("Latest number"));

    callCount_ = new TextBox(body_, QStringLiteral("Text2"));
    callCount_->setGeometry(152, 298, 76, 36);
    callCount_->setFont(fontPoints(QStringLiteral("Arial"), 18, true));
    callCount_->setAlignment(Qt::AlignCenter);
    callCount_->setForeColor(rgbHex(0x008000));
    callCount_->setBackColor(rgbHex(0xC0C0C0));
    callCount_->setReadOnly(true);
    callCount_->setFocusPolicy(Qt::NoFocus);
    callCount_->setAccessibleName(QStringLiteral("Calls"));

    callsCaption_ = makeLabel(body_, QStringLiteral("Label4"), QRect(152, 338, 76, 18), QStringLiteral("Calls"),
                              {.points = 10, .bold = true, .fore = rgbHex(0xE0E0E0), .align = Qt::AlignCenter});
    callName_ = makeLabel(body_, QStringLiteral("Label1"), QRect(12, 380, 220, 28), idleCallCaption(),
                          {.points = 13, .bold = true, .fore = kCaption, .align = Qt::AlignCenter});
    callName_->setShrinkToFit(true);
    callName_->setAccessibleName(QStringLiteral("Call name"));
}

void CallerWindow90::buildButtons() {
    auto button = [this](const char *name, const char *caption, art::Icon icon, const char *tip, QRect where) {
        Button *b =
            makeButton(body_, QLatin1String(name), QLatin1String(caption), art::icon(icon), QLatin1String(tip), where);
        b->setIconSize(kButtonIcon);
        b->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
        return b;
    };
    startButton_ = button("Start", "Start", art::Icon::Call, "Start", QRect(244, 290, 72, 64));
    resetButton_ = button("Reset", "Reset", art::Icon::Reset, "Reset", QRect(320, 290, 72, 64));
    autoButton_ = button("Command4", "Auto", art::Icon::AutoPlay, "Start automatic calling", QRect(396, 290, 72, 64));
    pauseButton_ = button("Command5", "Pause", art::Icon::Pause, "Pause automatic calling", QRect(396, 290, 72, 64));
    pauseButton_->setToolTip(QStringLiteral("Press Space Bar to check a call"));
    pauseButton_->hide();
    fullScreenButton_ = button("Command1", "Full Screen", art::Icon::FullScreen, "Full-screen automatic play",
                               QRect(244, 362, 110, 64));
    checkButton_ = button("Command6", "Check", art::Icon::Check, "Check a call", QRect(358, 362, 110, 64));
    stageDownButton_ = button("Command2", "Down", art::Icon::StageDown, "Win stage down", QRect(476, 392, 100, 40));
    stageUpButton_ = button("Command3", "Up", art::Icon::StageUp, "Win stage up", QRect(581, 392, 100, 40));
    for (Button *b : {stageDownButton_, stageUpButton_}) b->setIconSize(kArrowIcon);
}

void CallerWindow90::buildWinStage() {
    stageText_ = makeLabel(body_, QStringLiteral("Label5"), QRect(476, 290, 205, 20), QStringLiteral("Win line"),
                           {.points = 11, .bold = true, .fore = kCaption, .align = Qt::AlignCenter});
    stageText_->setAccessibleName(QStringLiteral("Win stage"));

    ticketPicture_ = new Picture(body_, QStringLiteral("Image1"));
    ticketPicture_->setGeometry(484, 314, 189, 72);
    ticketPicture_->setPainter([](QPainter &p, const QRectF &r) { art::paintTicket(p, r); });
    stageLine1_ = new Line(body_, QStringLiteral("Line1"));
    stageLine2_ = new Line(body_, QStringLiteral("Line2"));
    stageLine3_ = new Line(body_, QStringLiteral("Line3"));
    // The three lines run through the ticket's rows, at 1/6, 3/6 and 5/6.
    const QRect t = ticketPicture_->geometry();
    int row = 0;
    for (Line *l : {stageLine1_, stageLine2_, stageLine3_}) {
        l->setColour(rgbHex(0xFF8080));
        l->setPenWidth(3);
        const int y = t.top() + t.height() * (2 * row + 1) / 6;
        l->setLine(QPoint(t.left() + 4, y), QPoint(t.right() - 4, y));
        l->hide();
        ++row;
    }
}

void CallerWindow90::buildTools() {
    optionList_ =
        makeOptionList(body_, {QStringLiteral("Full Screen"), QStringLiteral("Settings"),
                               QStringLiteral("Show History"), QStringLiteral("Start as 75 ball"),
                               QStringLiteral("Voice on"), QStringLiteral("Sound on"), QStringLiteral("Exit")});
    const SpeedControl speed = makeSpeedControl(body_, 664, 616, 1500);
    speedScroll_ = speed.scroll;
    speedSeconds_ = speed.seconds;

    autoCallTimer_ = new Timer(this, QStringLiteral("Timer1"), 2000);
    stageTimer_ = new Timer(this, QStringLiteral("Timer2"), 1000);
}

void CallerWindow90::connectHandlers() {
    connect(board_, &Picture::clicked, this, [this] { checkButton_->setFocus(); });
    connect(startButton_, &QPushButton::clicked, this, [this] { callNumber(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { reset(); });
    connect(resetButton_, &Button::mousePressed, this, [this] { s_.resetByMouse = true; });
    resetButton_->installEventFilter(this);  // a click while a call pauses is remembered
    connect(autoButton_, &QPushButton::clicked, this, [this] {
        show();
        optionList_->hide();
        autoCallTimer_->setEnabled(true);
        showAuto(true);
        checkButton_->setFocus();
        // A claim being checked holds the game.
        if (const TicketWinCheck *check = links_.check.ifLoaded(); check && check->showing())
            autoCallTimer_->setEnabled(false);
    });
    connect(pauseButton_, &QPushButton::clicked, this, [this] {
        autoCallTimer_->setEnabled(false);
        showAuto(false);
    });
    connect(fullScreenButton_, &QPushButton::clicked, this, [this] { fullScreenPlay(); });
    connect(checkButton_, &QPushButton::clicked, this, [this] { startCheck(); });
    connect(stageDownButton_, &QPushButton::clicked, this, [this] {
        optionList_->hide();
        s_.winStage90 = std::int16_t(stageDown(s_.winStage90));
        checkButton_->setFocus();
    });
    connect(stageUpButton_, &QPushButton::clicked, this, [this] {
        optionList_->hide();
        s_.winStage90 = std::int16_t(stageUp(s_.winStage90));
        checkButton_->setFocus();
    });
    connect(optionList_, &ListBox::clickEvent, this, &CallerWindow90::listClicked);
    connect(optionList_, &ListBox::focusLost, this, [this] { optionList_->hide(); });
    connect(speedScroll_, &ScrollBar::change, this, &CallerWindow90::speedChanged);
    connect(autoCallTimer_, &Timer::tick, this, &CallerWindow90::timer1Tick);
    connect(stageTimer_, &Timer::tick, this, &CallerWindow90::winStageTick);
}

void CallerWindow90::connectMenus() {
    connect(optionsMenu_, &QAction::triggered, this, [this] {
        optionList_->setVisible(optionList_->isHidden());
        if (optionList_->isVisible()) optionList_->setFocus();
    });
    // Windows still to come: each menu at least closes the option list.
    for (QAction *a : {sessionMenu_, dotMatrixMenu_})
        connect(a, &QAction::triggered, this, [this] { optionList_->hide(); });
    for (QAction *a : {cardMenu_, nCounterMenu_}) connect(a, &QAction::triggered, this, [this] { hideTools(); });
    connect(game75Menu_, &QAction::triggered, this, [this] { switchTo75(); });
    connect(timerMenu_, &QAction::triggered, this,
            [this] { platform::toggleSpeedControl(optionList_, speedScroll_, speedSeconds_); });
    connect(helpMenu_, &QAction::triggered, this, [this] {
        optionList_->hide();
        shell_.showHelp();
    });
}

void CallerWindow90::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, cachedBackground(background_, this, art::paintCallerBackground));
    if (!painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { onResized(); }, Qt::QueuedConnection);
    }
}

}  // namespace tallyhall

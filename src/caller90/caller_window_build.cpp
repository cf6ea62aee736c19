// The 90-ball caller window's controls, as designed.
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
// Pixels of the area under the menu bar, from the twips at 15 a pixel: 10335 / 15 = 689 and 6645 /
// 15 = 443.
constexpr int kBodyWidth = 689;   // 10335 twips
constexpr int kBodyHeight = 443;  // 6645 twips
// firstPictures draws icons ahead of time at these same sizes, so the buttons and it must keep to
// the same values.
constexpr QSize kButtonIcon(30, 30), kArrowIcon(28, 28);
const Colour kCaption = rgbHex(0xFFE9A8);
}  // namespace

// The build steps must run before setControls, which takes pointers only they fill, and
// connectHandlers comes last because it connects to those controls and to the menu actions from
// buildMenus.
CallerWindow90::CallerWindow90(const CallerContext &context, Caller90 &game, CallerWindow90Links links)
    : CallerWindow(QStringLiteral("Form1"), CallerDesign{Game::Ninety, 5, 10, QStringLiteral("Start as 75 ball")},
                   context, game.options(), links.history),
      game_(game),
      links_(std::move(links)) {
    buildMenus();
    buildBoard();
    buildDisplays();
    buildButtons();
    buildWinStage();
    buildTools();
    setControls({.start = startButton_,
                 .reset = resetButton_,
                 .autoOn = autoButton_,
                 .autoOff = pauseButton_,
                 .fullScreen = fullScreenButton_,
                 .check = checkButton_,
                 .options = optionList_,
                 .speed = speedScroll_,
                 .seconds = speedSeconds_,
                 .autoCall = autoCallTimer_,
                 .busyDuringCall = {startButton_, resetButton_}},
                menuBar_);
    connectHandlers();
}

CallerWindow90::~CallerWindow90() = default;

art::WarmUp CallerWindow90::firstPictures(qreal devicePixelRatio) {
    art::WarmUp w;
    w.devicePixelRatio = devicePixelRatio;
    // The same twips as buildBoard gives the board, so the board is drawn ahead at its real size.
    w.board90 = QSizeF(twipsToPixels(kBoardTwips.width()), twipsToPixels(kBoardTwips.height()));
    // Pause, used by the Pause button, is not among these five; that button starts hidden.
    for (art::Icon i :
         {art::Icon::Call, art::Icon::Reset, art::Icon::AutoPlay, art::Icon::FullScreen, art::Icon::Check})
        w.icons.emplace_back(i, kButtonIcon);
    for (art::Icon i : {art::Icon::StageDown, art::Icon::StageUp}) w.icons.emplace_back(i, kArrowIcon);
    return w;
}

void CallerWindow90::buildMenus() {
    menuBar_ = new QMenuBar(this);
    // A non-native bar stays inside the window, so placeBelowMenuBar can put the body under it.
    menuBar_->setNativeMenuBar(false);
    addMenu(menuBar_, QStringLiteral("options"), QStringLiteral("Options"));
    addMenu(menuBar_, QStringLiteral("Smanager"), QStringLiteral("Session Manager"));
    // Only the Card and 75 Ball actions are kept, for the two connections in connectHandlers.
    cardMenu_ = addMenu(menuBar_, QStringLiteral("Card"), QStringLiteral("Card Generator"));
    addMenu(menuBar_, QStringLiteral("ncounter"), QStringLiteral("N Counter"));
    sevenTfiveMenu_ = addMenu(menuBar_, QStringLiteral("sevenTfive"), QStringLiteral("75 Ball"));
    addMenu(menuBar_, QStringLiteral("ctimer"), QStringLiteral("Timer"));
    addMenu(menuBar_, QStringLiteral("dotMatrix"), QStringLiteral("Dot Matrix"));
    addMenu(menuBar_, QStringLiteral("help"), QStringLiteral("Help"));
    body_ = placeBelowMenuBar(this, menuBar_, QSize(kBodyWidth, kBodyHeight));
}

void CallerWindow90::buildBoard() {
    board_ = new Picture(body_, QStringLiteral("Back90"));
    // The board starts 30 twips left of and 45 twips above the first ball, which is at 135, 165.
    setTwipsGeometry(board_, 105, 120, kBoardTwips.width(), kBoardTwips.height());
    board_->setPainter([](QPainter &p, const QRectF &r) { art::paintBoard90(p, r); });
    board_->setAccessibleName(QStringLiteral("Board"));

    litBalls_.create(QStringLiteral("Picture1"), 1, 90, [this](int n) {
        auto *p = new Picture(body_);
        // Fifteen balls a row, 675 twips apart: n = 17 gives column 1, row 1, so left 135 + 675 =
        // 810 and top 165 + 675 = 840. The last ball ends at 135 + 14 * 675 + 645 = 10230 across
        // and 165 + 5 * 675 + 645 = 4185 down, inside the board's 10290 and 4215.
        setTwipsGeometry(p, 135 + 675 * ((n - 1) % 15), 165 + 675 * ((n - 1) / 15), 645, 645);
        p->setPainter([n](QPainter &pa, const QRectF &r) { art::paintBall(pa, r, n, art::BallColour::Red); });
        // Clicks pass through a lit ball to the board beneath it, whose click gives Check the
        // focus.
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->setAccessibleName(QStringLiteral("Ball %1").arg(n));
        // Hidden until showCall or showGame shows it.
        p->hide();
        return p;
    });
}

void CallerWindow90::buildDisplays() {
    latestNumber_ = makeLabel(body_, QStringLiteral("Label3"), QRect(12, 290, 132, 84), {},
                              {.points = 57.75, .bold = true, .fore = rgbHex(0x80FFFF), .align = Qt::AlignCenter});
    latestNumber_->setAccessibleName(QStringLiteral("Latest number"));

    callCount_ = new TextBox(body_, QStringLiteral("Text2"));
    // Unlike the board and balls, these rectangles are in pixels.
    callCount_->setGeometry(152, 298, 76, 36);
    callCount_->setFont(fontPoints(QStringLiteral("Arial"), 18, true));
    callCount_->setAlignment(Qt::AlignCenter);
    callCount_->setForeColor(rgbHex(0x008000));
    callCount_->setBackColor(rgbHex(0xC0C0C0));
    // Read-only and unfocusable, so only the window's code writes the count and keys never land
    // here.
    callCount_->setReadOnly(true);
    callCount_->setFocusPolicy(Qt::NoFocus);
    callCount_->setAccessibleName(QStringLiteral("Calls"));

    callsCaption_ = makeLabel(body_, QStringLiteral("Label4"), QRect(152, 338, 76, 18), QStringLiteral("Calls"),
                              {.points = 10, .bold = true, .fore = rgbHex(0xE0E0E0), .align = Qt::AlignCenter});
    callName_ = makeLabel(body_, QStringLiteral("Label1"), QRect(12, 380, 220, 28), idleCallCaption(),
                          {.points = 13, .bold = true, .fore = kCaption, .align = Qt::AlignCenter});
    // A long name shrinks to stay within the 220-pixel label.
    callName_->setShrinkToFit(true);
    callName_->setAccessibleName(QStringLiteral("Call name"));
}

void CallerWindow90::buildButtons() {
    // Each main button gets the same icon size and bold Arial 9; the two stage arrows reset their
    // icon size afterwards.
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
    // Pause takes the same rectangle as Auto and starts hidden.
    pauseButton_ = button("Command5", "Pause", art::Icon::Pause, "Pause automatic calling", QRect(396, 290, 72, 64));
    // This tooltip replaces the one passed to the builder above.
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
        // With the ticket at top 314 and 72 high, rows 0, 1 and 2 give 314 + 12, 314 + 36 and 314
        // + 60, that is 326, 350 and 374.
        const int y = t.top() + t.height() * (2 * row + 1) / 6;
        // QRect::right() is left + width - 1, so the line runs from 484 + 4 = 488 to 672 - 4 =
        // 668.
        l->setLine(QPoint(t.left() + 4, y), QPoint(t.right() - 4, y));
        // Hidden until stageTick says which are lit.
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
    // Connected to stageTick in connectHandlers; prepareForStart and comeForward switch it on.
    stageTimer_ = new Timer(this, QStringLiteral("Timer2"), 1000);
}

void CallerWindow90::connectHandlers() {
    // A click on the board, or through a lit ball, gives Check the focus.
    connect(board_, &Picture::clicked, this, [this] { checkButton_->setFocus(); });
    // A mouse press comes before the click, so the session already knows the reset came from the
    // mouse when the click runs.
    connect(resetButton_, &Button::mousePressed, this, [this] { session_.setResetByMouse(true); });
    connect(autoButton_, &QPushButton::clicked, this, [this] {
        show();
        optionList_->hide();
        startAutoCalling();
        showAuto(true);
        checkButton_->setFocus();
        // A claim being checked holds the game.
        if (const TicketWinCheck *check = links_.check.ifLoaded(); check && check->showing()) stopAutoCalling();
    });
    connect(fullScreenButton_, &QPushButton::clicked, this, [this] { fullScreenPlay(); });
    connect(checkButton_, &QPushButton::clicked, this, [this] { startCheck(); });
    connect(stageDownButton_, &QPushButton::clicked, this, [this] {
        optionList_->hide();
        // The stage changes at once; the card shows it on the next stageTick.
        game_.setWinStage(stageDown(game_.winStage()));
        checkButton_->setFocus();
    });
    connect(stageUpButton_, &QPushButton::clicked, this, [this] {
        optionList_->hide();
        game_.setWinStage(stageUp(game_.winStage()));
        checkButton_->setFocus();
    });
    connect(stageTimer_, &Timer::tick, this, &CallerWindow90::stageTick);
    connect(sevenTfiveMenu_, &QAction::triggered, this, [this] { switchTo75(); });
    connect(cardMenu_, &QAction::triggered, this, [this] {
        // The window's tools are hidden before the ticket sheet opens.
        hideTools();
        shell_.openTicketSheet();
    });
}

}  // namespace tallyhall

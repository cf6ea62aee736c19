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

CallerWindow90::CallerWindow90(SharedState &state, Caller90 &game, Shell &shell, CallerWindow90Links links, const AppDir &dir)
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
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    options = addMenu(menuBar, QStringLiteral("options"), QStringLiteral("Options"));
    Smanager = addMenu(menuBar, QStringLiteral("Smanager"), QStringLiteral("Session Manager"));
    Card = addMenu(menuBar, QStringLiteral("Card"), QStringLiteral("Card Generator"));
    ncounter = addMenu(menuBar, QStringLiteral("ncounter"), QStringLiteral("N Counter"));
    sevenTfive = addMenu(menuBar, QStringLiteral("sevenTfive"), QStringLiteral("75 Ball"));
    ctimer = addMenu(menuBar, QStringLiteral("ctimer"), QStringLiteral("Timer"));
    dotMatrix = addMenu(menuBar, QStringLiteral("dotMatrix"), QStringLiteral("Dot Matrix"));
    help = addMenu(menuBar, QStringLiteral("help"), QStringLiteral("Help"));
    body_ = placeBelowMenuBar(this, menuBar, QSize(kBodyWidth, kBodyHeight));
}

void CallerWindow90::buildBoard() {
    Back90 = new Picture(body_, QStringLiteral("Back90"));
    setTwipsGeometry(Back90, 105, 120, kBoardTwips.width(), kBoardTwips.height());
    Back90->setPainter([](QPainter &p, const QRectF &r) { art::paintBoard90(p, r); });
    Back90->setAccessibleName(QStringLiteral("Board"));

    Picture1.create(QStringLiteral("Picture1"), 1, 90, [this](int n) {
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
    Label3 = makeLabel(body_, QStringLiteral("Label3"), QRect(12, 290, 132, 84), {},
                       {.points = 57.75, .bold = true, .fore = rgbHex(0x80FFFF), .align = Qt::AlignCenter});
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

    Label4 = makeLabel(body_, QStringLiteral("Label4"), QRect(152, 338, 76, 18), QStringLiteral("Calls"),
                       {.points = 10, .bold = true, .fore = rgbHex(0xE0E0E0), .align = Qt::AlignCenter});
    Label1 = makeLabel(body_, QStringLiteral("Label1"), QRect(12, 380, 220, 28), idleCallCaption(),
                       {.points = 13, .bold = true, .fore = kCaption, .align = Qt::AlignCenter});
    Label1->setShrinkToFit(true);
    Label1->setAccessibleName(QStringLiteral("Call name"));
}

void CallerWindow90::buildButtons() {
    auto button = [this](const char *name, const char *caption, art::Icon icon, const char *tip, QRect where) {
        Button *b =
            makeButton(body_, QLatin1String(name), QLatin1String(caption), art::icon(icon), QLatin1String(tip), where);
        b->setIconSize(kButtonIcon);
        b->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
        return b;
    };
    Start = button("Start", "Start", art::Icon::Call, "Start", QRect(244, 290, 72, 64));
    Reset = button("Reset", "Reset", art::Icon::Reset, "Reset", QRect(320, 290, 72, 64));
    Command4 = button("Command4", "Auto", art::Icon::AutoPlay, "Start automatic calling", QRect(396, 290, 72, 64));
    Command5 = button("Command5", "Pause", art::Icon::Pause, "Pause automatic calling", QRect(396, 290, 72, 64));
    Command5->setToolTip(QStringLiteral("Press Space Bar to check a call"));
    Command5->hide();
    Command1 = button("Command1", "Full Screen", art::Icon::FullScreen, "Full-screen automatic play",
                      QRect(244, 362, 110, 64));
    Command6 = button("Command6", "Check", art::Icon::Check, "Check a call", QRect(358, 362, 110, 64));
    Command2 = button("Command2", "Down", art::Icon::StageDown, "Win stage down", QRect(476, 392, 100, 40));
    Command3 = button("Command3", "Up", art::Icon::StageUp, "Win stage up", QRect(581, 392, 100, 40));
    for (Button *b : {Command2, Command3}) b->setIconSize(kArrowIcon);
}

void CallerWindow90::buildWinStage() {
    Label5 = makeLabel(body_, QStringLiteral("Label5"), QRect(476, 290, 205, 20), QStringLiteral("Win line"),
                       {.points = 11, .bold = true, .fore = kCaption, .align = Qt::AlignCenter});
    Label5->setAccessibleName(QStringLiteral("Win stage"));

    Image1 = new Picture(body_, QStringLiteral("Image1"));
    Image1->setGeometry(484, 314, 189, 72);
    Image1->setPainter([](QPainter &p, const QRectF &r) { art::paintTicket(p, r); });
    Line1 = new Line(body_, QStringLiteral("Line1"));
    Line2 = new Line(body_, QStringLiteral("Line2"));
    Line3 = new Line(body_, QStringLiteral("Line3"));
    // The three lines run through the ticket's rows, at 1/6, 3/6 and 5/6.
    const QRect t = Image1->geometry();
    int row = 0;
    for (Line *l : {Line1, Line2, Line3}) {
        l->setColour(rgbHex(0xFF8080));
        l->setPenWidth(3);
        const int y = t.top() + t.height() * (2 * row + 1) / 6;
        l->setLine(QPoint(t.left() + 4, y), QPoint(t.right() - 4, y));
        l->hide();
        ++row;
    }
}

void CallerWindow90::buildTools() {
    List1 = makeOptionList(body_, {QStringLiteral("Full Screen"), QStringLiteral("Settings"),
                                   QStringLiteral("Show History"), QStringLiteral("Start as 75 ball"),
                                   QStringLiteral("Voice on"), QStringLiteral("Sound on"), QStringLiteral("Exit")});
    const SpeedControl speed = makeSpeedControl(body_, 664, 616, 1500);
    VScroll1 = speed.scroll;
    Text3 = speed.seconds;

    Timer1 = new Timer(this, QStringLiteral("Timer1"), 2000);
    Timer2 = new Timer(this, QStringLiteral("Timer2"), 1000);
}

void CallerWindow90::connectHandlers() {
    connect(Back90, &Picture::clicked, this, [this] { Command6->setFocus(); });
    connect(Start, &QPushButton::clicked, this, [this] { callNumber(); });
    connect(Reset, &QPushButton::clicked, this, [this] { reset(); });
    connect(Reset, &Button::mousePressed, this, [this] { s_.resetByMouse = true; });
    Reset->installEventFilter(this);  // a click while a call pauses is remembered
    connect(Command4, &QPushButton::clicked, this, [this] {
        show();
        List1->hide();
        Timer1->setEnabled(true);
        showAuto(true);
        Command6->setFocus();
        // A claim being checked holds the game.
        if (const TicketWinCheck *check = links_.check.ifLoaded(); check && check->showing())
            Timer1->setEnabled(false);
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        Timer1->setEnabled(false);
        showAuto(false);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { fullScreenPlay(); });
    connect(Command6, &QPushButton::clicked, this, [this] { startCheck(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        List1->hide();
        s_.winStage90 = std::int16_t(stageDown(s_.winStage90));
        Command6->setFocus();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        List1->hide();
        s_.winStage90 = std::int16_t(stageUp(s_.winStage90));
        Command6->setFocus();
    });
    connect(List1, &ListBox::clickEvent, this, &CallerWindow90::listClicked);
    connect(List1, &ListBox::focusLost, this, [this] { List1->hide(); });
    connect(VScroll1, &ScrollBar::change, this, &CallerWindow90::speedChanged);
    connect(Timer1, &Timer::tick, this, &CallerWindow90::timer1Tick);
    connect(Timer2, &Timer::tick, this, &CallerWindow90::winStageTick);
}

void CallerWindow90::connectMenus() {
    connect(options, &QAction::triggered, this, [this] {
        List1->setVisible(List1->isHidden());
        if (List1->isVisible()) List1->setFocus();
    });
    // Windows still to come: each menu at least closes the option list.
    for (QAction *a : {Smanager, dotMatrix}) connect(a, &QAction::triggered, this, [this] { List1->hide(); });
    for (QAction *a : {Card, ncounter}) connect(a, &QAction::triggered, this, [this] { hideTools(); });
    connect(sevenTfive, &QAction::triggered, this, [this] { switchTo75(); });
    connect(ctimer, &QAction::triggered, this, [this] { platform::toggleSpeedControl(List1, VScroll1, Text3); });
    connect(help, &QAction::triggered, this, [this] {
        List1->hide();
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

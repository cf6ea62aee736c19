// CallerWindow75: the 75-ball caller window's controls, as designed.
#include <QMenuBar>
#include <QPainter>

#include "art/artwork.h"
#include "caller75/caller75_window.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

namespace {
constexpr int kBodyWidth = 727;   // 10905 twips
constexpr int kBodyHeight = 430;  // 6450 twips
constexpr QRect kBoard(3, 3, 721, 229);
constexpr QRect kGrid(512, 240, 118, 118);  // five squares of 22 and four gaps of 2
constexpr QSize kIcon(30, 30);
const Colour kCaption = rgbHex(0xFFE9A8);
const Colour kPanel = rgbHex(0xF4EBD9);  // the number displays' face

QRect onBoard(const QRectF &r) { return r.translated(kBoard.topLeft()).toAlignedRect(); }
}  // namespace

CallerWindow75::CallerWindow75(SharedState &state, Caller75 &game, Shell &shell, CallerWindow75Links links, const AppDir &dir)
    : Form(QStringLiteral("Form5"), nullptr,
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
    buildPatternGrid();
    buildTools();
    connectHandlers();
    connectPatternHandlers();
    connectMenus();
    setKeyPreview(true);

    // Built when first needed: the game, the settings and the pattern are
    // already in the state, so the window starts from them.
    setCallSpeedControl(int(std::lround(double(s_.callSpeed75) * 1000.0)));
    if (s_.ballSet == 2)
        for (int n = 1; n <= Caller75::kNumbers; ++n)
            Picture2[n]->loadImage(dir_.path(QStringLiteral("\\System\\Ball Set\\Blue set\\%1.bmp").arg(n)));
    showGame();
    patternselect();
}

CallerWindow75::~CallerWindow75() = default;

void CallerWindow75::buildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    options = addMenu(menuBar, QStringLiteral("options"), QStringLiteral("Options"));
    Smanager = addMenu(menuBar, QStringLiteral("Smanager"), QStringLiteral("Session Manager"));
    UKstyle = addMenu(menuBar, QStringLiteral("UKstyle"), QStringLiteral("90 Ball"));
    ncounter = addMenu(menuBar, QStringLiteral("ncounter"), QStringLiteral("N Counter"));
    ctimer = addMenu(menuBar, QStringLiteral("ctimer"), QStringLiteral("Timer"));
    dotMatrix = addMenu(menuBar, QStringLiteral("dotMatrix"), QStringLiteral("Dot Matrix"));
    boardact = addMenu(menuBar, QStringLiteral("boardact"), QStringLiteral("Board Active"));
    help = addMenu(menuBar, QStringLiteral("help"), QStringLiteral("Help"));
    body_ = placeBelowMenuBar(this, menuBar, QSize(kBodyWidth, kBodyHeight));
}

void CallerWindow75::buildBoard() {
    Picture1 = new Picture(body_, QStringLiteral("Picture1"));
    Picture1->setGeometry(kBoard);
    Picture1->setPainter([](QPainter &p, const QRectF &r) { art::paintBoard75(p, r); });
    Picture1->setAccessibleName(QStringLiteral("Board"));
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);  // the pointer's place over the board

    const QRectF board(QPointF(0, 0), QSizeF(kBoard.size()));
    Picture2.create(QStringLiteral("Picture2"), 1, Caller75::kNumbers, [this, board](int n) {
        auto *p = new Picture(body_);
        p->setGeometry(onBoard(art::board75Ball(board, n)));
        p->setPainter([n](QPainter &pa, const QRectF &r) { art::paintBall(pa, r, n, art::BallColour::Red); });
        p->setAccessibleName(QStringLiteral("Ball %1").arg(n));
        p->hide();
        return p;
    });
    Label *free[5];
    for (int row = 0; row < 5; ++row) {
        free[row] = makeLabel(body_, QStringLiteral("Label%1").arg(10 + row), onBoard(art::board75FreeSlot(board, row)),
                              QStringLiteral("FREE"),
                              {.points = 8, .bold = true, .fore = rgbHex(0xFF0000), .align = Qt::AlignCenter});
        free[row]->setAttribute(Qt::WA_TransparentForMouseEvents);  // the strip takes the click
        free[row]->hide();
    }
    Label10 = free[0], Label11 = free[1], Label12 = free[2], Label13 = free[3], Label14 = free[4];
}

void CallerWindow75::buildDisplays() {
    const TextStyle big{.points = 72, .bold = true, .fore = rgbHex(0x800000), .back = kPanel, .align = Qt::AlignCenter};
    Label1 = makeLabel(body_, QStringLiteral("Label1"), QRect(8, 240, 62, 92), QStringLiteral("0"), big);
    Label2 = makeLabel(body_, QStringLiteral("Label2"), QRect(72, 240, 124, 92), QStringLiteral("0"), big);
    Label1->setAccessibleName(QStringLiteral("Latest letter"));
    Label2->setAccessibleName(QStringLiteral("Latest number"));
    for (Label *l : {Label1, Label2}) l->setShrinkToFit(true);
    Label3 =
        makeLabel(body_, QStringLiteral("Label3"), QRect(8, 338, 62, 34), QStringLiteral("0"),
                  {.points = 18, .bold = true, .fore = rgbHex(0x008000), .back = kPanel, .align = Qt::AlignCenter});
    Label3->setAccessibleName(QStringLiteral("Numbers called"));
    Label4 = makeLabel(body_, QStringLiteral("Label4"), QRect(74, 338, 122, 34), QStringLiteral("Numbers Called"),
                       {.points = 10, .bold = true, .fore = rgbHex(0xE0E0E0)});
}

void CallerWindow75::buildButtons() {
    auto button = [this](const char *name, const char *caption, art::Icon icon, const char *tip, QRect where) {
        Button *b =
            makeButton(body_, QLatin1String(name), QLatin1String(caption), art::icon(icon), QLatin1String(tip), where);
        b->setIconSize(kIcon);
        b->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
        return b;
    };
    Start2 = button("Start2", "Start", art::Icon::Call, "Start", QRect(204, 240, 72, 60));
    Reset = button("Reset", "Reset", art::Icon::Reset, "Reset", QRect(280, 240, 72, 60));
    Command6 = button("Command6", "Auto", art::Icon::AutoPlay, "Start automatic calling", QRect(356, 240, 72, 60));
    Command7 = button("Command7", "Pause", art::Icon::Pause, "Stop automatic calling", QRect(356, 240, 72, 60));
    Command7->setToolTip(QStringLiteral("Press Space Bar to check a call"));
    Command7->hide();
    Command1 = button("Command1", "Cards", art::Icon::PrintCards, "Card pages", QRect(432, 240, 72, 60));
    Command8 = button("Command8", "Check", art::Icon::Check, "Check a call", QRect(204, 306, 148, 56));
    Command2 = button("Command2", "Full Screen", art::Icon::FullScreen, "Full-screen automatic play",
                      QRect(356, 306, 148, 56));

    Picture6 = new Picture(body_, QStringLiteral("Picture6"));
    Picture6->setGeometry(652, 366, 56, 52);
    Picture6->setPainter([](QPainter &p, const QRectF &r) { art::icon(art::Icon::BoardActive).paint(&p, r.toRect()); });
    Picture6->setToolTip(QStringLiteral("The board takes clicks"));
    Picture6->setAccessibleName(QStringLiteral("Board active"));
    Picture6->hide();

    Frame1 = makeFrame(body_, QStringLiteral("Frame1"), QStringLiteral("Card Print Options"), QRect(204, 368, 300, 56),
                       rgbHex(0x35121A), rgbHex(0xE0E0E0));
    Frame1->setFont(fontPoints(QStringLiteral("Arial"), 8, true));
    Check1 = makeCheck(Frame1, QStringLiteral("Check1"), QStringLiteral("Show Pattern"), QRect(10, 22, 130, 26));
    Check2 = makeCheck(Frame1, QStringLiteral("Check2"), QStringLiteral("Ink Saver"), QRect(156, 22, 130, 26));
    for (CheckBox *c : {Check1, Check2}) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
        c->setPalette(pal);
    }
}

void CallerWindow75::buildPatternGrid() {
    Picture4.create(QStringLiteral("Picture4"), 1, 24, [this](int k) {
        auto *p = new Picture(body_);
        const int square = k < 13 ? k : k + 1;  // the free centre has no mark
        p->setGeometry(kGrid.x() + 24 * ((square - 1) % 5), kGrid.y() + 24 * ((square - 1) / 5), 22, 22);
        p->setOpaque(true);
        p->setCursor(Qt::PointingHandCursor);
        p->setAccessibleName(QStringLiteral("Pattern square %1").arg(k));
        return p;
    });
    Picture5 = new Picture(body_, QStringLiteral("Picture5"));
    Picture5->setGeometry(kGrid.x() + 48, kGrid.y() + 48, 22, 22);
    Picture5->setOpaque(true);
    Picture5->setToolTip(QStringLiteral("Click to change colour"));
    Picture5->setCursor(Qt::PointingHandCursor);
    Picture5->setAccessibleName(QStringLiteral("Pattern colour"));

    Picture8 = new Picture(body_, QStringLiteral("Picture8"));
    Picture8->setGeometry(kGrid);
    Picture8->setAccessibleName(QStringLiteral("Multi Line"));
    Picture8->setImage(multiLineImage(1));
    Picture8->hide();

    Label5 = makeLabel(body_, QStringLiteral("Label5"), QRect(500, 362, 142, 22), QStringLiteral("Multi Line"),
                       {.points = 10, .bold = true, .fore = kCaption, .align = Qt::AlignCenter});
    Label5->setShrinkToFit(true);
    Label5->setAccessibleName(QStringLiteral("Pattern"));

    auto button = [this](const char *name, art::Icon icon, const char *tip, QRect where) {
        Button *b = makeButton(body_, QLatin1String(name), {}, art::icon(icon), QLatin1String(tip), where);
        b->setIconSize(QSize(26, 26));
        return b;
    };
    Command5 = button("Command5", art::Icon::PatternNext, "Next pattern", QRect(636, 240, 42, 56));
    Command4 = button("Command4", art::Icon::PatternPrevious, "Preceding pattern", QRect(636, 302, 42, 56));
    Command3 = button("Command3", art::Icon::ClearGrid, "Clear the pattern to draw your own", QRect(682, 240, 42, 56));
    Command9 = button("Command9", art::Icon::PickPattern, "Click to select a pattern", QRect(682, 302, 42, 56));
}

void CallerWindow75::buildTools() {
    List1 = makeOptionList(body_, {QStringLiteral("Full Screen"), QStringLiteral("Settings"),
                                   QStringLiteral("Start as 90 ball"), QStringLiteral("Show History"),
                                   QStringLiteral("Voice on"), QStringLiteral("Sound on"), QStringLiteral("Exit")});
    const SpeedControl speed = makeSpeedControl(body_, 702, 654, 4000);
    VScroll1 = speed.scroll;
    Text3 = speed.seconds;

    Picture7 = new Picture(body_, QStringLiteral("Picture7"));
    Picture7->setGeometry(kBodyWidth + 10, 0, 43, 43);
    Picture7->hide();

    Timer1 = new Timer(this, QStringLiteral("Timer1"), 0);
    Timer2 = new Timer(this, QStringLiteral("Timer2"), 1000);
}

void CallerWindow75::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, cachedBackground(background_, this, art::paintCallerBackground));
    if (!painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { onResized(); }, Qt::QueuedConnection);
    }
}

// ---- Handlers

void CallerWindow75::connectHandlers() {
    connect(Picture1, &Picture::clicked, this, [this] { boardClicked(); });
    for (int n = 1; n <= Caller75::kNumbers; ++n)
        connect(Picture2[n], &Picture::clicked, this, [this, n] { takeBack(n); });
    connect(Start2, &QPushButton::clicked, this, [this] { callNumber(); });
    connect(Reset, &QPushButton::clicked, this, [this] { reset(); });
    connect(Command6, &QPushButton::clicked, this, [this] {
        Timer1->setEnabled(true);
        showAuto(true);
        Command8->setFocus();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        Timer1->setEnabled(false);
        showAuto(false);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { fullScreenPlay(); });
    connect(Command8, &QPushButton::clicked, this, [this] { startCheck(); });
    connect(Command1, &QPushButton::clicked, this, [this] { hideTools(); });  // the card pages come with printing
    connect(Check1, &CheckBox::clickEvent, this, [this] {
        s_.printShowPattern = Check1->value() == 1;
        if (s_.printShowPattern) Command8->setFocus();
    });
    connect(Check2, &CheckBox::clickEvent, this, [this] {
        s_.printInkSaver = Check2->value() == 1;
        if (s_.printInkSaver) Command8->setFocus();
    });
    connect(List1, &ListBox::clickEvent, this, &CallerWindow75::listClicked);
    connect(List1, &ListBox::focusLost, this, [this] { List1->hide(); });
    connect(VScroll1, &ScrollBar::change, this, &CallerWindow75::speedChanged);
    connect(Timer1, &Timer::tick, this, &CallerWindow75::timer1Tick);
    connect(Timer2, &Timer::tick, this, &CallerWindow75::timer2Tick);
}

void CallerWindow75::connectMenus() {
    connect(options, &QAction::triggered, this, [this] {
        List1->setVisible(List1->isHidden());
        if (List1->isVisible()) List1->setFocus();
    });
    // Windows still to come: each menu at least closes the option list.
    for (QAction *a : {Smanager, dotMatrix}) connect(a, &QAction::triggered, this, [this] { List1->hide(); });
    connect(ncounter, &QAction::triggered, this, [this] { hideTools(); });
    connect(UKstyle, &QAction::triggered, this, [this] {
        List1->hide();
        shell_.switchTo90();
    });
    connect(ctimer, &QAction::triggered, this, [this] { platform::toggleSpeedControl(List1, VScroll1, Text3); });
    connect(boardact, &QAction::triggered, this, [this] {
        boardActive75 = !boardActive75;
        Picture6->setVisible(boardActive75);
    });
    connect(help, &QAction::triggered, this, [this] {
        List1->hide();
        shell_.showHelp();
    });
}

}  // namespace tallyhall

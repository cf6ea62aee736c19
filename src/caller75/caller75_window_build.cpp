// The 75-ball caller window's controls, as designed.
#include <QMenuBar>
#include <QPainter>

#include "art/artwork.h"
#include "caller75/caller75_window.h"
#include "core/settings_file.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

namespace {
// Twips divided by 15 per pixel: 10905 / 15 = 727 and 6450 / 15 = 430.
constexpr int kBodyWidth = 727;   // 10905 twips
constexpr int kBodyHeight = 430;  // 6450 twips
// The board picture, whose own coordinates feed boardClicked: fifteen 45.1-pixel columns (676.5)
// and five 45.1-pixel rows (225.5) hold the numbers, and the strip to the right of x 676 holds the
// free-row bands.
constexpr QRect kBoard(3, 3, 721, 229);
constexpr QRect kGrid(512, 240, 118, 118);  // five squares of 22 and four gaps of 2
constexpr QSize kIcon(30, 30);
const Colour kCaption = rgbHex(0xFFE9A8);
const Colour kPanel = rgbHex(0xF4EBD9);  // the number displays' face

// Shifts a rectangle from board-local coordinates into body coordinates by the board's (3, 3)
// corner, then rounds it outward to whole pixels so the control covers the drawn shape.
QRect onBoard(const QRectF &r) { return r.translated(kBoard.topLeft()).toAlignedRect(); }
}  // namespace

// The build steps run in this order because buildMenus creates body_, the parent of every later
// control, and setControls and the handler connections need all controls to exist first.
CallerWindow75::CallerWindow75(const CallerContext &context, Caller75 &game, CallerWindow75Links links)
    : CallerWindow(QStringLiteral("Form5"), CallerDesign{Game::SeventyFive, 4, 11, QStringLiteral("Start as 90 ball")},
                   context, game.options(), links.history),
      game_(game),
      links_(std::move(links)) {
    buildMenus();
    buildBoard();
    buildDisplays();
    buildButtons();
    buildPatternGrid();
    buildTools();
    // Hands the shared controls to the base window and names the start button among those busy
    // while a call runs.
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
                 .busyDuringCall = {startButton_}},
                menuBar_);
    connectHandlers();
    connectPatternHandlers();

    // Built when first needed: the game, the settings and the pattern are
    // already there, so the window starts from them.
    setCallSpeedControl(speedControlValue(settings_->callSpeed75));
    // With ball set 2, each of the 75 balls takes its image from a numbered bitmap in the Blue set
    // folder in place of the painted red ball.
    if (settings_->ballSet == 2)
        for (int n = 1; n <= Caller75::kNumbers; ++n)
            litBalls_[n]->loadImage(dir_.path(QStringLiteral("\\System\\Ball Set\\Blue set\\%1.bmp").arg(n)));
    // The game is already restored, so the lit balls, displays, free markers and history come from
    // it; patternselect then replaces the placeholder pattern name with the game's own.
    showGame();
    patternselect();
}

CallerWindow75::~CallerWindow75() = default;

void CallerWindow75::buildMenus() {
    menuBar_ = new QMenuBar(this);
    // Keeps the menu bar inside the window, so the body is placed below it rather than under a
    // system-wide menu.
    menuBar_->setNativeMenuBar(false);
    addMenu(menuBar_, QStringLiteral("options"), QStringLiteral("Options"));
    addMenu(menuBar_, QStringLiteral("Smanager"), QStringLiteral("Session Manager"));
    // Kept so connectHandlers can switch to the 90-ball game from it.
    ukStyleMenu_ = addMenu(menuBar_, QStringLiteral("UKstyle"), QStringLiteral("90 Ball"));
    addMenu(menuBar_, QStringLiteral("ncounter"), QStringLiteral("N Counter"));
    addMenu(menuBar_, QStringLiteral("ctimer"), QStringLiteral("Timer"));
    addMenu(menuBar_, QStringLiteral("dotMatrix"), QStringLiteral("Dot Matrix"));
    // Kept so connectHandlers can toggle boardActive_ and its picture from it.
    boardActiveMenu_ = addMenu(menuBar_, QStringLiteral("boardact"), QStringLiteral("Board Active"));
    addMenu(menuBar_, QStringLiteral("help"), QStringLiteral("Help"));
    // Every later build step parents its controls on body_, which exists only from here.
    body_ = placeBelowMenuBar(this, menuBar_, QSize(kBodyWidth, kBodyHeight));
}

void CallerWindow75::buildBoard() {
    board_ = new Picture(body_, QStringLiteral("Picture1"));
    board_->setGeometry(kBoard);
    board_->setPainter([](QPainter &p, const QRectF &r) { art::paintBoard75(p, r); });
    board_->setAccessibleName(QStringLiteral("Board"));
    // Mouse tracking delivers move events without a pressed button, so eventFilter keeps
    // boardPointer_ current; the clicked signal carries no position, and boardClicked reads the
    // stored point.
    board_->setMouseTracking(true);
    board_->installEventFilter(this);  // the pointer's place over the board

    // The board in its own coordinates, origin (0, 0), for the artwork's ball and free-slot
    // layout.
    const QRectF board(QPointF(0, 0), QSizeF(kBoard.size()));
    // Balls are indexed 1..75, so litBalls_[n] is ball n; all start hidden, and showGame shows
    // those already called.
    litBalls_.create(QStringLiteral("Picture2"), 1, Caller75::kNumbers, [this, board](int n) {
        auto *p = new Picture(body_);
        p->setGeometry(onBoard(art::board75Ball(board, n)));
        // n is captured by value so each ball paints its own number.
        p->setPainter([n](QPainter &pa, const QRectF &r) { art::paintBall(pa, r, n, art::BallColour::Red); });
        p->setAccessibleName(QStringLiteral("Ball %1").arg(n));
        p->hide();
        return p;
    });
    for (size_t row = 0; row < freeMarkers_.size(); ++row) {
        // The markers are named Label10 to Label14, for rows B to O.
        freeMarkers_[row] = makeLabel(body_, QStringLiteral("Label%1").arg(10 + row),
                                      onBoard(art::board75FreeSlot(board, row)), QStringLiteral("FREE"),
                                      {.points = 8, .bold = true, .fore = rgbHex(0xFF0000), .align = Qt::AlignCenter});
        freeMarkers_[row]->setAttribute(Qt::WA_TransparentForMouseEvents);  // the strip takes the click
        freeMarkers_[row]->hide();
    }
}

void CallerWindow75::buildDisplays() {
    // One style shared by the latest letter and latest number displays.
    const TextStyle big{.points = 72, .bold = true, .fore = rgbHex(0x800000), .back = kPanel, .align = Qt::AlignCenter};
    latestLetter_ = makeLabel(body_, QStringLiteral("Label1"), QRect(8, 240, 62, 92), QStringLiteral("0"), big);
    latestNumber_ = makeLabel(body_, QStringLiteral("Label2"), QRect(72, 240, 124, 92), QStringLiteral("0"), big);
    latestLetter_->setAccessibleName(QStringLiteral("Latest letter"));
    latestNumber_->setAccessibleName(QStringLiteral("Latest number"));
    for (Label *l : {latestLetter_, latestNumber_}) l->setShrinkToFit(true);
    callCount_ =
        makeLabel(body_, QStringLiteral("Label3"), QRect(8, 338, 62, 34), QStringLiteral("0"),
                  {.points = 18, .bold = true, .fore = rgbHex(0x008000), .back = kPanel, .align = Qt::AlignCenter});
    callCount_->setAccessibleName(QStringLiteral("Numbers called"));
    countCaption_ = makeLabel(body_, QStringLiteral("Label4"), QRect(74, 338, 122, 34),
                              QStringLiteral("Numbers Called"), {.points = 10, .bold = true, .fore = rgbHex(0xE0E0E0)});
}

void CallerWindow75::buildButtons() {
    // Every main button gets the same 30-pixel icon and bold 9-point Arial.
    auto button = [this](const char *name, const char *caption, art::Icon icon, const char *tip, QRect where) {
        Button *b =
            makeButton(body_, QLatin1String(name), QLatin1String(caption), art::icon(icon), QLatin1String(tip), where);
        b->setIconSize(kIcon);
        b->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
        return b;
    };
    startButton_ = button("Start2", "Start", art::Icon::Call, "Start", QRect(204, 240, 72, 60));
    resetButton_ = button("Reset", "Reset", art::Icon::Reset, "Reset", QRect(280, 240, 72, 60));
    autoButton_ = button("Command6", "Auto", art::Icon::AutoPlay, "Start automatic calling", QRect(356, 240, 72, 60));
    // Pause takes the same rectangle as Auto and starts hidden.
    pauseButton_ = button("Command7", "Pause", art::Icon::Pause, "Stop automatic calling", QRect(356, 240, 72, 60));
    // Replaces the tip given to makeButton.
    pauseButton_->setToolTip(QStringLiteral("Press Space Bar to check a call"));
    pauseButton_->hide();
    cardPagesButton_ = button("Command1", "Cards", art::Icon::PrintCards, "Card pages", QRect(432, 240, 72, 60));
    checkButton_ = button("Command8", "Check", art::Icon::Check, "Check a call", QRect(204, 306, 148, 56));
    fullScreenButton_ = button("Command2", "Full Screen", art::Icon::FullScreen, "Full-screen automatic play",
                               QRect(356, 306, 148, 56));

    // Shown only while the Board Active menu has turned board clicks on.
    boardActivePicture_ = new Picture(body_, QStringLiteral("Picture6"));
    boardActivePicture_->setGeometry(652, 366, 56, 52);
    boardActivePicture_->setPainter(
        [](QPainter &p, const QRectF &r) { art::icon(art::Icon::BoardActive).paint(&p, r.toRect()); });
    boardActivePicture_->setToolTip(QStringLiteral("The board takes clicks"));
    boardActivePicture_->setAccessibleName(QStringLiteral("Board active"));
    boardActivePicture_->hide();

    printOptions_ = makeFrame(body_, QStringLiteral("Frame1"), QStringLiteral("Card Print Options"),
                              QRect(204, 368, 300, 56), rgbHex(0x35121A), rgbHex(0xE0E0E0));
    printOptions_->setFont(fontPoints(QStringLiteral("Arial"), 8, true));
    showPatternCheck_ =
        makeCheck(printOptions_, QStringLiteral("Check1"), QStringLiteral("Show Pattern"), QRect(10, 22, 130, 26));
    inkSaverCheck_ =
        makeCheck(printOptions_, QStringLiteral("Check2"), QStringLiteral("Ink Saver"), QRect(156, 22, 130, 26));
    // The check boxes' text takes the same light grey as the frame's caption.
    for (CheckBox *c : {showPatternCheck_, inkSaverCheck_}) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
        c->setPalette(pal);
    }
}

void CallerWindow75::buildPatternGrid() {
    // Squares are numbered 1..24; patternselect reads pattern mark k - 1 for square k.
    patternSquares_.create(QStringLiteral("Picture4"), 1, 24, [this](int k) {
        auto *p = new Picture(body_);
        // Skipping the centre: k 13 becomes square 14, in column (13 % 5) = 3 and row 13 / 5 = 2,
        // so it sits at (512 + 72, 240 + 48) = (584, 288).
        const int square = k < 13 ? k : k + 1;  // the free centre has no mark
        p->setGeometry(kGrid.x() + 24 * ((square - 1) % 5), kGrid.y() + 24 * ((square - 1) / 5), 22, 22);
        p->setOpaque(true);
        p->setCursor(Qt::PointingHandCursor);
        p->setAccessibleName(QStringLiteral("Pattern square %1").arg(k));
        return p;
    });
    colourSwatch_ = new Picture(body_, QStringLiteral("Picture5"));
    // The centre square's place: 2 steps of 24 from the grid's corner, giving (560, 288), the spot
    // the skipped square 13 would take.
    colourSwatch_->setGeometry(kGrid.x() + 48, kGrid.y() + 48, 22, 22);
    colourSwatch_->setOpaque(true);
    colourSwatch_->setToolTip(QStringLiteral("Click to change colour"));
    colourSwatch_->setCursor(Qt::PointingHandCursor);
    colourSwatch_->setAccessibleName(QStringLiteral("Pattern colour"));

    multiLinePicture_ = new Picture(body_, QStringLiteral("Picture8"));
    // Covers the whole grid, so the animation hides the squares while it shows.
    multiLinePicture_->setGeometry(kGrid);
    multiLinePicture_->setAccessibleName(QStringLiteral("Multi Line"));
    // Frame 1 is read or painted now and cached in multiFrames_[1], so the first animation tick
    // reuses nothing stale.
    multiLinePicture_->setImage(multiLineImage(1));
    multiLinePicture_->hide();

    // A placeholder; patternselect at the end of the constructor sets the real name.
    patternName_ = makeLabel(body_, QStringLiteral("Label5"), QRect(500, 362, 142, 22), QStringLiteral("Multi Line"),
                             {.points = 10, .bold = true, .fore = kCaption, .align = Qt::AlignCenter});
    patternName_->setShrinkToFit(true);
    patternName_->setAccessibleName(QStringLiteral("Pattern"));

    auto button = [this](const char *name, art::Icon icon, const char *tip, QRect where) {
        Button *b = makeButton(body_, QLatin1String(name), {}, art::icon(icon), QLatin1String(tip), where);
        b->setIconSize(QSize(26, 26));
        return b;
    };
    nextPatternButton_ = button("Command5", art::Icon::PatternNext, "Next pattern", QRect(636, 240, 42, 56));
    previousPatternButton_ =
        button("Command4", art::Icon::PatternPrevious, "Preceding pattern", QRect(636, 302, 42, 56));
    clearGridButton_ =
        button("Command3", art::Icon::ClearGrid, "Clear the pattern to draw your own", QRect(682, 240, 42, 56));
    pickerButton_ = button("Command9", art::Icon::PickPattern, "Click to select a pattern", QRect(682, 302, 42, 56));
}

void CallerWindow75::buildTools() {
    optionList_ =
        makeOptionList(body_, {QStringLiteral("Full Screen"), QStringLiteral("Settings"),
                               QStringLiteral("Start as 90 ball"), QStringLiteral("Show History"),
                               QStringLiteral("Voice on"), QStringLiteral("Sound on"), QStringLiteral("Exit")});
    const SpeedControl speed = makeSpeedControl(body_, 702, 654, 4000);
    speedScroll_ = speed.scroll;
    speedSeconds_ = speed.seconds;

    scratchPicture_ = new Picture(body_, QStringLiteral("Picture7"));
    scratchPicture_->setGeometry(kBodyWidth + 10, 0, 43, 43);
    scratchPicture_->hide();

    // An interval of 0 here; speedChanged sets the saved call interval whenever the interval is
    // not 1.
    autoCallTimer_ = new Timer(this, QStringLiteral("Timer1"), 0);
    // Ticks once a second; animationTick steps the frame counter 1 to 5 and back to 0, so frames
    // 1..5 repeat.
    animationTimer_ = new Timer(this, QStringLiteral("Timer2"), 1000);
}

// ---- Handlers

void CallerWindow75::connectHandlers() {
    // boardClicked reads the position saved by eventFilter, since the click itself carries none.
    connect(board_, &Picture::clicked, this, [this] { boardClicked(); });
    // Each ball asks to take back its own number; takeBack ignores it unless that number is the
    // one shown as the latest.
    for (int n = 1; n <= Caller75::kNumbers; ++n)
        connect(litBalls_[n], &Picture::clicked, this, [this, n] { takeBack(n); });
    connect(autoButton_, &QPushButton::clicked, this, [this] {
        startAutoCalling();
        showAuto(true);
        checkButton_->setFocus();
    });
    connect(fullScreenButton_, &QPushButton::clicked, this, [this] { fullScreenPlay(); });
    connect(checkButton_, &QPushButton::clicked, this, [this] { startCheck(); });
    connect(cardPagesButton_, &QPushButton::clicked, this, [this] {
        hideTools();
        shell_.openCardPages();
    });
    // The choice is saved at once; focus returns to Check only when the box is ticked, so Space
    // then presses Check.
    connect(showPatternCheck_, &CheckBox::clickEvent, this, [this] {
        settings_.setPrintShowPattern(showPatternCheck_->value() == 1);
        if (settings_->printShowPattern) checkButton_->setFocus();
    });
    connect(inkSaverCheck_, &CheckBox::clickEvent, this, [this] {
        settings_.setPrintInkSaver(inkSaverCheck_->value() == 1);
        if (settings_->printInkSaver) checkButton_->setFocus();
    });
    connect(animationTimer_, &Timer::tick, this, &CallerWindow75::animationTick);
    // The option list is hidden first so it is not left open on this window after the switch.
    connect(ukStyleMenu_, &QAction::triggered, this, [this] {
        optionList_->hide();
        shell_.switchTo(Game::Ninety);
    });
    // The flag and its picture flip together, so the picture always matches whether board clicks
    // call numbers.
    connect(boardActiveMenu_, &QAction::triggered, this, [this] {
        boardActive_ = !boardActive_;
        boardActivePicture_->setVisible(boardActive_);
    });
}

}  // namespace tallyhall

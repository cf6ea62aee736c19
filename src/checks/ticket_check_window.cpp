// The 90-ball win check.
#include "checks/ticket_check_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "art/artwork.h"
#include "platform/builders.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {

constexpr int kWidthTwips = 13890;
constexpr int kHeightTwips = 6030;
constexpr int kSquareTwips = 1200;
constexpr int kSquarePitchTwips = 1185;  // neighbours share their border
constexpr int kTicketLeftTwips = 1080;
constexpr int kTicketTopTwips = 240;

const Colour kBack = rgbHex(0xE0E0E0);
const Colour kMarked = rgbHex(0xFF0F00);
const Colour kUnmarked = rgbHex(0x000000);
const Colour kHidden = kSysWindowBackground;  // the squares' own back colour
const Colour kSysHighlight = Colour(0x8000000Du);

const QString kNarrow = QStringLiteral("Arial Narrow");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

}  // namespace

TicketCheckWindow::TicketCheckWindow(Settings &settings, Session &session, const BoardScreen &boardScreen,
                                     const Caller90 &game, const TicketStore &tickets,
                                     WindowLink<TicketCheckOwner> caller)
    : WinCheckWindow(QStringLiteral("Form14"), settings, session, boardScreen),
      game_(game),
      tickets_(tickets),
      caller_(std::move(caller)) {
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kBack));
    setPalette(pal);
    buildTicket();
    buildEntry();
    buildVerdict();
    buildBingo();
    setEntry(ticketEntry_, checkButton_);
    connect(ticketEntry_, &TextBox::change, this, &TicketCheckWindow::entryChanged);
    // In the middle of the screen, over a full-screen board too, where caller
    // and hall both look; then where the operator leaves it.
    centreOn(services().screens->primary());
}

// ---- Build steps

void TicketCheckWindow::buildTicket() {
    squares_.create(QStringLiteral("Text1"), 0, TicketStore::kSquares - 1, [this](int p) {
        auto *t = new TextBox(this);
        const int row = p / kTicketColumns, column = p % kTicketColumns;
        setTwipsGeometry(t, kTicketLeftTwips + column * kSquarePitchTwips, kTicketTopTwips + row * kSquarePitchTwips,
                         kSquareTwips, kSquareTwips);
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(fontPoints(kNarrow, 48));
        t->setTextMargins(0, 0, 0, 0);
        t->setForeColor(kUnmarked);
        t->setAccessibleName(QStringLiteral("Row %1, square %2").arg(row + 1).arg(column + 1));
        return t;
    });
}

void TicketCheckWindow::buildEntry() {
    entryFrame_ = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Ticket No."), {}, kSysButtonFace);
    setTwipsGeometry(entryFrame_, kTicketLeftTwips, 4080, 2280, 1200);
    entryFrame_->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
    ticketEntry_ = new TextBox(entryFrame_, QStringLiteral("Text2"));
    setTwipsGeometry(ticketEntry_, 180, 330, 1920, 690);
    ticketEntry_->setAlignment(Qt::AlignCenter);
    ticketEntry_->setMaxLength(4);
    ticketEntry_->setFont(fontPoints(kNarrow, 20.25));
    ticketEntry_->setAccessibleName(QStringLiteral("Ticket number"));

    ticketDigits_ = new TextArea(this, QStringLiteral("Text3"));
    setTwipsGeometry(ticketDigits_, 11880, kTicketTopTwips, 720, 2730);
    ticketDigits_->setCharactersPerLine(1);
    ticketDigits_->setLineAlignment(Qt::AlignHCenter);
    ticketDigits_->setFont(fontPoints(kSansSerif, 24));
    ticketDigits_->setForeColor(rgbHex(0x404040));
    ticketDigits_->setReadOnly(true);
    ticketDigits_->setFocusPolicy(Qt::NoFocus);
    ticketDigits_->setAccessibleName(QStringLiteral("Ticket number, four digits"));
    ticketDigits_->setText(QStringLiteral("0000"));

    checkButton_ = makeButton(this, QStringLiteral("Command1"), {}, art::icon(art::Icon::CheckCall),
                              QStringLiteral("Check call"), {});
    setTwipsGeometry(checkButton_, 3510, 4170, 2400, 1110);
    // The words fill the face: the icon is as large as the button inside its frame.
    checkButton_->setIconSize(checkButton_->size() - QSize(12, 12));
}

void TicketCheckWindow::buildVerdict() {
    verdict_ = makeLabel(this, QStringLiteral("Label1"), {}, {},
                         {.family = QStringLiteral("MS Reference Sans Serif"),
                          .points = 36,
                          .fore = rgbHex(0x0000FF),
                          .back = kSysButtonFace,
                          .align = Qt::AlignCenter});
    setTwipsGeometry(verdict_, 6150, 4080, 6450, 1050);
    verdict_->setBorder(true);
    verdict_->setShrinkToFit(true);
    verdict_->setAccessibleName(QStringLiteral("Verdict"));

    stageText_ = makeLabel(this, QStringLiteral("Label2"), {}, {},
                           {.family = kSansSerif, .points = 24, .fore = kSysHighlight, .align = Qt::AlignCenter});
    setTwipsGeometry(stageText_, 6150, 5175, 6450, 660);
    stageText_->setShrinkToFit(true);
    stageText_->setAccessibleName(QStringLiteral("Stage"));
}

void TicketCheckWindow::buildBingo() {
    auto bingo = [this](const char *name, int leftTwips) {
        auto *p = new Picture(this, QLatin1String(name));
        setTwipsGeometry(p, leftTwips, 240, 840, 4500);
        p->setPainter([](QPainter &pa, const QRectF &r) { art::paintBingoColumn(pa, r); });
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->setAccessibleName(QStringLiteral("Bingo"));
        p->hide();
        return p;
    };
    bingoLeft_ = bingo("Picture1", 120);
    bingoRight_ = bingo("Picture2", kWidthTwips - 120 - 840);
}

// ---- Opening and leaving

void TicketCheckWindow::openCheck(const QString &stageText) {
    if (!isVisible()) rememberOpener();
    show();
    stageText_->setText(stageText);
    raise();  // above a full-screen flash board too
    activateWindow();
    ticketEntry_->setFocus();
}

bool TicketCheckWindow::showing() const { return isVisible() && !isMinimised(); }

void TicketCheckWindow::onActivate() {
    if (!std::exchange(active_, true)) afterDisplay([this] { startAfresh(); });
}

// Each time the window becomes active it starts afresh: an empty entry and
// no ticket.
void TicketCheckWindow::startAfresh() {
    if (isVisible()) {
        ticketEntry_->clear();
        ticketEntry_->setFocus();
    }
    clearTicket();
    verdict_->clear();
}

void TicketCheckWindow::onDeactivate() {
    if (std::exchange(active_, false)) afterDisplay([this] { leave(); });
}

// Hidden while active (Esc): the window has stopped being the active one,
// whether or not the window system says so afterwards.
void TicketCheckWindow::hideEvent(QHideEvent *e) {
    Form::hideEvent(e);
    if (std::exchange(active_, false)) afterDisplay([this] { leave(); });
}

void TicketCheckWindow::onUnload() {
    const bool wasActive = active_;
    hide();  // leaves, when it was the active window
    if (!wasActive) afterDisplay([this] { leave(); });
}

// The window is left: a confirmed win is found again, and a running session
// hears of it.
void TicketCheckWindow::leave() {
    if (session_.running() && session_.winConfirmed() && session_.autoStart()) verdict_->clear();
    session_.checkLeft(isHidden());
}

void TicketCheckWindow::escape() {
    clearTicket();
    hide();
}

void TicketCheckWindow::focusEntry() {
    if (!isVisible()) return;
    ticketEntry_->setFocus();
    ticketEntry_->clear();
}

// ---- The ticket number

void TicketCheckWindow::entryChanged() {
    const QString typed = ticketEntry_->text();
    const NumberEntry entry = repairNumberEntry(typed);
    if (entry.text != typed) {
        if (entry.number == 0 && entry.digits) ticketDigits_->setText(*entry.digits);
        ticketEntry_->setText(entry.text);  // the change runs again on the repaired text
        return;
    }
    if (entry.number == 0) return;  // empty or 0: the squares keep what they show
    showTicket(entry.number);
    ticketDigits_->setText(*entry.digits);
}

void TicketCheckWindow::showTicket(int ticket) {
    const TicketSquares squares = ticketSquares(tickets_, ticket);
    for (int p = 0; p < TicketStore::kSquares; ++p) {
        const int n = squares[size_t(p)];
        squares_[p]->setText(n == 0 ? QString() : QString::number(n));
        squares_[p]->setForeColor(kUnmarked);
    }
}

void TicketCheckWindow::clearTicket() {
    for (TextBox *square : squares_) square->clear();
    ticketDigits_->setText(QStringLiteral("0000"));
}

// The squares as they show: the check decides on the ticket the caller sees.
TicketSquares TicketCheckWindow::squaresShown() const {
    TicketSquares squares{};
    for (int p = 0; p < TicketStore::kSquares; ++p) squares[size_t(p)] = squares_[p]->text().toInt();
    return squares;
}

// ---- The check

void TicketCheckWindow::checkCall() {
    if (displaying()) return;  // the person's input waits for the display; this guards a call from code
    if (TicketCheckOwner *caller = caller_.ifLoaded()) caller->showCallingPaused();
    moveToSecondScreen(kTicketCheckOffsetTwips);
    const TicketVerdict verdict =
        checkTicket(squaresShown(), CalledNumbers(game_.order(), game_.count()), stageText_->text());
    paintMarks(verdict);
    verdict_->setText(verdict.text());
    qCInfo(lcChecks).noquote() << "ticket" << ticketDigits_->text() << "against" << stageText_->text() << ':'
                               << verdict.text();
    if (verdict.winner)
        showWin(verdict);
    else
        focusEntry();
}

// Red for every number called, black for the rest: the marks are this
// check's, never left over from an earlier one.
void TicketCheckWindow::paintMarks(const TicketVerdict &v) {
    for (int p = 0; p < TicketStore::kSquares; ++p)
        squares_[p]->setForeColor(v.called[size_t(p)] ? kMarked : kUnmarked);
}

void TicketCheckWindow::colourSquares(const TicketSquareSet &squares, Colour c) {
    for (int p = 0; p < TicketStore::kSquares; ++p)
        if (squares[size_t(p)]) squares_[p]->setForeColor(c);
}

// The winning rows blink while BINGO stands at both edges; the input waits
// for the display, and Esc cuts it short.
void TicketCheckWindow::showWin(const TicketVerdict &v) {
    Sequence &display = beginDisplay();
    display.then([this] {
        bingoLeft_->show();
        bingoRight_->show();
        repaint();
    });
    for (int i = 0; i < kWinBlinks; ++i) {
        display.then([this, v] { colourSquares(v.blinking, kHidden); })
            .wait(kWinBlinkHalfMs)
            .then([this] { repaint(); })
            .then([this, v] { colourSquares(v.blinking, kMarked); })
            .wait(kWinBlinkHalfMs)
            .then([this] { repaint(); });
    }
    display.then([this] {
        bingoLeft_->hide();
        bingoRight_->hide();
        session_.ticketWinShown();
    });
    startDisplay([this] { focusEntry(); });
}

}  // namespace tallyhall

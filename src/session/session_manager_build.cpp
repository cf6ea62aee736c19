// The Session Manager's controls, as designed: the buttons and options
// above, the column headers, and fifteen rows of choices.
#include "platform/builders.h"
#include "platform/services.h"
#include "session/session_manager_window.h"

namespace tallyhall {

using namespace platform;

namespace {

// Only the width is fixed here; the height follows the rows in use through fitHeight.
constexpr int kWidthTwips = 7935;
constexpr int kRowTop = 104;   // pixels: the first row, below the headers
constexpr int kRowPitch = 22;  // about 330 twips from one row to the next
// Row r starts at kRowTop + 22r, so a row 21 pixels high leaves a one-pixel gap before the next.
constexpr int kRowHeight = 21;

// The columns of a row, left to right (pixels).
struct Column {
    int left, width;
};
// The row-number labels use this column, and so does the "Game" header above them.
constexpr Column kNumberColumn{6, 44};
// Indexed by SessionColumn's value: buildRows places the combo of column c with kChoiceColumns[c],
// so this order must match the enum's order.
constexpr Column kChoiceColumns[kSessionColumns] = {
    {54, 80},    // game type
    {138, 60},   // full screen
    {202, 60},   // voice
    {266, 122},  // win pattern, or the 75-ball pattern's box
    {392, 60},   // call speed
    {456, 66},   // reset
};

// The frame around the countdown seconds also takes this colour, so it blends into the window.
const Colour kWindowBack = rgbHex(0xC0C0C0);
const Colour kHeaderBack = rgbHex(0xFFE0C0);

// Example: row 3 of the game type column is QRect(54, 104 + 3 × 22, 80, 21), which is QRect(54,
// 170, 80, 21).
QRect cell(Column c, int row) { return QRect(c.left, kRowTop + row * kRowPitch, c.width, kRowHeight); }

// A button in its own colour.
Button *colouredButton(QWidget *parent, const char *name, const char *caption, Colour colour, QRect where,
                       double points = 9) {
    Button *b = makeButton(parent, QLatin1String(name), QLatin1String(caption), {}, QLatin1String(caption), where);
    b->setFont(fontPoints(QStringLiteral("Arial"), points, true));
    // setListChanged later calls the same tint to turn Save red or green, so the button keeps its
    // style whenever its colour changes.
    SessionManagerWindow::tint(b, colour);
    return b;
}

ComboBox *choiceBox(QWidget *parent, const QStringList &entries, const QString &accessible) {
    auto *c = new ComboBox(parent);
    c->addItems(entries);
    // Index -1 shows an empty box; rowAt stores it as no choice, and lastRowComplete counts it as
    // missing.
    c->setCurrentIndex(-1);  // no choice yet
    c->setEditable(false);
    c->setFont(fontPoints(QStringLiteral("Arial"), 8));
    c->setMaxVisibleItems(18);
    c->setAccessibleName(accessible);
    return c;
}

}  // namespace

// The button reports the colour as its back colour, as the other controls do.
void SessionManagerWindow::tint(Button *b, Colour colour) {
    b->setProperty("backColor", colour);
    const QColor c = toQColor(colour);
    // The pressed and disabled shades come from the one colour, darker(120) and lighter(115). Each
    // call rebuilds the whole sheet, so a new tint replaces every state's shade.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #505050;"
                                    " border-radius: 3px; }"
                                    "QPushButton:pressed { background-color: %2; }"
                                    "QPushButton:disabled { color: #808080; background-color: %3; }"
                                    "QPushButton:focus { border: 2px solid #202020; }")
                         .arg(c.name(), c.darker(120).name(), c.lighter(115).name()));
}

// The window keeps the context's members and the links; it builds its controls from them before
// wiring any handler.
SessionManagerWindow::SessionManagerWindow(const SessionManagerContext &context, SessionManagerLinks links)
    : Form(QStringLiteral("Form19"), nullptr,
           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
               Qt::CustomizeWindowHint),
      settings_(context.settings),
      session_(context.session),
      progress_(context.progress),
      shell_(context.shell),
      dir_(context.dir),
      game90_(context.game90),
      game75_(context.game75),
      links_(std::move(links)) {
    setWindowTitle(QStringLiteral("Session Manager"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kWindowBack));
    setPalette(pal);
    setFont(fontPoints(QStringLiteral("Arial"), 8));
    // The controls must exist before connectHandlers and connectSession, because each connect
    // needs a built widget.
    buildButtons();
    buildOptions();
    buildHeaders();
    buildRows();
    connectHandlers();
    connectSession();
    // The width is fixed before fitHeight, which keeps twipsWidth() and sets only the height for
    // the rows in use.
    setFixedWidth(twipsToPixels(kWidthTwips));
    fitHeight();
    // The window starts centred on the primary screen; offBoardScreen later moves it below that
    // screen, and comeBack returns it.
    centreOn(services().screens->primary());
}

SessionManagerWindow::~SessionManagerWindow() = default;

void SessionManagerWindow::buildButtons() {
    addButton_ = colouredButton(this, "Command5", "Add", rgbHex(0x80FF80), QRect(6, 6, 58, 28));
    removeButton_ = colouredButton(this, "Command4", "Remove", rgbHex(0xFF8080), QRect(68, 6, 66, 28));
    saveButton_ = colouredButton(this, "Command3", "Save", rgbHex(0x80FF80), QRect(138, 6, 58, 28));
    cloneButton_ = colouredButton(this, "Command6", "Clone", rgbHex(0x80FFFF), QRect(200, 6, 58, 28));
    resetButton_ = colouredButton(this, "Command8", "Reset", rgbHex(0xFF8080), QRect(270, 6, 62, 28));
    verifiedButton_ = colouredButton(this, "Command7", "Verified", rgbHex(0xFFC080), QRect(336, 6, 74, 28));
    // Start is 66 pixels high, so it reaches down past the options row to y = 72, with a 16-point
    // caption.
    startButton_ = colouredButton(this, "Command2", "Start", rgbHex(0xFFC080), QRect(416, 6, 106, 66), 16);
}

void SessionManagerWindow::buildOptions() {
    // The checks start unchecked; showOptions sets them from progress_ once openManager runs.
    autoStartCheck_ = makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Auto Start"), QRect(8, 44, 92, 22));
    countDownCheck_ = makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Count Down"), QRect(104, 44, 100, 22));
    for (CheckBox *c : {autoStartCheck_, countDownCheck_}) c->setFont(fontPoints(QStringLiteral("Arial"), 9, true));

    countDownFrame_ = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Count Down Timer"),
                                QRect(212, 36, 198, 40), kWindowBack);
    countDownFrame_->setFont(fontPoints(QStringLiteral("Arial"), 8, true));
    // The seconds box is a child of the frame, so its geometry is relative to the frame and not to
    // the window.
    secondsBox_ = new TextBox(countDownFrame_, QStringLiteral("Text2"));
    secondsBox_->setGeometry(12, 14, 30, 22);
    // At most two characters can be typed; secondsChanged repairs anything else and passes the
    // seconds on.
    secondsBox_->setMaxLength(2);
    secondsBox_->setAlignment(Qt::AlignCenter);
    secondsBox_->setFont(fontPoints(QStringLiteral("Arial"), 10, true));
    // openManager replaces this 5 with the countdown seconds from the settings each time it opens
    // the window.
    secondsBox_->setText(QStringLiteral("5"));
    secondsBox_->setAccessibleName(QStringLiteral("Count down seconds"));
    secondsCaption_ = makeLabel(countDownFrame_, QStringLiteral("Label3"), QRect(48, 14, 80, 22),
                                QStringLiteral("Seconds"), {.points = 9, .bold = true});
}

void SessionManagerWindow::buildHeaders() {
    // Label1(0) to (6): the five choices, "Game" over the row numbers, and
    // the reset, as the design numbers them.
    const QString captions[] = {QStringLiteral("Game type"),  QStringLiteral("Full screen"),
                                QStringLiteral("Voice on"),   QStringLiteral("Win pattern"),
                                QStringLiteral("Call speed"), QStringLiteral("Game"),
                                QStringLiteral("Reset")};
    // where[] pairs with captions[] by index. The sixth header, "Game", sits over the row numbers,
    // and "Reset" takes the last choice column.
    const Column where[] = {kChoiceColumns[0], kChoiceColumns[1], kChoiceColumns[2], kChoiceColumns[3],
                            kChoiceColumns[4], kNumberColumn,     kChoiceColumns[5]};
    headers_.create(QStringLiteral("Label1"), 0, 6, [&](int i) {
        // Headers sit 24 pixels above the first row and are 20 high: from y = 80 to 100, four
        // pixels clear of the rows.
        Label *l = makeLabel(this, {}, QRect(where[i].left, kRowTop - 24, where[i].width, 20), captions[i],
                             {.points = 8, .bold = true, .back = kHeaderBack, .align = Qt::AlignCenter});
        l->setAccessibleName(captions[i]);
        return l;
    });
}

void SessionManagerWindow::buildRows() {
    rowLabels_.create(QStringLiteral("Label2"), 0, kMaxSessionRows - 1, [this](int r) {
        Label *l = makeLabel(this, {}, cell(kNumberColumn, r), QStringLiteral("No.%1").arg(r + 1),
                             {.points = 8, .bold = true, .back = kSysButtonFace, .align = Qt::AlignCenter});
        l->setBorder(true);
        l->setAccessibleName(QStringLiteral("Game %1").arg(r + 1));
        return l;
    });
    const QString names[kSessionColumns] = {QStringLiteral("Game type"),  QStringLiteral("Full screen"),
                                            QStringLiteral("Voice on"),   QStringLiteral("Win pattern"),
                                            QStringLiteral("Call speed"), QStringLiteral("Reset")};
    // One array holds the five choices of every row at index 5r + c, and combo() reverses this;
    // reset boxes have their own array. Example: index 17 is row 3, column 2, labelled "Voice on
    // 4".
    choices_.create(QStringLiteral("Combo1"), 0, 5 * kMaxSessionRows - 1, [&](int i) {
        const int r = i / 5, c = i % 5;
        ComboBox *box =
            choiceBox(this, sessionChoices(SessionColumn(c)), QStringLiteral("%1 %2").arg(names[c]).arg(r + 1));
        box->setGeometry(cell(kChoiceColumns[c], r));
        return box;
    });
    patterns_.create(QStringLiteral("Text1"), 0, kMaxSessionRows - 1, [this](int r) {
        auto *t = new TextBox(this);
        // The pattern box and the Select button share the win pattern combo's cell. layoutRow
        // shows the combo for a 90-ball row and the box for a 75-ball row; gameTypeChosen shows
        // Select.
        t->setGeometry(cell(kChoiceColumns[int(SessionColumn::WinPattern)], r));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(fontPoints(QStringLiteral("Arial"), 8));
        // Each box starts with the default pattern, which save also restores on a 75-ball row left
        // without a pick.
        t->setText(kDefaultSessionPattern);
        t->setAccessibleName(QStringLiteral("Pattern %1").arg(r + 1));
        return t;
    });
    selects_.create(QStringLiteral("Command1"), 0, kMaxSessionRows - 1, [this](int r) {
        Button *b = makeButton(this, {}, QStringLiteral("Select"), {}, QStringLiteral("Select the pattern"),
                               cell(kChoiceColumns[int(SessionColumn::WinPattern)], r));
        b->setFont(fontPoints(QStringLiteral("Arial"), 8, true));
        b->setAccessibleName(QStringLiteral("Select the pattern of game %1").arg(r + 1));
        return b;
    });
    resets_.create(QStringLiteral("Combo2"), 0, kMaxSessionRows - 1, [&](int r) {
        ComboBox *box = choiceBox(this, sessionChoices(SessionColumn::Reset), QStringLiteral("Reset %1").arg(r + 1));
        box->setGeometry(cell(kChoiceColumns[int(SessionColumn::Reset)], r));
        return box;
    });
    // layoutRow hides every row past lastRow_ and every Select button not needed, so only the rows
    // in use show at first.
    for (int r = 0; r < kMaxSessionRows; ++r) layoutRow(r);
}

void SessionManagerWindow::connectHandlers() {
    for (int r = 0; r < kMaxSessionRows; ++r) {
        // Only the game type handler takes the row, because that choice changes which controls the
        // row shows; every other choice just marks the list changed.
        connect(combo(r, SessionColumn::GameType), &ComboBox::clickEvent, this, [this, r] { gameTypeChosen(r); });
        for (SessionColumn c : {SessionColumn::FullScreen, SessionColumn::Voice, SessionColumn::WinPattern,
                                SessionColumn::CallSpeed, SessionColumn::Reset})
            connect(combo(r, c), &ComboBox::clickEvent, this, [this] { setListChanged(true); });
        // r is captured by value, so each Select button opens the picker for its own row.
        connect(selects_[r], &QPushButton::clicked, this, [this, r] { selectPattern(r); });
    }
    connect(addButton_, &QPushButton::clicked, this, [this] { addRow(); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { removeRow(); });
    connect(cloneButton_, &QPushButton::clicked, this, [this] { cloneRow(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    connect(startButton_, &QPushButton::clicked, this, [this] { start(); });
    connect(verifiedButton_, &QPushButton::clicked, this, [this] { verify(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { resetSession(); });
    connect(autoStartCheck_, &CheckBox::clickEvent, this, [this] {
        // The value goes to progress_, and showOptions then reads it back, so the boxes show what
        // progress_ kept and Count Down is enabled only while progress_ allows it.
        progress_.setAutoStart(autoStartCheck_->value() == 1);
        showOptions();
    });
    connect(countDownCheck_, &CheckBox::clickEvent, this, [this] {
        progress_.setCountDown(countDownCheck_->value() == 1);
        showOptions();
    });
    // secondsChanged may rewrite the text, which raises change again with the repaired text.
    connect(secondsBox_, &TextBox::change, this, [this] { secondsChanged(); });
}

// What the games, boards and checks ask of the programme while it runs.
void SessionManagerWindow::connectSession() {
    // A verified win, a verify request and a start request lead to the same verify() and start()
    // as the buttons, so the programme moves on the same way whoever asks.
    connect(&session_, &Session::winVerified, this, [this] { verify(); });
    connect(&session_, &Session::checkClosed, this, [this] {
        // When a check closes, the next game starts by itself only while a session runs and Auto
        // Start is on; otherwise the operator presses Start.
        if (progress_.running() && progress_.autoStart()) start();
    });
    connect(&session_, &Session::verifyAsked, this, [this] { verify(); });
    connect(&session_, &Session::startAsked, this, [this] { start(); });
    // The caller passes its game and whether its board is showing, which gameResetByCaller hands
    // on to progress_.gameReset.
    connect(&session_, &Session::gameResetAsked, this,
            [this](Game game, bool boardShowing) { gameResetByCaller(game, boardShowing); });
}

}  // namespace tallyhall

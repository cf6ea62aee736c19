// The Settings window: its controls and the settings they start from.
#include "options/settings_window.h"

#include <QPainter>

#include "art/artwork.h"
#include "options/settings_rules.h"
#include "platform/builders.h"

namespace tallyhall {

using namespace platform;

namespace {

// Back colour shared by the four white frames: font type, board font colour, main backdrop and
// game counter.
const Colour kWhite = rgbHex(0xFFFFFF);
// The 9-point style used by the dot-matrix row labels, the scroll speed labels and the game
// counter labels.
const TextStyle kPlain{.points = 9};

// The caption also serves as the accessible name; the N Counter log options override it
// afterwards, because "Yes" and "No" alone say nothing.
OptionButton *makeOption(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry) {
    auto *o = new OptionButton(parent, name);
    o->setText(caption);
    o->setGeometry(geometry);
    o->setAccessibleName(caption);
    return o;
}

// The caption and the accessible name are kept apart because several buttons share a caption such
// as "Change", which only the accessible name tells apart.
Button *makeTextButton(QWidget *parent, const QString &name, const QString &caption, const QString &accessible,
                       const QRect &geometry) {
    auto *b = new Button(parent, name);
    b->setText(caption);
    b->setGeometry(geometry);
    b->setAccessibleName(accessible);
    return b;
}

// A read-only box also leaves the focus chain, so Tab skips the colour samples, the font sample
// and the room counts, which only display values.
TextBox *makeBox(QWidget *parent, const QString &name, const QString &accessible, const QRect &geometry,
                 bool readOnly = false) {
    auto *t = new TextBox(parent, name);
    t->setGeometry(geometry);
    t->setAccessibleName(accessible);
    t->setReadOnly(readOnly);
    if (readOnly) t->setFocusPolicy(Qt::NoFocus);
    return t;
}

}  // namespace

// Order matters: the frames create every control, the handlers and box signals are connected next,
// and loadFromState runs last. The texts it sets therefore pass through the change handlers, which
// fit the dot lines and fill their room boxes, and the clicks it replays reach controls that
// already exist.
SettingsWindow::SettingsWindow(const SettingsWindowContext &context)
    : Form(QStringLiteral("Form16"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      settings_(context.settings),
      shell_(context.shell),
      backdropPicture_(context.backdropPicture),
      nCounterLog_(context.nCounterLog),
      fontSampleSize_(context.fontSampleSize),
      fontSamplePoints_(context.fontSamplePoints) {
    setWindowTitle(QStringLiteral("Settings"));
    // The size is fixed from the design's twip measurements; every frame below is placed in pixels
    // inside it.
    setFixedSize(twipsToPixels(8955), twipsToPixels(7080));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(fontPoints(QStringLiteral("Arial"), 9));
    buildFlashBoardFrame();
    buildBackdropFrame();
    buildDotMatrixFrame();
    buildVoiceAndBallFrames();
    buildCounterFrame();
    buildLogFrame();
    connectHandlers();
    connectBoxes();
    loadFromState();
}

void SettingsWindow::buildFlashBoardFrame() {
    // One cream colour serves the outer flash board frame and both frames nested in it, whose
    // rectangles are relative to the outer frame.
    const Colour cream = rgbHex(0xFFFFC0);
    Frame *board = makeFrame(this, {}, QStringLiteral("Full Screen Flash Board"), QRect(6, 4, 288, 96), cream);
    Frame *look = makeFrame(board, {}, QStringLiteral("Flash Board"), QRect(8, 20, 106, 68), cream);
    opaqueOption_ = makeOption(look, QStringLiteral("Option3"), QStringLiteral("Opaque"), QRect(8, 18, 94, 22));
    transparentOption_ =
        makeOption(look, QStringLiteral("Option4"), QStringLiteral("Transparent"), QRect(8, 40, 94, 22));
    Frame *back = makeFrame(board, {}, QStringLiteral("Flash Board Back Colour"), QRect(120, 20, 160, 68), cream);
    cellColourButton_ = makeTextButton(back, QStringLiteral("Command1"), QStringLiteral("Change"),
                                       QStringLiteral("Change flash board back colour"), QRect(10, 26, 70, 28));
    // Read-only; its back colour is what shows the flash board colour.
    cellColourSample_ =
        makeBox(back, QStringLiteral("Text1"), QStringLiteral("Flash board back colour"), QRect(90, 27, 60, 26), true);

    Frame *font = makeFrame(this, {}, QStringLiteral("Font Type"), QRect(6, 104, 140, 118), kWhite);
    fontButton_ = makeTextButton(font, QStringLiteral("Command5"), QStringLiteral("Select Font"),
                                 QStringLiteral("Select font"), QRect(10, 20, 120, 28));
    // It starts in the same room (10, 54, 120, 58) that showFontSample later centres and shrinks
    // it within.
    fontSample_ = makeBox(font, QStringLiteral("Text10"), QStringLiteral("Font sample"), QRect(10, 54, 120, 58), true);
    fontSample_->setAlignment(Qt::AlignCenter);
    fontSample_->setText(QStringLiteral("36"));

    Frame *colour = makeFrame(this, {}, QStringLiteral("Board Font Colour"), QRect(154, 104, 140, 118), kWhite);
    fontColourButton_ = makeTextButton(colour, QStringLiteral("Command2"), QStringLiteral("Change"),
                                       QStringLiteral("Change board font colour"), QRect(10, 20, 120, 28));
    fontColourSample_ =
        makeBox(colour, QStringLiteral("Text2"), QStringLiteral("Board font colour"), QRect(10, 56, 120, 28), true);
    // Disabled as well as read-only; it shows the board font colour only through its back colour.
    fontColourSample_->setEnabled(false);
}

void SettingsWindow::buildBackdropFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral(" Main Backdrop"), QRect(6, 226, 288, 242), kWhite);
    // The bold heading covers the two second-screen boxes beneath it.
    makeLabel(f, QStringLiteral("Label11"), QRect(10, 16, 268, 18), QStringLiteral("Restart required!"),
              {.points = 9, .bold = true});
    boardSecondScreenCheck_ = makeCheck(f, QStringLiteral("Check6"),
                                        QStringLiteral("Send Flashboard to second screen."), QRect(10, 34, 268, 22));
    checkSecondScreenCheck_ = makeCheck(f, QStringLiteral("Check7"), QStringLiteral("Send Win Check to second screen"),
                                        QRect(10, 56, 268, 22));
    backdropActiveCheck_ = makeCheck(f, QStringLiteral("Check5"), QStringLiteral("Active"), QRect(10, 82, 120, 22));
    pictureButton_ = makeTextButton(f, QStringLiteral("Command4"), QStringLiteral("Picture"),
                                    QStringLiteral("Choose backdrop picture"), QRect(190, 79, 88, 28));
    // The two previews share one rectangle; backdropActiveClicked shows one and hides the other,
    // depending on whether the backdrop is active.
    backdropPreview_ = new Picture(f, QStringLiteral("Image1"));
    backdropPreview_->setGeometry(10, 112, 268, 120);
    backdropPreview_->setAccessibleName(QStringLiteral("Backdrop picture"));
    plainPreview_ = new Picture(f, QStringLiteral("Image2"));
    plainPreview_->setGeometry(backdropPreview_->geometry());
    // The plain preview paints the caller background instead of holding a picture, so it needs no
    // file.
    plainPreview_->setPainter([](QPainter &p, const QRectF &r) { art::paintCallerBackground(p, r); });
    plainPreview_->setAccessibleName(QStringLiteral("No backdrop picture"));
    plainPreview_->hide();
    // The label sits inside the preview area, from y 160 to y 184 within 112 to 232.
    Label *restart = makeLabel(f, QStringLiteral("Label8"), QRect(10, 160, 268, 24), QStringLiteral("Restart required"),
                               {.points = 12, .bold = true, .fore = rgbHex(0xFF0000), .align = Qt::AlignCenter});
    // Raising it keeps the warning above whichever preview is showing, since both previews were
    // created before it.
    restart->raise();
}

void SettingsWindow::buildDotMatrixFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral("Dot Matrix"), QRect(302, 4, 289, 152), rgbHex(0xFFE0C0));
    makeLabel(f, QStringLiteral("Label6"), QRect(242, 16, 42, 16), QStringLiteral("Active"),
              {.points = 8, .align = Qt::AlignCenter});
    // Each row lists the design object names, in order, for its label, text box, room box and
    // active check.
    const QString names[3][4] = {{"Label1", "Text3", "Text4", "Check1"},
                                 {"Label2", "Text5", "Text6", "Check2"},
                                 {"Label3", "Text7", "Text8", "Check3"}};
    for (size_t i = 0; i < 3; ++i) {
        const int y = 34 + int(i) * 26;
        const QString line = QStringLiteral("Text %1").arg(i + 1);
        makeLabel(f, names[i][0], QRect(8, y + 2, 42, 20), line, kPlain);
        dotTextBoxes_[i] =
            makeBox(f, names[i][1], QStringLiteral("Dot matrix text %1").arg(i + 1), QRect(50, y, 146, 24));
        // This is only the starting cap; dotTextChanged replaces it with the length that fits the
        // room.
        dotTextBoxes_[i]->setMaxLength(options::kDotLineMaxLength);
        dotRoomBoxes_[i] =
            makeBox(f, names[i][2], QStringLiteral("Room left on line %1").arg(i + 1), QRect(200, y, 40, 24), true);
        // Every room box starts at the full 410 until its line is fitted.
        dotRoomBoxes_[i]->setText(QString::number(options::kDotLineRoomPx));
        // The check has no caption; the centred "Active" label above the column heads it, and the
        // accessible name is set next.
        dotLineChecks_[i] = makeCheck(f, names[i][3], {}, QRect(256, y + 2, 22, 20));
        dotLineChecks_[i]->setAccessibleName(QStringLiteral("Line %1 active").arg(i + 1));
    }
    makeLabel(f, QStringLiteral("Label5"), QRect(8, 118, 80, 22), QStringLiteral("Scroll Speed"), kPlain);
    scrollSpeedBox_ = makeBox(f, QStringLiteral("Text9"), QStringLiteral("Scroll speed"), QRect(88, 116, 44, 24));
    makeLabel(f, QStringLiteral("Label7"), QRect(138, 118, 146, 22), QStringLiteral("1 = Fast and 99 = Slow"), kPlain);

    // Label4 stays out of sight: it only measures a line in the window's
    // own small font.
    measureLabel_ = makeLabel(this, QStringLiteral("Label4"), QRect(-2000, -100, 10, 10), {},
                              {.family = QStringLiteral("Arial"), .points = 8.25});
    measureLabel_->hide();
}

void SettingsWindow::buildVoiceAndBallFrames() {
    // The voice and ball frames sit side by side under the dot matrix frame.
    Frame *voice = makeFrame(this, {}, QStringLiteral("Voice Gender"), QRect(302, 162, 140, 72), rgbHex(0xC0C0C0));
    maleOption_ = makeOption(voice, QStringLiteral("Option1"), QStringLiteral("Male"), QRect(10, 20, 110, 22));
    femaleOption_ = makeOption(voice, QStringLiteral("Option2"), QStringLiteral("Female"), QRect(10, 44, 110, 22));
    Frame *balls = makeFrame(this, {}, QStringLiteral("Main Ball Set"), QRect(450, 162, 141, 72), rgbHex(0xFFC080));
    redBallsOption_ = makeOption(balls, QStringLiteral("Option5"), QStringLiteral("Red"), QRect(10, 20, 110, 22));
    blueBallsOption_ = makeOption(balls, QStringLiteral("Option6"), QStringLiteral("Blue"), QRect(10, 44, 110, 22));
    // Only the ball options carry the restart warning, as a tooltip.
    for (OptionButton *o : {redBallsOption_, blueBallsOption_}) o->setToolTip(QStringLiteral("Restart required"));
}

void SettingsWindow::buildCounterFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral("Game Counter"), QRect(302, 240, 289, 62), kWhite);
    makeLabel(f, QStringLiteral("Label10"), QRect(10, 28, 48, 20), QStringLiteral("Visible"), kPlain);
    counterVisibleCheck_ = makeCheck(f, QStringLiteral("Check4"), {}, QRect(60, 28, 22, 20));
    counterVisibleCheck_->setAccessibleName(QStringLiteral("Game counter visible"));
    makeLabel(f, QStringLiteral("Label9"), QRect(116, 28, 56, 20), QStringLiteral("Game #"), kPlain);
    gameNumberBox_ = makeBox(f, QStringLiteral("Text11"), QStringLiteral("Game number"), QRect(174, 25, 96, 26));
    // Six characters matches the largest game number, 999999, that the change handler accepts.
    gameNumberBox_->setMaxLength(6);
    // It holds "0" until loadFromState puts in the stored counter.
    gameNumberBox_->setText(QStringLiteral("0"));
}

void SettingsWindow::buildLogFrame() {
    Frame *f = makeFrame(this, {}, QStringLiteral("N Counter Number Log"), QRect(302, 308, 289, 96), rgbHex(0x80FF80));
    logOnOption_ = makeOption(f, QStringLiteral("Option7"), QStringLiteral("Yes"), QRect(10, 26, 80, 22));
    logOffOption_ = makeOption(f, QStringLiteral("Option8"), QStringLiteral("No"), QRect(10, 54, 80, 22));
    // These names replace the "Yes" and "No" captions that makeOption set.
    logOnOption_->setAccessibleName(QStringLiteral("Log N Counter numbers"));
    logOffOption_->setAccessibleName(QStringLiteral("Do not log N Counter numbers"));
    clearLogButton_ = makeTextButton(f, QStringLiteral("Command6"), QStringLiteral("Clear Log"),
                                     QStringLiteral("Clear log"), QRect(150, 22, 124, 28));
    viewLogButton_ = makeTextButton(f, QStringLiteral("Command7"), QStringLiteral("View  Log"),
                                    QStringLiteral("View log"), QRect(150, 56, 124, 28));
}

// Each option of a pair writes one fixed value to its setting: male 1 and female 0, red balls 1
// and blue balls 2, log on 1 and log off 0.
void SettingsWindow::connectHandlers() {
    connect(opaqueOption_, &OptionButton::clickEvent, this, [this] { opaqueClicked(true); });
    connect(transparentOption_, &OptionButton::clickEvent, this, [this] { opaqueClicked(false); });
    connect(cellColourButton_, &QPushButton::clicked, this, &SettingsWindow::chooseCellColour);
    connect(fontColourButton_, &QPushButton::clicked, this, &SettingsWindow::chooseFontColour);
    connect(fontButton_, &QPushButton::clicked, this, &SettingsWindow::chooseFont);
    connect(maleOption_, &OptionButton::clickEvent, this, [this] { settings_.setVoiceMale(1); });
    connect(femaleOption_, &OptionButton::clickEvent, this, [this] { settings_.setVoiceMale(0); });
    connect(redBallsOption_, &OptionButton::clickEvent, this, [this] { settings_.setBallSet(1); });
    connect(blueBallsOption_, &OptionButton::clickEvent, this, [this] { settings_.setBallSet(2); });
    connect(logOnOption_, &OptionButton::clickEvent, this, [this] { settings_.setNCounterLogOn(1); });
    connect(logOffOption_, &OptionButton::clickEvent, this, [this] { settings_.setNCounterLogOn(0); });
    connect(clearLogButton_, &QPushButton::clicked, this, &SettingsWindow::clearLog);
    connect(viewLogButton_, &QPushButton::clicked, this, &SettingsWindow::viewLog);
    connect(backdropActiveCheck_, &CheckBox::clickEvent, this, &SettingsWindow::backdropActiveClicked);
    connect(boardSecondScreenCheck_, &CheckBox::clickEvent, this, &SettingsWindow::boardSecondScreenClicked);
    connect(checkSecondScreenCheck_, &CheckBox::clickEvent, this, [this] {
        // setSecondScreens sets both flags together, so the flash board flag is read back from the
        // settings unchanged and only the win check flag takes the box's value.
        settings_.setSecondScreens(settings_->flashBoardToSecondScreen, i16(checkSecondScreenCheck_->value()));
    });
    connect(pictureButton_, &QPushButton::clicked, this, &SettingsWindow::choosePicture);
    connect(counterVisibleCheck_, &CheckBox::clickEvent, this,
            [this] { settings_.setGameCounterVisible(i16(counterVisibleCheck_->value())); });
    // A setting changed anywhere, including from this window, comes back through settingChanged to
    // update the matching controls.
    connect(&settings_, &Settings::changed, this, &SettingsWindow::settingChanged);
}

void SettingsWindow::connectBoxes() {
    for (size_t i = 0; i < 3; ++i) {
        // i is captured by value, so each row's handler reports its own line index.
        connect(dotTextBoxes_[i], &TextBox::change, this, [this, i] { dotTextChanged(int(i)); });
        connect(dotLineChecks_[i], &CheckBox::clickEvent, this,
                [this, i] { settings_.setDotLineActive(int(i), i16(dotLineChecks_[i]->value())); });
    }
    connect(scrollSpeedBox_, &TextBox::change, this, &SettingsWindow::scrollSpeedChanged);
    connect(gameNumberBox_, &TextBox::change, this, &SettingsWindow::gameNumberChanged);
}

// The window's opening: every control takes its setting, and the clicks
// that go with a value run as they would by hand.
void SettingsWindow::loadFromState() {
    // This snapshot is taken once. Lines below that read settings_ directly see any write that
    // happens after this point, such as the backdrop flag that the replayed click stores.
    const SettingsValues v = settings_.values();
    // Only a stored 1 checks the box; any other value leaves it unchecked.
    backdropActiveCheck_->setValue(v.backdropActive == 1 ? 1 : 0);
    backdropActiveClicked();  // its steps run whatever the box held before
    if (boardSecondScreenCheck_->value() == 0) checkSecondScreenCheck_->setEnabled(false);
    pictureButton_->setEnabled(v.backdropActive == 1);
    boardSecondScreenCheck_->setValue(settings_->flashBoardToSecondScreen == 1 ? 1 : 0);
    checkSecondScreenCheck_->setValue(settings_->winCheckToSecondScreen == 1 ? 1 : 0);
    // The sample is sized and given its font from the stored board font name before the colour and
    // options are set.
    showFontSample();
    // A stored colour that colourFromText cannot read shows as 0, which is black.
    fontColourSample_->setBackColor(colourFromText(v.boardFontColour).value_or(0));
    (v.voiceMale == 1 ? maleOption_ : femaleOption_)->setValue(1);
    (v.flashBoardOpaque == 1 ? opaqueOption_ : transparentOption_)->setValue(1);
    (v.ballSet == 2 ? blueBallsOption_ : redBallsOption_)->setValue(1);
    (v.nCounterLogOn == 1 ? logOnOption_ : logOffOption_)->setValue(1);
    // Each setText goes through dotTextChanged, which fits the line, stores the fitted text back
    // and fills that line's room box.
    for (size_t i = 0; i < 3; ++i) dotTextBoxes_[i]->setText(v.dotMatrixText[i]);
    // This sets the active checks and the scroll speed; a line's text is rewritten only where it
    // differs from the stored text.
    showDotMatrixSettings();
    // The picture is read again here only when the box ended up checked.
    if (backdropActiveCheck_->value() == 1) showBackdropPreview(backdropPicture_);
    // The counter text passes through gameNumberChanged, which repairs it and stores the number.
    gameNumberBox_->setText(QString::number(settings_->gameCounter));
    counterVisibleCheck_->setValue(settings_->gameCounterVisible == 1 ? 1 : 0);
}

// Raising and activating after show brings an already open window to the front with focus, as well
// as a new one.
void SettingsWindow::showAt(const QPoint &topLeft) {
    move(topLeft);
    show();
    raise();
    activateWindow();
}

}  // namespace tallyhall

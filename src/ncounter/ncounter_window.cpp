// The N Counter window.
#include "ncounter/ncounter_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "art/digit_wheels.h"
#include "art/ncounter_art.h"
#include "platform/builders.h"
#include "platform/input_gate.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;
using namespace ncounter;

namespace {

// The window's fixed size in pixels; the twips figure is the same size at 15 twips a pixel (612 ×
// 15 = 9180, 297 × 15 = 4455).
constexpr QSize kWindow(612, 297);  // 9180 x 4455 twips
// Six wheels of 86 px with 7 px between them span 6 × 86 + 5 × 7 = 551 px, the width of
// kDigitArea, so the units wheel ends on the area's right edge.
constexpr int kWheelWidth = 86, kWheelGap = 7;
const TextStyle kCaption{.points = 9, .bold = true, .fore = rgbHex(0xF4EEE4)};

// One digit wheel: what it shows is kept as the properties "digit" and
// "rolling", for whoever looks at the window's controls.
class WheelPicture final : public QWidget {
public:
    // The properties start at digit 0 and not rolling, the same as the default WheelFace in face_,
    // so a first showFace of all zeros returns early and repaints nothing.
    WheelPicture(QWidget *parent, const QString &name) : QWidget(parent) {
        setObjectName(name);
        setProperty("digit", 0);
        setProperty("rolling", false);
    }
    void showFace(WheelFace f) {
        // During a roll only one wheel's face changes from one step to the next, so the other five
        // return here and skip the property writes and the repaint.
        if (f == face_) return;
        face_ = f;
        setProperty("digit", f.digit);
        setProperty("rolling", f.rolling);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        art::paintDigitWheel(p, rect(), face_.rolling ? art::spinningPosition(face_.digit) : face_.digit);
    }

private:
    WheelFace face_;
};

TextBox *makeBox(QWidget *parent, const QString &name, const QString &accessible, int left) {
    auto *box = new TextBox(parent, name);
    // Text3, the Count box, is 104 px wide to line up with its caption Label4 and the lamp, both
    // 104 px at x 476; the two bound boxes are 110 px, like their captions.
    box->setGeometry(left, 211, name == QLatin1String("Text3") ? 104 : 110, 30);
    box->setFont(fontPoints(QStringLiteral("Arial"), 14, true));
    box->setAlignment(Qt::AlignCenter);
    box->setAccessibleName(accessible);
    return box;
}

Picture *makePicture(QWidget *parent, const QString &name, const QRect &where, art::CounterPicture what) {
    auto *pic = new Picture(parent, name);
    pic->setGeometry(where);
    // The lambda holds its own copy of the picture kind, so each Picture paints its own art into
    // whatever rect it is given.
    pic->setPainter([what](QPainter &p, const QRectF &r) { art::paintCounterPicture(p, r, what); });
    return pic;
}

}  // namespace

NCounterWindow::NCounterWindow(const Settings &settings, RandomSource &rng, Files files,
                               WindowLink<LargeCounterView> large)
    : Form(QStringLiteral("Form11"), nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      settings_(settings),
      counter_(rng),
      log_(std::move(files.log)),
      chime_(std::move(files.chime)),
      large_(std::move(large)) {
    // No border shows it, but the desktop's window list does.
    setWindowTitle(QStringLiteral("N Counter"));
    setFixedSize(kWindow);
    buildWheels();
    buildEntries();
    buildButtons();
    centreOn(services().screens->primary());
    // This must come after the three builds, because setToZero writes to every wheel and to the
    // Count box. rolling_ is still null here, so no roll is cancelled.
    setToZero();
}

void NCounterWindow::buildWheels() {
    // Picture6 shows the hundred-thousands ... Picture1 the units.
    for (int w = 0; w < kWheels; ++w) {
        // Wheels are named right to left: w 0, the leftmost (hundred-thousands), is Picture6, and
        // w 5, the units, is Picture1.
        auto *wheel = new WheelPicture(this, QStringLiteral("Picture%1").arg(kWheels - w));
        // Each wheel steps 93 px to the right of the one before; for example, w 2 starts at 29 + 2
        // × 93 = 215.
        wheel->setGeometry(kDigitArea.left() + w * (kWheelWidth + kWheelGap), kDigitArea.top(), kWheelWidth,
                           kDigitArea.height());
        wheel->setAccessibleName(QStringLiteral("Digit wheel %1").arg(w + 1));
        wheels_[size_t(w)] = wheel;
    }
}

void NCounterWindow::buildEntries() {
    makeLabel(this, QStringLiteral("Label1"), QRect(29, 193, 110, 17), QStringLiteral("1st number"), kCaption);
    makeLabel(this, QStringLiteral("Label3"), QRect(149, 193, 110, 17), QStringLiteral("2nd number"), kCaption);
    makeLabel(this, QStringLiteral("Label4"), QRect(476, 193, 104, 17), QStringLiteral("Count"), kCaption);
    firstBound_ = makeBox(this, QStringLiteral("Text1"), QStringLiteral("1st number"), 29);
    secondBound_ = makeBox(this, QStringLiteral("Text2"), QStringLiteral("2nd number"), 149);
    countBox_ = makeBox(this, QStringLiteral("Text3"), QStringLiteral("Count"), 476);
    for (TextBox *bound : {firstBound_, secondBound_}) {
        // Six characters, as many digits as the wheels can show.
        bound->setMaxLength(6);
        // With the window as their event filter, its eventFilter sees these boxes' focus-in
        // events.
        bound->installEventFilter(this);
    }
    countBox_->setReadOnly(true);
    // Only rollEnded and setToZero write the count. The box cannot be typed into, and tabbing
    // passes it by.
    countBox_->setFocusPolicy(Qt::NoFocus);
}

void NCounterWindow::buildButtons() {
    drawButton_ = makeButton(this, QStringLiteral("Command1"), {}, art::counterIcon(art::CounterPicture::Draw),
                             QStringLiteral("Draw a number"), QRect(276, 196, 100, 50));
    zeroButton_ = makeButton(this, QStringLiteral("Command2"), {}, art::counterIcon(art::CounterPicture::Zero),
                             QStringLiteral("Set the counter to zero"), QRect(386, 196, 80, 50));
    // Each icon is 10 px smaller than its button: 90 × 40 on Draw and 70 × 40 on Zero.
    for (Button *b : {drawButton_, zeroButton_}) b->setIconSize(b->size() - QSize(10, 10));
    connect(drawButton_, &QPushButton::clicked, this, &NCounterWindow::drawClicked);
    connect(zeroButton_, &QPushButton::clicked, this, &NCounterWindow::setToZero);

    goLargeCheck_ = makeCheck(this, QStringLiteral("Check1"), {}, QRect(29, 256, 20, 26));
    goLargeCheck_->setAccessibleName(QStringLiteral("Go Large"));
    Label *goLarge = makeLabel(this, QStringLiteral("Label2"), QRect(50, 256, 100, 26), QStringLiteral("Go Large"),
                               {.points = 10, .bold = true, .fore = rgbHex(0xF4EEE4)});
    // The words tick the box too, as a person expects of a box's caption.
    connect(goLarge, &Label::clicked, goLargeCheck_, &QCheckBox::click);

    closePicture_ = makePicture(this, QStringLiteral("Picture7"), QRect(587, 5, 19, 19), art::CounterPicture::Close);
    closePicture_->setAccessibleName(QStringLiteral("Close"));
    closePicture_->setToolTip(QStringLiteral("Close"));
    connect(closePicture_, &Picture::clicked, this, &NCounterWindow::closeClicked);

    const QRect lamp(476, 253, 104, 26);
    lampOn_ = makePicture(this, QStringLiteral("Picture8"), lamp, art::CounterPicture::LampOn);
    lampDim_ = makePicture(this, QStringLiteral("Picture9"), lamp, art::CounterPicture::LampDim);
    for (Picture *p : {lampOn_, lampDim_}) {
        p->setAccessibleName(QStringLiteral("Logged"));
        // Both lamp pictures share one rect and start hidden; showLogged shows at most one of them
        // at a time.
        p->hide();
    }
}

// ---- The draw

void NCounterWindow::drawClicked() {
    // The counter gets the raw text of both boxes; it decides whether the draw is refused, is
    // busy, resets the count or goes ahead.
    const DrawResult r = counter_.draw(firstBound_->text(), secondBound_->text());
    switch (r.outcome) {
    case DrawResult::Outcome::Busy: break;  // the roll on the wheels goes on
    case DrawResult::Outcome::Refused: refused(r); break;
    case DrawResult::Outcome::SetToZero: setToZero(); break;
    case DrawResult::Outcome::Drawn: roll(r); break;
    }
}

void NCounterWindow::refused(const DrawResult &r) {
    services().dialogs->message(this, r.notice, Buttons::Ok);
    (r.emptyBox == BoundBox::First ? firstBound_ : secondBound_)->clear();
}

// While the wheels roll the window takes nothing else: what the operator
// does meanwhile follows the roll, except another draw, which the counter
// refuses while it is busy.
Gate NCounterWindow::duringRoll(QObject *receiver) const { return receiver == drawButton_ ? Gate::Pass : Gate::Hold; }

void NCounterWindow::roll(const DrawResult &r) {
    auto *seq = new Sequence(this);
    for (const RollStep &step : rollSteps(r.number)) {
        // Steps with no delay are queued with no wait: the opening all-zero step and each wheel's
        // first frame.
        if (step.delayMs > 0) seq->wait(step.delayMs);
        // The step's six faces and its chime flag are copied into the lambda, so the steps it came
        // from can go when roll returns.
        seq->then([this, faces = step.wheels, chime = step.chime] {
            showFaces(faces);
            if (chime) services().sound->play(chime_);
        });
    }
    // While the sequence runs, input for any receiver other than the Draw button is held; a Draw
    // click still reaches drawClicked, and the counter answers Busy.
    seq->gateInput(std::make_unique<InputGate>(this, [this](QObject *o, const QEvent *) { return duringRoll(o); }));
    // Being a QPointer, rolling_ reads null once the sequence is gone, so setToZero cancels only a
    // roll that still exists.
    rolling_ = seq;
    // rollEnded gets its own copy of the result and runs once the steps have played.
    seq->start([this, r] { rollEnded(r); });
}

void NCounterWindow::rollEnded(const DrawResult &r) {
    // The counter is told the roll is over before anything else here.
    counter_.rollFinished();
    countBox_->setText(QString::number(r.count));
    // repaint draws the new count at once, before the log write and the capture below.
    countBox_->repaint();
    if (logWanted(settings_->nCounterLogOn)) writeLog(r);
    if (!goLargeCheck_->isChecked()) return;
    // The capture takes only kDigitArea of this window, with every wheel at rest. If large_.get()
    // gives null, nothing is shown.
    if (LargeCounterView *view = large_.get()) view->showDigits(services().capture->captureWindow(this, kDigitArea));
}

void NCounterWindow::writeLog(const DrawResult &r) {
    // The log record takes the count, the number, both bound boxes' text as it stands now, and the
    // time the roll ended.
    const LogWrite written =
        log_.append({r.count, r.number, firstBound_->text(), secondBound_->text(), QDateTime::currentDateTime()});
    // A failed write is reported and returns before showLogged, so the lamp blinks only for draws
    // that reached the log.
    if (!written.ok) {
        services().dialogs->message(
            this, QStringLiteral("This draw could not be written to the N Counter log.\r\n") + written.error,
            Buttons::Ok);
        return;
    }
    showLogged();
}

// The lamp blinks for a draw that went into the log; a new one starts it
// again.
void NCounterWindow::showLogged() {
    // The earlier blink is cancelled and both pictures hidden, so a new draw starts the lamp from
    // hidden and two sequences never drive it at once.
    if (blinking_) blinking_->cancel();
    lampOn_->hide();
    lampDim_->hide();
    auto *seq = new Sequence(this);
    // There are six steps 200 ms apart; the last one shows Hidden, so both setVisible calls below
    // get false.
    for (const IndicatorStep &step : loggedIndicatorSteps()) {
        seq->wait(step.delayMs);
        seq->then([this, shows = step.shows] {
            lampOn_->setVisible(shows == Indicator::First);
            lampDim_->setVisible(shows == Indicator::Second);
        });
    }
    blinking_ = seq;
    seq->start();
}

void NCounterWindow::showFaces(const std::array<WheelFace, kWheels> &faces) {
    // The cast holds because buildWheels puts a WheelPicture in every slot of wheels_.
    for (int w = 0; w < kWheels; ++w) static_cast<WheelPicture *>(wheels_[size_t(w)])->showFace(faces[size_t(w)]);
}

void NCounterWindow::setToZero() {
    // A roll still playing is cancelled first, then the counter, the wheels and the Count box are
    // reset.
    if (rolling_) rolling_->cancel();
    counter_.setToZero();
    // {} gives six default faces: each at digit 0, at rest.
    showFaces({});
    countBox_->setText(QStringLiteral("0"));
}

void NCounterWindow::closeClicked() {
    // Closing only hides the window; it is left empty and at zero for its next showing.
    hide();
    firstBound_->clear();
    secondBound_->clear();
    countBox_->clear();
    setToZero();
    // The large view is hidden only if it has been loaded.
    if (LargeCounterView *view = large_.ifLoaded()) view->hideView();
}

// ---- Window events

// Clicking or tabbing into a bound box starts the count afresh; the focus
// coming back with the window (after a message, or from another window)
// does not.
bool NCounterWindow::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::FocusIn && (o == firstBound_ || o == secondBound_)) {
        switch (static_cast<QFocusEvent *>(e)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        // For example, after a draw of 42, clicking into Text1 sets the wheels and the count back
        // to 0. Focus from the window being activated, or from a popup, falls to default and keeps
        // them.
        case Qt::ShortcutFocusReason: setToZero(); break;
        default: break;
        }
    }
    // The event always goes on to Form, so the boxes still take focus as usual.
    return Form::eventFilter(o, e);
}

void NCounterWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The panel is painted behind the child widgets, framing kDigitArea, where the wheels sit.
    art::paintCounterPanel(p, rect(), kDigitArea);
}

void NCounterWindow::mousePressEvent(QMouseEvent *e) {
    // Only a left press starts a drag; a press of any other button ends one.
    dragging_ = e->button() == Qt::LeftButton;
    // grab_ is the pointer's offset from the window's corner. For example, with the window at
    // (100,100), a press at (130,110) gives (30,10), and moving the pointer to (200,150) puts the
    // window at (170,140).
    if (dragging_) grab_ = e->globalPosition().toPoint() - pos();
}

void NCounterWindow::mouseMoveEvent(QMouseEvent *e) {
    if (dragging_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - grab_);
}

void NCounterWindow::closeEvent(QCloseEvent *e) {
    // Closed from the desktop (Alt+F4) it goes as its close picture sends
    // it; the program closing it for good only lets it go.
    if (e->spontaneous()) {
        // Ignoring the event keeps the window alive; closeClicked hides it and resets it, as the
        // close picture does.
        e->ignore();
        closeClicked();
        return;
    }
    // A close the program sends itself goes on to Form as usual.
    Form::closeEvent(e);
}

}  // namespace tallyhall

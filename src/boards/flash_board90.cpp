// Form3: the players' full-screen 90-ball flash board.
#include "boards/flash_board90.h"

#include <QPaintEvent>
#include <QPainter>

#include "art/artwork.h"
#include "core/application.h"
#include "options/settings_window.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {
constexpr Colour kUnlit = rgbHex(0x404040);
}

Form3::Form3(Application &app)
    : Form(QStringLiteral("Form3"), nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), app_(app) {
    setWindowTitle(QStringLiteral("Full Screen"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto &s = app_.state();

    // Which screen the board fills: the second monitor when asked for and
    // the backdrop is not in use, else the primary one.
    Screens *screens = services().screens;
    screen_ = screens->primary();
    if (s.backdropActive == 0 && app_.form16()->Check6->value() == 1) {
        if (auto second = screens->second()) {
            screen_ = *second;
            s.flashBoardOnSecondScreen = true;
        }
    }
    setGeometry(screen_);
    const int W = screen_.width(), H = screen_.height();
    s.screenHeightPx = std::int16_t(H);
    s.screenWidthPx = std::int16_t(W);
    layout_ = flashLayout90(W, H);

    Image1 = new Picture(this, QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, W, H);
    Image1->hide();   // the board paints the same picture itself, once per size

    Label7.create(QStringLiteral("Label7"), 0, 90, [this](int k) {
        auto *c = new Label(this);
        c->setGeometry(layout_.cells[size_t(k)]);
        c->setBorder(true);
        c->setBorderColour(QColor(0x5A, 0x5A, 0x70));
        c->setAlignment(Qt::AlignCenter);
        c->setForeColor(kUnlit);
        c->setBackStyle(0);
        c->setFont(fontPoints(QStringLiteral("Arial Narrow"), layout_.cellPoints, true));
        if (k > 0) c->setText(QString::number(k));
        c->setAccessibleName(QStringLiteral("Number %1").arg(k));
        c->setVisible(k > 0);
        return c;
    });

    auto label = [this](const QString &name, QRect geometry, Colour fore, const QString &family, double points,
                        bool bold) {
        auto *l = new Label(this, name);
        l->setGeometry(geometry);
        l->setForeColor(fore);
        l->setBackStyle(0);
        l->setFont(fontPoints(family, points, bold));
        return l;
    };
    const QString arial = QStringLiteral("Arial");
    Label1 = label(QStringLiteral("Label1"), layout_.number, rgbHex(0x00FFFF), arial, layout_.numberPoints, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAccessibleName(QStringLiteral("Latest number"));
    Label5 = label(QStringLiteral("Label5"), layout_.callName, rgbHex(0x00FFFF), arial, layout_.callNamePoints, false);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5->setWordWrap(true);
    Label5->setText(Form1::idleCaption());
    Label3 = label(QStringLiteral("Label3"), layout_.countCaption, rgbHex(0x00C000), arial, 12, true);
    Label3->setText(QStringLiteral("Numbers Called"));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2 = label(QStringLiteral("Label2"), layout_.count, rgbHex(0x00C000), arial, 26, true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setText(QStringLiteral("0"));

    Label4 = label(QStringLiteral("Label4"), layout_.instructions, rgbHex(0xFFFFFF), arial, 14, false);
    Label4->setText(QStringLiteral(" Press Enter key for next number or E to quit, R to reset and Space bar to check a win"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setShrinkToFit(true);
    Label4->hide();
    Label6 = label(QStringLiteral("Label6"), layout_.instructions, rgbHex(0xFFFFFF), arial, 14, false);
    Label6->setText(QStringLiteral("Press E to quit, P to pause, S to start, R to reset and Space bar to check a win"));
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setShrinkToFit(true);
    Label6->hide();

    Image3 = new Picture(this, QStringLiteral("Image3"));
    Image3->setGeometry(layout_.card);
    Image3->setPainter([](QPainter &p, const QRectF &r) { art::paintTicket(p, r); });
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setAccessibleName(QStringLiteral("Win stage card"));
    connect(Image3, &Picture::clicked, this, [this] {
        auto &st = app_.state();
        st.winStage90 = std::int16_t(st.winStage90 % 3 + 1);
    });
    Line1 = new Line(this, QStringLiteral("Line1"));
    Line2 = new Line(this, QStringLiteral("Line2"));
    Line3 = new Line(this, QStringLiteral("Line3"));
    for (int i = 0; i < 3; ++i) {
        Line *l = i == 0 ? Line1 : i == 1 ? Line2 : Line3;
        l->setColour(rgbHex(0xFF8080));
        l->setPenWidth(3);
        l->setLine(layout_.lines[size_t(i)].p1(), layout_.lines[size_t(i)].p2());
        l->hide();
    }
    Label8 = label(QStringLiteral("Label8"), layout_.stageText, rgbHex(0xFFE9A8), arial, 12, true);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12 = label(QStringLiteral("Label12"), layout_.cardHint, rgbHex(0xE0E0E0), arial, 9, false);
    Label12->setText(QStringLiteral("Click card to change game"));
    Label12->setAlignment(Qt::AlignCenter);

    Label11 = label(QStringLiteral("Label11"), layout_.paused, rgbHex(0xFFC080), QStringLiteral("Arial Narrow"), 48, true);
    Label11->setText(QStringLiteral("Game Paused"));
    Label11->hide();

    const CounterFrame counter = makeCounterFrame(this, QStringLiteral("Frame2"), QStringLiteral("Label9"),
                                                  QStringLiteral("Label10"));
    Frame2 = counter.frame;
    Label9 = counter.hash;
    Label10 = counter.number;
    Frame2->move(20, H - Frame2->height() - 110);

    Frame1 = new Frame(this, QStringLiteral("Frame1"));
    Frame1->setText(QStringLiteral("Game No"));
    Frame1->setBackColor(rgbHex(0x004040));
    Frame1->setForeColor(rgbHex(0xE0E0E0));
    Frame1->setGeometry(layout_.gameNoFrame);
    Frame1->setFont(fontPoints(arial, 7, true));
    Label13.create(QStringLiteral("Label13"), 0, 14, [this](int i) {
        auto *l = new Label(Frame1);
        l->setGeometry(6 + i * 28, 12, 24, 20);
        l->setText(QString::number(i + 1));
        l->setBackColor(rgbHex(0xC0C0FF));
        l->setForeColor(0);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fontPoints(QStringLiteral("Arial"), 9, true));
        return l;
    });
    Frame1->hide();

    Timer1 = new Timer(this, QStringLiteral("Timer1"), 200);
    connect(Timer1, &Timer::tick, this, &Form3::blinkTick);

    Label4->show();
    Label1->setText(app_.form1()->Label3->text());
    Frame2->setVisible(app_.form16()->Check4->value() == 1);
    setKeyPreview(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Form3::setCellFont(const QString &family) {
    for (int k = 1; k <= 90; ++k) {
        QFont f = Label7[k]->font();
        f.setFamily(family);
        Label7[k]->setFont(f);
    }
}

void Form3::showBoard() {
    setGeometry(screen_);
    show();
    raise();
    activateWindow();
}

void Form3::paintEvent(QPaintEvent *e) {
    QPainter p(this);
    const QPixmap &bg = cachedBackground(background_, this, art::paintFlashBackground);
    // Only the damaged part: a blinking cell repaints a cell, not the screen.
    const QRect r = e->rect();
    const qreal dpr = bg.devicePixelRatio();
    p.drawPixmap(r, bg, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void Form3::blinkTick() {
    auto &s = app_.state();
    s.flashTick++;
    Label *cell = Label7[s.currentNumber90];
    if (s.flashTick == 1 || s.flashTick == 3 || s.flashTick == 5) {
        cell->setForeColor(colourFromText(s.boardFontColour).value_or(0));
        cell->refresh();
    } else if (s.flashTick == 2 || s.flashTick == 4) {
        cell->setForeColor(kUnlit);
        cell->refresh();
    } else if (s.flashTick >= 6) {
        Timer1->setEnabled(false);
        s.flashTick = 0;
    }
}

void Form3::stopAuto() {
    Form1 *caller = app_.form1();
    caller->Timer1->setEnabled(false);
}

void Form3::pause() {
    if (!app_.state().fullScreenOn) Label11->show();
}

void Form3::closeBoard() {
    auto &s = app_.state();
    Form1 *caller = app_.form1();
    caller->show();
    if (auto *f5 = app_.slot5().ifLoaded()) f5->hide();
    caller->Timer1->setEnabled(false);
    hide();
    if (auto *f6 = app_.slot6().ifLoaded()) f6->hide();
    caller->Command6->setFocus();
    caller->setTopTwips(s.callerTop90);
    if (app_.form16()->Check6->value() == 0) {
        caller->Command4->show();
        caller->Command5->hide();
    }
    s.fullScreenOn = false;
    caller->activateWindow();
}

void Form3::keyReleased(int code) {
    auto &s = app_.state();
    Form1 *caller = app_.form1();
    switch (code) {
    case 112: {   // F1: the win-stage card on or off
        if (!Image3->isHidden()) {
            Line1->hide();
            Line2->hide();
            Line3->hide();
            caller->Timer2->setEnabled(false);
            Label8->hide();
            Label12->hide();
            Image3->hide();
        } else {
            caller->Timer2->setEnabled(true);
            Image3->show();
            Label8->show();
            Label12->show();
            if (s.winStage90 == 3) {
                Line1->show();
                Line2->show();
                Line3->show();
                caller->Timer2->setEnabled(false);
            }
        }
        break;
    }
    case 32:   // Space: check a win
        pause();
        stopAuto();
        caller->Command6->click();
        break;
    case 82:   // R: reset
        caller->reset();
        stopAuto();
        Timer1->setEnabled(false);
        pause();
        if (isVisible()) raise();
        break;
    case 80:   // P: pause
        if (s.fullScreenOn) break;
        stopAuto();
        Label11->show();
        break;
    case 83:   // S: start
        if (s.fullScreenOn) break;
        caller->Timer1->setEnabled(true);
        Label11->hide();
        Label4->hide();
        Label6->hide();
        break;
    case 69:   // E: back to the caller window
        closeBoard();
        break;
    case 13:   // Enter: call the next number by hand
        if (caller->Timer1->enabled() || !Label11->isHidden()) break;
        if (Label2->text() == QLatin1String("0")) s.currentNumber90 = 0;
        Label7[s.currentNumber90]->setForeColor(colourFromText(s.boardFontColour).value_or(0));
        caller->callNumber();
        if (s.fullScreenOn) Label4->hide();
        break;
    default: break;
    }
}

}  // namespace tallyhall

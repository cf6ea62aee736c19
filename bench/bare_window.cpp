// The yardstick for start-up: the least a Qt Widgets program does to put a
// painted window on the screen. Same title as the caller window; its size
// comes from the command line so it can match whatever the caller measures.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x20, 0x30, 0x60));
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Tallyhall"));
    }
};

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int width = args.value(1, QStringLiteral("689")).toInt();
    const int height = args.value(2, QStringLiteral("465")).toInt();
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Tallyhall"));
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}

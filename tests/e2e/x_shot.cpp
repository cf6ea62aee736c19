// Saves what the X server shows as a PNG: x_shot <file> [x y w h], or
// x_shot <file> --window <id> for one window.
// The X tests run it beside the program to keep a picture of what the
// operator would see.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return 3;
    if (args.size() == 4 && args[2] == QLatin1String("--window"))
        return screen->grabWindow(WId(args[3].toULongLong())).save(args[1], "PNG") ? 0 : 4;
    if (args.size() != 2 && args.size() != 6) return 2;
    const QRect r = args.size() == 6 ? QRect(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt())
                                     : screen->geometry();
    const QPixmap shot = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    return shot.save(args[1], "PNG") ? 0 : 4;
}

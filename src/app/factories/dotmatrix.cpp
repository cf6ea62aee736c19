// The dot-matrix sign's factory.
#include "app/application.h"
#include "app/factories.h"
#include "dotmatrix/dot_matrix_window.h"

namespace tallyhall {

QWidget *makeDotMatrix(Application &app) {
    auto *w = new DotMatrixWindow(app.settings());
    // Closed by the operator, the sign is built afresh the next time: line 1
    // first, and the scroll speed read again.
    QObject::connect(w, &DotMatrixWindow::closed, &app, [&app] { app.link<DotMatrixSign>(Role::DotMatrix).release(); });
    return w;
}

}  // namespace tallyhall

// The two flash boards' factories.
#include "app/application.h"
#include "app/factories.h"
#include "boards/flash_board75.h"
#include "boards/flash_board90.h"

namespace tallyhall {

// The board draws on the board-screen geometry and the 90-ball caller's state, and reaches the
// 90-ball caller window only through a BoardOwner90 link to that role's slot.
QWidget *makeFlashBoard90(Application &app) {
    return new FlashBoard90(app.settings(), app.session(), app.boardScreen(), app.caller90(),
                            app.link<BoardOwner90>(Role::Caller90));
}

// The 75-ball twin of the factory above: the same shared objects, with the 75-ball caller and a
// BoardOwner75 link.
QWidget *makeFlashBoard75(Application &app) {
    return new FlashBoard75(app.settings(), app.session(), app.boardScreen(), app.caller75(),
                            app.link<BoardOwner75>(Role::Caller75));
}

}  // namespace tallyhall

#pragma once
// Form3: the players' full-screen 90-ball flash board.
#include "boards/flash_geometry.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class Application;

class Form3 : public platform::Form {
    Q_OBJECT
public:
    explicit Form3(Application &app);

    // Shows the board over the whole of its screen.
    void showBoard();
    void closeBoard();   // the E key
    const FlashLayout90 &layout() const { return layout_; }
    // Gives the cells the font chosen for the boards.
    void setCellFont(const QString &family);

    platform::Picture *Image1;   // background
    platform::ControlArray<platform::Label> Label7;   // cells, (0) the spare
    platform::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label11, *Label12;
    platform::Picture *Image3;
    platform::Line *Line1, *Line2, *Line3;
    platform::Frame *Frame1, *Frame2;
    platform::Label *Label9, *Label10;
    platform::ControlArray<platform::Label> Label13;
    platform::Timer *Timer1;

protected:
    void keyReleased(int code) override;
    void paintEvent(QPaintEvent *) override;

private:
    void blinkTick();
    void stopAuto();
    void pause();
    Application &app_;
    FlashLayout90 layout_;
    QRect screen_;
    QPixmap background_;
};

}  // namespace tallyhall

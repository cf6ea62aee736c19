#pragma once
// The dot-matrix sign: a field of 72 x 12 dots on a near-black window across
// which the three lines of the settings scroll, one after the other. The
// keys 1, 2 and 3 switch the lines on and off; D puts the sign away.
#include <QPixmap>

#include "core/settings.h"
#include "dotmatrix/dot_matrix_sign.h"
#include "dotmatrix/dot_scroller.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace tallyhall {

class DotMatrixWindow final : public platform::Form, public DotMatrixSign {
    Q_OBJECT
public:
    explicit DotMatrixWindow(Settings &settings);

    // DotMatrixSign
    void showSign(bool takeFocus) override;

    // What the dots show now (column 0 the rightmost, row 0 the top).
    const dotmatrix::DotField &field() const { return scroller_.field(); }
    // Where each dot sits for the window's present size.
    const dotmatrix::DotLayout &layout() const { return layout_; }

Q_SIGNALS:
    void closed();  // closed by the operator: built afresh when next asked for

protected:
    void keyReleased(int code) override;
    void onResized() override;
    void paintEvent(QPaintEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    platform::Timer *scrollTimer_;  // one column a tick

    void tick();
    void updateCaption();
    void toggleLine(int line);
    dotmatrix::DotLines lines() const;
    void makeDotPictures();

    Settings &settings_;
    dotmatrix::DotScroller scroller_;
    dotmatrix::DotLayout layout_;
    QPixmap litDot_, darkDot_;  // one dot of each look at the present size
};

}  // namespace tallyhall

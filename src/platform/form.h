#pragma once
// A window of the program: named Form1..Form21, sized in twips, with key
// preview, and hooks for the events the windows handle.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>

class QKeyEvent;

namespace tallyhall::platform {

// The keys a window acts on, as Qt names them (Qt::Key_A, Qt::Key_F1); the
// two Enter keys are both Qt::Key_Return. Any other key is 0.
int keyCode(int qtKey);

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &name, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Outer position and size in twips (15 twips make a pixel).
    int twipsLeft() const;
    int twipsTop() const;
    int twipsWidth() const;
    int twipsHeight() const;
    void moveTwips(int left, int top);
    void setTopTwips(int top) { moveTwips(twipsLeft(), top); }
    void resizeTwips(int width, int height);
    // In the middle of `area` (pixels), as a window opened by a click first
    // appears.
    void centreOn(const QRect &area) { move(area.center() - QPoint(width() / 2, height() / 2)); }
    // Moves to `place`, or as near it as keeps the whole window (frame
    // included) on the primary screen's free area.
    void moveOnScreen(QPoint place);

    // Keys typed anywhere in the window reach keyReleased()/keyPressed()
    // before the focused control, each press and release exactly once. A
    // release whose press this window did not see (it went to a question
    // box, or to another window) does nothing.
    void setKeyPreview(bool on);

    bool isMinimised() const { return windowState() & Qt::WindowMinimized; }

    // About to be shown from the window that is active now (a check opened
    // from the players' board): when this one hides, that window gets the
    // focus back, so its keys work at once.
    void rememberOpener();

    // For a screen-sized window that is hidden: once the hide is done, its
    // native window and the screenful of pixels behind it are given back;
    // the next show makes them again.
    void releaseWindowBuffers();

protected:
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onResized() {}  // also when minimised or restored
    virtual void onMoved() {}
    virtual void onUnload() {}  // the window is closing for good
    virtual void keyPressed(int /*code*/) {}
    virtual void keyReleased(int /*code*/) {}

    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void childEvent(QChildEvent *e) override;

private:
    void watch(QObject *o);
    bool firstReceiver(QObject *o) const;
    void dispatchKey(QKeyEvent *ke);
    bool keyPreview_ = false;
    QList<int> pressed_;        // keys pressed here and not yet released
    QPointer<QWidget> opener_;  // gets the focus back when this window hides
};

// Holds one window: built on first use, as a first touch would; unloading
// destroys it, and the next touch builds it again from its design values.
template <class F>
class FormSlot {
public:
    explicit FormSlot(std::function<F *()> make = {}) : make_(std::move(make)) {}
    void setFactory(std::function<F *()> make) { make_ = std::move(make); }
    F *get() {
        if (!form_) form_ = make_();
        return form_;
    }
    F *operator->() { return get(); }
    bool loaded() const { return !form_.isNull(); }
    F *ifLoaded() const { return form_.data(); }
    // Forgets a window that is closing by itself; it is deleted once the
    // event loop is back, and the next touch builds a new one.
    void release() {
        if (F *f = form_.data()) {
            form_ = nullptr;
            f->hide();
            f->deleteLater();
        }
    }
    void unload() {
        if (F *f = form_.data()) {
            form_ = nullptr;
            f->close();
            delete f;
        }
    }

private:
    std::function<F *()> make_;
    QPointer<F> form_;
};

// A window another window talks to, seen through the interface it offers.
// Touching it builds the window if it is not there yet, as a first touch of
// one of its controls would; ifLoaded() looks without building.
template <class I>
class WindowLink {
public:
    WindowLink() = default;
    template <class F>
    explicit WindowLink(FormSlot<F> &slot)
        : get_([&slot]() -> I * { return as(slot.get()); }),
          peek_([&slot]() -> I * { return as(slot.ifLoaded()); }),
          unload_([&slot] { slot.unload(); }),
          release_([&slot] { slot.release(); }) {}
    // Nothing when the link leads nowhere (a window not in this build).
    I *get() const { return get_ ? get_() : nullptr; }
    I *operator->() const { return get(); }
    I *ifLoaded() const { return peek_ ? peek_() : nullptr; }
    bool loaded() const { return ifLoaded() != nullptr; }
    void unload() const {
        if (unload_) unload_();
    }
    void release() const {
        if (release_) release_();
    }

private:
    // A window kept as a plain widget offers the interface as its class does.
    template <class F>
    static I *as(F *f) {
        if constexpr (std::is_convertible_v<F *, I *>)
            return f;
        else
            return dynamic_cast<I *>(f);
    }
    std::function<I *()> get_, peek_;
    std::function<void()> unload_, release_;
};

}  // namespace tallyhall::platform

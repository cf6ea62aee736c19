#pragma once
// The factory of each window: builds it from what the Application holds and
// wires it to the windows it talks to. Each is in a file of its own, so a
// window's header reaches only its own factory.
class QWidget;

namespace tallyhall {

class Application;

QWidget *makeCallerWindow90(Application &app);
QWidget *makeTicketSheet(Application &app);
QWidget *makeFlashBoard90(Application &app);
QWidget *makeHelpWindow(Application &app);
QWidget *makeCallerWindow75(Application &app);
QWidget *makeFlashBoard75(Application &app);
QWidget *makeHistory90(Application &app);
QWidget *makeHistory75(Application &app);
QWidget *makeBackdrop(Application &app);
QWidget *makeSplash(Application &app);
QWidget *makeTicketCheck(Application &app);
QWidget *makeCardCheck(Application &app);
QWidget *makeSettingsWindow(Application &app);
QWidget *makePatternPicker(Application &app);
QWidget *makeCardPages(Application &app);
QWidget *makeNCounter(Application &app);
QWidget *makeNCounterLarge(Application &app);
QWidget *makeDotMatrix(Application &app);
QWidget *makeSessionManager(Application &app);
QWidget *makeCountdown(Application &app);
QWidget *makeSingleCard(Application &app);

}  // namespace tallyhall

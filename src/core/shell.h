#pragma once
// What a window asks of the program as a whole: the steps that touch many
// windows at once, which the Application (owner of every window) runs.
class QPoint;

namespace tallyhall {

enum class Game { Ninety, SeventyFive };

class Shell {
public:
    virtual ~Shell() = default;
    virtual void saveSettings() = 0;
    // The close of either caller window: save, close the tools, end.
    virtual void shutdown() = 0;
    virtual bool ended() const = 0;
    // Hides the tool windows (when switching games).
    virtual void cleanup() = 0;
    // A caller window was minimised: the windows that go with it close.
    virtual void closeToolsOnMinimise(Game caller) = 0;
    // Switches which caller window the operator sees.
    virtual void switchTo(Game game) = 0;
    // One game's windows (caller, board, history) go out of sight.
    virtual void hideGameWindows(Game game) = 0;
    virtual void showHelp() = 0;
    // The Settings window at a caller window's top left.
    virtual void showSettingsAt(const QPoint &topLeft) = 0;
    // The backdrop behind every other window, when it is in use.
    virtual void showBackdropBehind() = 0;
    // Automatic calling stops in both callers, their play buttons showing.
    virtual void stopAutomaticCalling() = 0;
    // The backdrop picture on disk was replaced: the backdrop shows it.
    virtual void backdropPictureChanged() = 0;

    // The tools the callers' menus, buttons and keys open.
    virtual void openTicketSheet() = 0;
    virtual void openCardPages() = 0;
    // A print that failed: the window closes and is built again, hidden,
    // from what the program remembers of it.
    virtual void reloadTicketSheet() = 0;
    virtual void reloadCardPages() = 0;
    virtual void openNCounter() = 0;
    virtual void showDotMatrix() = 0;
    virtual void openSessionManager(Game from) = 0;
    // S in a caller window: the Session Manager's Start, when it shows.
    virtual void sessionStartKey() = 0;
    // Full-screen play moves the operator's windows below the board's
    // screen: the Session Manager goes with the caller window, and comes
    // back with it.
    virtual void sessionManagerOffBoardScreen(bool off) = 0;
};

}  // namespace tallyhall

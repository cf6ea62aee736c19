#pragma once
// What a caller window asks of the program as a whole: the steps that touch
// many windows at once, which the Application (owner of every window) runs.
namespace tallyhall {

class Shell {
public:
    virtual ~Shell() = default;
    virtual void saveSettings() = 0;
    // The close of either caller window: save, close the tools, end.
    virtual void shutdown() = 0;
    virtual bool ended() const = 0;
    // Hides the tool windows (when switching games).
    virtual void cleanup() = 0;
    // The caller window was minimised: the tools close with it.
    virtual void closeToolsOnMinimise() = 0;
    // Switches which caller window the operator sees.
    virtual void switchTo90() = 0;
    virtual void switchTo75() = 0;
    // One game's windows (caller, board, history) go out of sight.
    virtual void hide75Windows() = 0;
    virtual void hide90Windows() = 0;
    virtual void showHelp() = 0;
};

}  // namespace tallyhall

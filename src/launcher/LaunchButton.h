#pragma once
// The launch button: a bitmap button that stands for one registered
// program, document or folder. It shows the file's icon and the title as
// its tooltip, starts the registration when clicked, takes a file dropped
// on it, and opens its settings dialog on a right click. It knows nothing
// of the settings file or of its host: a registration the user changed is
// announced through OnUpdated, and the host keeps it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/LaunchRules.h"
#include "platform/Platform.h"
#include "ui/Model.h"

namespace wd {

class LaunchSettingsDialog;

class TLaunchButton : public ui::Control {
public:
    TLaunchButton(std::string name, Platform& platform, ui::Host& host);
    ~TLaunchButton() override;

    // The registration. A host sets ProgramPath last, so that the tooltip
    // and the image come from the whole registration.
    const std::string& ProgramTitle() const { return programTitle_; }
    void SetProgramTitle(const std::string& value);  // the title rules
    const std::string& ProgramPath() const { return programPath_; }
    // Empty: the registration is cleared. Otherwise the tooltip follows a
    // new path, and the image is rendered anew, also for the same path.
    void SetProgramPath(const std::string& value);
    std::string ProgramDir;
    std::string ProgramOption;
    TProgState ProgramState = TProgState::psNormal;
    std::string ProgramIconPath;  // empty: the path itself
    int ProgramIconNo() const { return programIconNo_; }
    void SetProgramIconNo(int value);  // moves the open dialog's slider along
    bool IsIconSmall = false;          // a 16-pixel image, else 32
    bool AcceptDragFile() const { return acceptFiles; }
    void SetAcceptDragFile(bool value);

    int ShowCommand = 0;         // of the last click
    std::string IconSourcePath;  // the file whose icons the dialog offers
    std::function<void(TLaunchButton&)> OnUpdated;
    // The host's own mouse-up event, after the button's.
    std::function<void(const ui::MouseEvent&)> OnMouseUp;

    void Click();
    // The right button opens the settings dialog modally.
    void MouseUp(const ui::MouseEvent& e);
    void DropFiles(const std::vector<std::string>& files);
    void DoUpdated();
    // Back to unassigned; raises nothing.
    void ClearProgram();

    // The settings dialog while it is open, else null.
    LaunchSettingsDialog* dialog() const { return dialog_.get(); }

    // Starts the registered file with these parameters; a failure shows
    // the system's error.
    void Launch(const std::string& parameters, int showCommand);
    Hwnd OwnerWindow() const;

private:
    void OpenSettingsDialog();
    void ShowImage(ui::FileIcon icon);

    Platform& p_;
    ui::Host& host_;
    std::string programTitle_;
    std::string programPath_;
    int programIconNo_ = 0;
    std::unique_ptr<LaunchSettingsDialog> dialog_;
};

}  // namespace wd

#pragma once
// The settings dialog of a launch button, "アプリケーションの設定": the
// registration's title, path, working folder, start state, options and
// icon. Built when the button's right click opens it and freed when it
// closes. The start state and the icon follow the controls at once (a
// cancel takes them back); the texts reach the button with OK, which also
// raises the button's OnUpdated.
#include <string>

#include "platform/Platform.h"
#include "ui/Model.h"

namespace wd {

class TLaunchButton;

class LaunchSettingsDialog {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kWidth = 420;         // the window, frame included, at 96 DPI
    static constexpr int kClientHeight = 142;  // design pixels

    LaunchSettingsDialog(TLaunchButton& button, Platform& platform, ui::Host& host);
    LaunchSettingsDialog(const LaunchSettingsDialog&) = delete;
    LaunchSettingsDialog& operator=(const LaunchSettingsDialog&) = delete;

    ui::Form form{"LaunchSettingsDialog"};
    ui::Control* editTitle = nullptr;
    ui::Control* editPath = nullptr;
    ui::Control* editDir = nullptr;
    ui::ItemChoice* comboState = nullptr;
    ui::Control* editOption = nullptr;
    ui::Control* buttonBrowse = nullptr;
    ui::Control* buttonDelete = nullptr;
    ui::Control* buttonIcon = nullptr;  // the icon preview
    ui::Range* scrollIcon = nullptr;    // the icon slider
    ui::Control* buttonDefault = nullptr;
    ui::Control* buttonOk = nullptr;
    ui::Control* buttonCancel = nullptr;

    void DialogShow();
    void DialogStateChange();
    void DialogBrowseClick();
    void DialogIconClick();
    void DialogSliderChange();
    void DialogDefaultClick();
    void DialogDeleteClick();
    void DialogOkClick();
    void DialogCancelClick();

    void ClearPreview();

private:
    void build();
    // The texts in the language of the button's form.
    void ShowTexts();
    void Preview(const std::string& file, bool shellIcon, int index);
    void Close(int result);

    TLaunchButton& button_;
    Platform& p_;
    ui::Host& host_;
};

}  // namespace wd

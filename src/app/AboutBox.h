#pragma once
// The About box: product, version, maker and a greeting for the user, on a
// gradient from black to the main form's colour.
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ui/Model.h"

namespace wd {

class TAboutBox {
public:
    TAboutBox(Platform& platform, const ui::Form& mainForm);
    ui::Form form{"AboutBox"};
    ui::Control* panel = nullptr;
    ui::Control* mail = nullptr;
    ui::Control* url = nullptr;
    ui::Control* version = nullptr;
    ui::Control* label1 = nullptr;  // the thanks to the user, by name
    ui::Control* ok = nullptr;
    Color paintColor = cl::Aqua;

    void FormCreate();
    void FormShow();  // takes the main form's current colour
    void FormPaint(std::vector<ui::Form::Line>& lines) const;
    void MailClick();
    void UrlClick();

    // The colour of row y of H: each channel scaled by y / H.
    static Color GradientColor(Color base, int y, int height);

private:
    Platform& p_;
    const ui::Form& mainForm_;
};

}  // namespace wd

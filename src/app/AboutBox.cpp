/*
 * Builds the About dialog, fills in its texts and paints its background. The constructor places
 * the controls and hooks up the events, but leaves the version and the thanks empty until
 * FormCreate is called. Each showing copies the main form's colour into paintColor, from which
 * FormPaint draws its rows. The platform and the main form are held by reference and must outlive
 * the box.
 */
#include "app/AboutBox.h"

#include "ui/Build.h"
#include "ui/Texts.h"
#include "windeck_version.h"

namespace wd {

TAboutBox::TAboutBox(Platform& platform, const ui::Form& mainForm)
    : p_(platform), mainForm_(mainForm) {
    form.dialogBorder = true;
    form.centered = true;
    form.shown = false;
    form.bounds = rectXYWH(0, 0, 226, 168);  // client size
    form.fontName = "ＭＳ Ｐゴシック";
    form.fontHeight = 11;

    panel = &ui::place(form, "Panel1", &form, rectXYWH(8, 8, 210, 124), {}, ui::Kind::Panel);
    panel->color = cl::Aqua;
    panel->fontColor = cl::Blue;
    panel->raised = true;
    auto text = [&](const char* name, int y, const char* caption) {
        auto& c = ui::place(form, name, panel, rectXYWH(48, y, 158, 14), caption, ui::Kind::Label);
        c.color = cl::Aqua;
        c.fontColor = cl::Blue;
        return &c;
    };
    ui::place(form, "ProgramIcon", panel, rectXYWH(8, 8, 32, 32), {}, ui::Kind::Label).image = "ICON1";
    text("ProductName", 8, WD_PRODUCT_NAME);
    version = text("Version", 22, "");
    text("Copyright", 36, "");
    mail = text("Mail", 52, "mailto:windeck@example.org");
    url = text("Url", 66, "https://windeck.example.org/");
    for (ui::Control* link : {mail, url}) {
        link->fontColor = cl::Red;
        link->underline = true;
        link->handCursor = true;
    }
    label1 = text("Label1", 86, "");
    // The thanks get the panel's full width and a taller box in place of the helper's column
    // beside the icon.
    label1->bounds = rectXYWH(8, 86, 198, 30);

    ok = &ui::place(form, "OKButton", &form, rectXYWH(76, 138, 75, 24));
    ok->isDefault = true;
    // A result other than 0 is what lets the button close the modal form.
    ok->modalResult = 1;

    // The handlers hold this, so the box must stay at its address.
    mail->onClick = [this] { MailClick(); };
    url->onClick = [this] { UrlClick(); };
    form.onShow = [this] { FormShow(); };
    form.onPaint = [this](std::vector<ui::Form::Line>& lines) { FormPaint(lines); };
    // The language has to be set before the texts are looked up for the form.
    form.language = mainForm.language;
    ui::ShowTexts(form);
}

void TAboutBox::FormCreate() {
    version->caption = ui::Format(form, "About.Version", {WD_VERSION_TEXT});
    label1->caption = ui::Format(form, "About.Thanks", {p_.shell.userName()});
}

// A colour changed while the box is open shows only at the next showing.
void TAboutBox::FormShow() { paintColor = mainForm_.color; }

Color TAboutBox::GradientColor(Color base, int y, int height) {
    auto channel = [&](int shift) {
        const auto c = static_cast<int>((base >> shift) & 0xFF);
        // Multiplying before dividing keeps the steps fine: 255 at row 84 of 168 gives 127, while
        // 255 / 168 first would give 1 and then 84. The height must not be 0.
        return static_cast<Color>(c * y / height) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

void TAboutBox::FormPaint(std::vector<ui::Form::Line>& lines) const {
    const int w = form.bounds.width();
    const int h = form.bounds.height();
    // Counting from 1 up to h gives the last row the full colour. With a height of 0 the loop does
    // not run, so nothing is divided by it.
    for (int y = 1; y <= h; ++y) lines.push_back({Point{0, y}, Point{w, y}, GradientColor(paintColor, y, h)});
}

void TAboutBox::MailClick() {
    // The caption is both the text shown and the target opened, so changing it changes where the
    // link leads.
    p_.shell.shellExecute(0, "open", mail->caption, "", "", sw::ShowNormal);
}

void TAboutBox::UrlClick() {
    p_.shell.shellExecute(0, "open", url->caption, "", "", sw::ShowNormal);
}

}  // namespace wd

// The frame of the main form, its start-up steps and its end.
#include "form/Frame.h"

#include "ui/Build.h"
#include "ui/KeepInside.h"
#include "ui/Texts.h"

namespace wd {

Frame::Frame(Platform& platform, ui::Host& h, ui::Form& f, MessagePump& waits, Tray& icon, MainOperations& operations)
    : p(platform), host(h), form(f), pump(waits), tray(icon), ops(operations) {}

void Frame::build() {
    // The captions and hints: the texts table, by the controls' names.
    form.color = cl::Aqua;
    form.fontName = "ＭＳ Ｐゴシック";
    form.fontHeight = 11;
    form.bounds = rectXYWH(100, 100, 185, 325);
    form.iconResource = "ICON1";

    panel1 = &ui::place(form, "Panel1", &form, rectXYWH(0, 0, 185, 325), {}, ui::Kind::Panel);
    panel1->color = cl::Aqua;

    labelTitle = &ui::place(form, "LabelTitle", panel1, rectXYWH(0, 0, 185, 18), ui::Text(form, "Frame.Title"),
                             ui::Kind::Label);
    labelTitle->color = cl::Maroon;
    labelTitle->fontColor = cl::Yellow;
    labelTitle->bold = true;

    progressBar1 = &ui::place<ui::ProgressBar>(form, "ProgressBar1", panel1, rectXYWH(0, 0, 185, 18));
    progressBar1->visible = false;

    buttonListup = &ui::place(form, "ButtonListup", panel1, rectXYWH(113, 2, 14, 14));
    buttonFormShow = &ui::place(form, "ButtonFormShow", panel1, rectXYWH(127, 2, 14, 14));
    buttonSmall = &ui::place(form, "ButtonSmall", panel1, rectXYWH(141, 2, 14, 14));
    buttonOpen = &ui::place(form, "ButtonOpen", panel1, rectXYWH(155, 2, 14, 14));
    buttonExit = &ui::place(form, "ButtonExit", panel1, rectXYWH(170, 2, 14, 14));
    buttonExit->onClick = [this] { ButtonExitClick(); };
    buttonOpen->bold = true;
    wire();

    pageControl1 = &ui::place<ui::PageControl>(form, "PageControl1", panel1, rectXYWH(0, 18, 185, 307));
    tabSheet1 = &ui::place(form, "TabSheet1", pageControl1, {}, {}, ui::Kind::TabSheet);
    tabSheet2 = &ui::place(form, "TabSheet2", pageControl1, {}, {}, ui::Kind::TabSheet);
    tabSheet3 = &ui::place(form, "TabSheet3", pageControl1, {}, {}, ui::Kind::TabSheet);
    pageControl1->pages = {tabSheet1, tabSheet2, tabSheet3};

    timer1 = &form.add<ui::Timer>("Timer1", &form);
    timer1->onTimer = [this] { fire(onTimer); };
}

// Each control passes its event on; the composition root says who takes it.
void Frame::wire() {
    const auto down = [this](const ui::MouseEvent& e) { fire(onStripMouseDown, e); };
    panel1->onMouseDown = down;
    labelTitle->onMouseDown = down;
    labelTitle->onDblClick = [this] { fire(onTitleDblClick); };
    buttonListup->onClick = [this] { fire(onListupClick); };
    buttonFormShow->onClick = [this] { fire(onHideClick); };
    buttonSmall->onMouseDown = [this](const ui::MouseEvent& e) { fire(onSmallMouseDown, e); };
    buttonOpen->onClick = [this] { fire(onOpenClick); };
}

void Frame::SetTitle(std::string caption) { labelTitle->caption = std::move(caption); }

void Frame::SetTitleColours(Color back, Color font) {
    labelTitle->color = back;
    labelTitle->fontColor = font;
}

void Frame::SetColour(Color back) { panel1->color = back; }

void Frame::SetOpenHint(const std::string& hint) { buttonOpen->hint = hint; }

void Frame::SetTitleMenu(ui::PopupMenu& menu) { labelTitle->popupMenu = &menu; }
void Frame::SetSelectMenu(ui::PopupMenu& menu) { buttonSmall->popupMenu = &menu; }
void Frame::SetOpenMenu(ui::PopupMenu& menu) { buttonOpen->popupMenu = &menu; }
void Frame::SetExitMenu(ui::PopupMenu& menu) { buttonExit->popupMenu = &menu; }

void Frame::ShowProgress(int steps) {
    ui::ProgressBar& bar = *progressBar1;
    bar.visible = true;
    bar.max = steps;
    bar.position = 0;
    for (int i = 0; i <= steps; ++i) bar.stepIt();
    bar.visible = false;
}

ui::Control& Frame::Sheet(Page page) {
    switch (page) {
    case Page::TaskBar: return *tabSheet1;
    case Page::Launcher: return *tabSheet2;
    case Page::Setting: return *tabSheet3;
    }
    return *tabSheet1;
}

void Frame::ShowPage(Page page) { pageControl1->activePage = static_cast<int>(page); }

// The form and its strip take the panel's size.
void Frame::FitToPanel() {
    form.bounds.right = form.bounds.left + panel1->bounds.width();
    form.bounds.bottom = form.bounds.top + panel1->bounds.height();
    labelTitle->bounds.right = labelTitle->bounds.left + panel1->bounds.width();
    pageControl1->bounds.right = pageControl1->bounds.left + panel1->bounds.width();
}

// The window region is the panel's rectangle.
void Frame::SetRegion() { form.region = Rect{0, 0, panel1->bounds.width(), panel1->bounds.height()}; }

LayeredSupport Frame::ProbeTransparency() {
    const LayeredSupport support = p.sys.layeredSupport();
    if (support == LayeredSupport::Available) {
        transparencyAvailable = true;
        form.layered = true;
        form.alpha = 255;
    }
    return support;
}

// The body shows the page of the tab index just loaded; an index the
// control lacks shows the first page.
void Frame::ShowLoadedPage() {
    if (pageControl1->activePage < 0 || pageControl1->activePage >= static_cast<int>(pageControl1->pages.size()))
        pageControl1->activePage = 0;
}

// Hints: blue bold italic on aqua.
void Frame::SetHintStyle() { host.applyHintStyle(ui::HintStyle{true, 1, 10, true, true, cl::Blue, cl::Aqua}); }

void Frame::MakeTopmost() { form.topmost = true; }

void Frame::Apply(int activePage, Point position) {
    pageControl1->activePage = activePage;
    // Nothing is tested against the screen's size.
    MoveTo(position);
}

void Frame::Collect(int& activePage, Point& position) const {
    activePage = pageControl1->activePage;
    position = Point{form.bounds.left, form.bounds.top};
}

std::optional<Point> Frame::PlaceInReach() {
    const Rect& b = form.bounds;
    const Rect shown = rectXYWH(b.left, b.top, ui::Scaled(b.width(), form.dpi), ui::Scaled(b.height(), form.dpi));
    return ui::BringIntoReach(shown, ui::Scaled(labelTitle->bounds.height(), form.dpi), p.win.workAreas());
}

void Frame::MoveTo(Point topLeft) {
    form.bounds = rectXYWH(topLeft.x, topLeft.y, form.bounds.width(), form.bounds.height());
}

bool Frame::BringIntoReach() {
    const std::optional<Point> place = PlaceInReach();
    if (place) MoveTo(*place);
    return place.has_value();
}

void Frame::Fold() {
    Unfolded = false;
    ShrinkToStrip();
}

void Frame::Unfold() {
    Unfolded = true;
    SetPanelHeight(SavedPanelHeight);
}

void Frame::ButtonExitClick() { ops.RequestClose(); }

void Frame::FormClose() {
    p.sys.processPendingMessages();
    if (!host.confirm(ui::Text(form, "Frame.ExitQuestion"))) return;
    ShrinkToStrip();
    labelTitle->caption = ui::Text(form, "Frame.GoodBye");
    host.refresh();
    pump.WaitPumping(100);
    form.shown = false;
    host.refresh();
    FormDestroy();
    closed = true;
    host.closeForm(form);
}

void Frame::FormDestroy() {
    tray.Remove();
    transparencyAvailable = false;
    ShrinkToStrip();
    form.region = {};
}

void Frame::ShrinkToStrip() {
    SavedPanelHeight = panel1->bounds.height();
    SetPanelHeight(18);
}

void Frame::SetPanelHeight(int height) {
    panel1->bounds.bottom = panel1->bounds.top + height;
    form.bounds.bottom = form.bounds.top + height;
}

}  // namespace wd

// The frame of the main form, its start-up steps and its end.
#include "app/Frame.h"

#include "app/TaskMain.h"
#include "text/Cp932.h"
#include "ui/Build.h"

namespace wd {

Frame::Frame(TaskMain& main) : Area(main), p(main.p), host(main.host) {}

void Frame::build() {
    ui::Form& form = m.form;
    form.caption = "DAXO TaskMain";
    form.color = cl::Aqua;
    form.fontName = "ＭＳ Ｐゴシック";
    form.fontHeight = 11;
    form.bounds = rectXYWH(100, 100, 185, 325);
    form.iconResource = "ICON1";
    form.onCloseRequest = [this] { m.RequestClose(); };
    form.onEndSession = [this] { m.EndSession(); };

    panel1 = &ui::place(form, "Panel1", &form, rectXYWH(0, 0, 185, 325), {}, ui::Kind::Panel);
    panel1->color = cl::Aqua;

    labelTitle = &ui::place(form, "LabelTitle", panel1, rectXYWH(0, 0, 185, 18), "DAXO WinDeck", ui::Kind::Label);
    labelTitle->color = cl::Maroon;
    labelTitle->fontColor = cl::Yellow;
    labelTitle->bold = true;

    progressBar1 = &ui::place<ui::ProgressBar>(form, "ProgressBar1", panel1, rectXYWH(0, 0, 185, 18));
    progressBar1->hint = "ｳｨﾝﾄﾞｳを取得しています";
    progressBar1->visible = false;

    buttonListup = &ui::place(form, "ButtonListup", panel1, rectXYWH(113, 2, 14, 14), "L");
    buttonFormShow = &ui::place(form, "ButtonFormShow", panel1, rectXYWH(127, 2, 14, 14), "H");
    buttonSmall = &ui::place(form, "ButtonSmall", panel1, rectXYWH(141, 2, 14, 14), "▼");
    buttonOpen = &ui::place(form, "ButtonOpen", panel1, rectXYWH(155, 2, 14, 14), "△");
    buttonExit = &ui::place(form, "ButtonExit", panel1, rectXYWH(170, 2, 14, 14), "x");
    buttonExit->hint = "DAXO WinDeckを終了します";
    buttonExit->onClick = [this] { ButtonExitClick(); };

    pageControl1 = &ui::place<ui::PageControl>(form, "PageControl1", panel1, rectXYWH(0, 18, 185, 307));
    tabSheet1 = &ui::place(form, "TabSheet1", pageControl1, {}, "Task Bar", ui::Kind::TabSheet);
    tabSheet2 = &ui::place(form, "TabSheet2", pageControl1, {}, "Launcher", ui::Kind::TabSheet);
    tabSheet3 = &ui::place(form, "TabSheet3", pageControl1, {}, "Setting", ui::Kind::TabSheet);
    pageControl1->pages = {tabSheet1, tabSheet2, tabSheet3};

    timer1 = &form.add<ui::Timer>("Timer1", &form);
}

// The form and its strip take the panel's size.
void Frame::FitToPanel() {
    ui::Form& form = m.form;
    form.bounds.right = form.bounds.left + panel1->bounds.width();
    form.bounds.bottom = form.bounds.top + panel1->bounds.height();
    labelTitle->bounds.right = labelTitle->bounds.left + panel1->bounds.width();
    pageControl1->bounds.right = pageControl1->bounds.left + panel1->bounds.width();
}

// The window region is the panel's rectangle.
void Frame::SetRegion() { m.form.region = Rect{0, 0, panel1->bounds.width(), panel1->bounds.height()}; }

void Frame::ProbeTransparency() {
    switch (p.sys.layeredSupport()) {
    case LayeredSupport::Available:
        transparencyAvailable = true;
        m.form.layered = true;
        m.form.alpha = 255;
        break;
    case LayeredSupport::Missing:
        m.appearance.trackBar1->enabled = false;
        m.appearance.labelClear->enabled = false;
        break;
    case LayeredSupport::NoLibrary:
        break;
    }
}

// The body shows the page of the tab index just loaded; an index the
// control lacks shows the first page.
void Frame::ShowLoadedPage() {
    // With three pages, both -1 and 3 fall back to 0. The cast keeps the comparison signed.
    if (pageControl1->activePage < 0 || pageControl1->activePage >= static_cast<int>(pageControl1->pages.size()))
        pageControl1->activePage = 0;
}

// Hints: blue bold italic on aqua.
void Frame::SetHintStyle() { host.applyHintStyle(ui::HintStyle{true, 1, 10, true, true, cl::Blue, cl::Aqua}); }

// The tray icon record; the icon shows when the setting says so.
void Frame::AddTrayIcon(bool show) {
    trayIcon.window = m.form.handle;
    trayIcon.id = 1;
    trayIcon.callbackMessage = 0x401;
    trayIcon.tip = text::cutToBytes(buttonOpen->hint + "\r\n DAXO WinDeck", 63);
    if (show) p.shell.notifyIcon(TrayOp::Add, trayIcon);
}

void Frame::MakeTopmost() { m.form.topmost = true; }

void Frame::ButtonExitClick() { m.RequestClose(); }

void Frame::FormClose() {
    p.sys.processPendingMessages();
    if (!host.confirm("WinDeckを終了して宜しいですか?")) return;
    m.strip.SavedPanelHeight = panel1->bounds.height();
    SetPanelHeight(18);
    labelTitle->caption = "Good-Bye";
    host.refresh();
    WaitPumping(100);
    m.form.shown = false;
    host.refresh();
    FormDestroy();
    closed = true;
    host.closeForm(m.form);
}

void Frame::FormDestroy() {
    if (m.strip.trayIconShow->checked) p.shell.notifyIcon(TrayOp::Delete, trayIcon);
    transparencyAvailable = false;
    m.strip.SavedPanelHeight = panel1->bounds.height();
    SetPanelHeight(18);
    m.form.region = {};
}

// Between rounds it sleeps until a message comes or the time is up, so a
// wait costs next to no processor time; a timer's tick still runs in it.
void Frame::WaitPumping(std::uint32_t ms) {
    const std::uint32_t start = p.sys.tickCount();
    for (;;) {
        p.sys.processPendingMessages();
        const auto waited = static_cast<std::int32_t>(p.sys.tickCount() - start);
        if (waited >= static_cast<std::int32_t>(ms)) return;
        p.sys.waitForMessages(ms - static_cast<std::uint32_t>(waited < 0 ? 0 : waited));
    }
}

void Frame::SetPanelHeight(int height) {
    panel1->bounds.bottom = panel1->bounds.top + height;
    m.form.bounds.bottom = m.form.bounds.top + height;
}

}  // namespace wd

// Program entry, the creation steps of the main form, and its close.
#include "app/TaskMain.h"
#include "text/Cp932.h"

namespace wd {

std::unique_ptr<TaskMain> StartProgram(Platform& platform, ui::Host& host) {
    if (!platform.sys.acquireSingleInstance("WinDeckOneCopyMutex")) return nullptr;
    host.createApplicationWindow("DAXO WinDeck");
    auto main = std::make_unique<TaskMain>(platform, host);
    host.attach(main->form);
    ui::dispatch(host, [&] { main->FormCreate(); });
    main->aboutBox = std::make_unique<TAboutBox>(platform, host, main->form);
    host.attach(main->aboutBox->form);
    ui::dispatch(host, [&] { main->aboutBox->FormCreate(); });
    return main;
}

void TaskMain::FormCreate() {
    // 3. The form and its strip take the panel's size.
    form.bounds.right = form.bounds.left + panel1->bounds.width();
    form.bounds.bottom = form.bounds.top + panel1->bounds.height();
    labelTitle->bounds.right = labelTitle->bounds.left + panel1->bounds.width();
    pageControl1->bounds.right = pageControl1->bounds.left + panel1->bounds.width();

    // 4. The window region is the panel's rectangle.
    form.region = Rect{0, 0, panel1->bounds.width(), panel1->bounds.height()};

    // 5.
    probeTransparency();

    // 6. The stored opacity, where the system can show one.
    if (transparencyAvailable) LoadTransparency();

    // 7. The shell command list drops down wider than its box.
    comboBox1->droppedWidth = comboBox1->bounds.width() * 3 / 2;

    // 8.
    LoadSettings();

    // 9. The body shows the page of the tab index just loaded; an index
    // the control lacks shows the first page.
    if (pageControl1->activePage < 0 || pageControl1->activePage >= static_cast<int>(pageControl1->pages.size()))
        pageControl1->activePage = 0;

    // 11. The command list's hint names every command, one a line.
    comboBox1->hint.clear();
    for (const std::string& item : comboBox1->items) comboBox1->hint += (comboBox1->hint.empty() ? "" : "\r\n") + item;

    // 14. Hints: blue bold italic on aqua.
    host.applyHintStyle(ui::HintStyle{true, 1, 10, true, true, cl::Blue, cl::Aqua});

    // 16. The tray icon record; the icon shows when the setting says so.
    trayIcon.window = form.handle;
    trayIcon.id = 1;
    trayIcon.callbackMessage = 0x401;
    trayIcon.tip = text::cutToBytes(buttonOpen->hint + "\r\n DAXO WinDeck", 63);
    if (trayIconShow->checked) p.shell.notifyIcon(TrayOp::Add, trayIcon);

    // 21. The task manager item needs an NT system.
    if (p.sys.isNtPlatform()) popupTaskmgr->enabled = true;

    // 22.
    form.topmost = true;

    // 23. Start folded to the title strip.
    LabelTitleDblClick();
}

void TaskMain::probeTransparency() {
    switch (p.sys.layeredSupport()) {
    case LayeredSupport::Available:
        transparencyAvailable = true;
        form.layered = true;
        form.alpha = 255;
        break;
    case LayeredSupport::Missing:
        trackBar1->enabled = false;
        labelClear->enabled = false;
        break;
    case LayeredSupport::NoLibrary:
        break;
    }
}

void TaskMain::RequestClose() {
    // A write that fails is shown like any error, and the question still
    // comes, so that the user can always quit.
    ui::dispatch(host, [this] { FormCloseQuery(); });
    FormClose();
}

void TaskMain::FormCloseQuery() {
    if (transparencyAvailable) SaveTransparency();
    SaveSettings();
}

void TaskMain::FormClose() {
    p.sys.processPendingMessages();
    if (!host.confirm("WinDeckを終了して宜しいですか?")) return;
    SavedPanelHeight = panel1->bounds.height();
    setPanelHeight(18);
    labelTitle->caption = "Good-Bye";
    host.refresh();
    WaitPumping(100);
    form.shown = false;
    host.refresh();
    FormDestroy();
    closed = true;
    host.closeForm(form);
}

void TaskMain::FormDestroy() {
    if (trayIconShow->checked) p.shell.notifyIcon(TrayOp::Delete, trayIcon);
    transparencyAvailable = false;
    SavedPanelHeight = panel1->bounds.height();
    setPanelHeight(18);
    form.region = {};
}

void TaskMain::WaitPumping(std::uint32_t ms) {
    const std::uint32_t start = p.sys.tickCount();
    do {
        p.sys.processPendingMessages();
    } while (static_cast<std::int32_t>(p.sys.tickCount() - start) < static_cast<std::int32_t>(ms));
}

void TaskMain::setPanelHeight(int height) {
    panel1->bounds.bottom = panel1->bounds.top + height;
    form.bounds.bottom = form.bounds.top + height;
}

}  // namespace wd

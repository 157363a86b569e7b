#pragma once
// The main form's frame: the panel that carries everything, the title
// strip's label and five buttons, the progress bar over the strip, the tab
// body and the timer; folding, transparency and the end of the program.
#include <functional>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "ui/Model.h"

#include "form/Area.h"
#include "form/Events.h"
#include "form/MainOperations.h"
#include "form/MessagePump.h"
#include "form/Tray.h"

namespace wd {

class Frame : public Area {
public:
    Frame(Platform& platform, ui::Host& host, ui::Form& form, MessagePump& pump, Tray& tray, MainOperations& ops);

    bool transparencyAvailable = false;  // SetLayeredWindowAttributes was found
    bool closed = false;  // the form was freed

    // Folded, the form is its title strip alone; the panel's height
    // before the fold comes back with the unfold.
    bool Unfolded = true;
    int SavedPanelHeight = 18;
    void Fold();
    void Unfold();

    void build();

    // What the strip's own controls were asked, joined in the composition
    // root to the area that does it.
    std::function<void()> onListupClick;                           // "L"
    std::function<void()> onHideClick;                             // "H"
    std::function<void(const ui::MouseEvent&)> onSmallMouseDown;   // "▼"
    std::function<void()> onOpenClick;                             // "△"
    std::function<void()> onTitleDblClick;
    std::function<void(const ui::MouseEvent&)> onStripMouseDown;   // the panel or the title
    std::function<void()> onTimer;                                 // the one-second refresh

    // What the others show on the strip.
    void SetTitle(std::string caption);
    void SetTitleColours(Color back, Color font);
    void SetColour(Color back);  // the panel's, under the tabs
    void SetOpenHint(const std::string& hint);
    // The menus the strip's right button opens: on the title, on "▼",
    // on "△" and on "x".
    void SetTitleMenu(ui::PopupMenu& menu);
    void SetSelectMenu(ui::PopupMenu& menu);
    void SetOpenMenu(ui::PopupMenu& menu);
    void SetExitMenu(ui::PopupMenu& menu);
    // The bar over the title runs through the steps of a listing.
    void ShowProgress(int steps);
    // The tabs' pages, each area builds its controls on its own.
    enum class Page { TaskBar, Launcher, Setting };
    ui::Control& Sheet(Page page);
    void ShowPage(Page page);

    // Start-up steps.
    void FitToPanel();
    void SetRegion();
    LayeredSupport ProbeTransparency();
    void ShowLoadedPage();
    void SetHintStyle();
    void MakeTopmost();

    // Where the form goes so that the user can reach it again, as it is
    // shown now (folded or not): none while a work area shows its title
    // strip (ui::BringIntoReach).
    std::optional<Point> PlaceInReach();
    void MoveTo(Point topLeft);
    // Moves it there, if it must; true when it moved. The place is written
    // with the next save of the settings, as a drag's is.
    bool BringIntoReach();

    // The tab shown and the form's place, as the settings keep them.
    void Apply(int activePage, Point position);
    void Collect(int& activePage, Point& position) const;

    void ButtonExitClick();
    void FormClose();
    void FormDestroy();
    void SetPanelHeight(int height);
    // The title strip's height, the panel's kept for the unfold.
    void ShrinkToStrip();

private:
    void wire();

    ui::Control* panel1 = nullptr;  // the whole form: the title strip over the tabs
    ui::Control* labelTitle = nullptr;
    ui::Control* buttonListup = nullptr;
    ui::Control* buttonFormShow = nullptr;
    ui::Control* buttonSmall = nullptr;
    ui::Control* buttonOpen = nullptr;
    ui::Control* buttonExit = nullptr;
    ui::ProgressBar* progressBar1 = nullptr;  // over the title while the windows are listed
    ui::PageControl* pageControl1 = nullptr;  // the three tabs
    ui::Control* tabSheet1 = nullptr;  // "Task Bar"
    ui::Control* tabSheet2 = nullptr;  // "Launcher"
    ui::Control* tabSheet3 = nullptr;  // "Setting"
    ui::Timer* timer1 = nullptr;  // the one-second refresh

    Platform& p;
    ui::Host& host;
    ui::Form& form;
    MessagePump& pump;
    Tray& tray;
    MainOperations& ops;
};

}  // namespace wd

// The window table: owner resolution, the snapshot for undo, the row at a
// point, the recount and the checks across a relisting; and its row lookup,
// where one walk of the windows for all the rows of an operation gives what
// one walk per row gives (owner resolution, the commands that act row after
// row while they change the desktop, the icons of a fill).
#include <random>

#include "Fixture.h"
#include "reference/PerRowCatalog.h"
#include "winlist/CheckedRows.h"
#include "winlist/WindowWalk.h"

namespace wd::test {

namespace {

// The program's catalog, or the plain one, one walk per row, in its place.
enum class RowLookup { OneWalk, PerRow };
void Use(SimApp& s, RowLookup lookup) {
    if (lookup == RowLookup::PerRow) s.app->table.UseCatalog(std::make_unique<PerRowCatalog>(s.platform));
    else s.app->table.UseCatalog(std::make_unique<OneWalkCatalog>(s.platform));
}

// A desktop of other programs' windows drawn from a seed: owner chains in
// any z-order, titles shared along and across chains, hidden, minimized and
// "TApplication" windows, titles longer than a label.
struct RandomDesk : SimApp {
    std::mt19937 rng;
    std::vector<Hwnd> made;

    explicit RandomDesk(unsigned seed, int windows = 18) : rng(seed) {
        const std::string longTitle(100, 'L');
        const std::vector<std::string> titles = {"A", "B", "C", longTitle, longTitle.substr(0, 70)};
        for (int i = 0; i < windows; ++i) {
            sim::SimWindow w;
            w.title = titles[pick(titles.size())];
            w.className = chance(15) ? "TApplication" : chance(50) ? "TForm" : "Notepad";
            w.style = ws::MinimizeBox | (chance(75) ? ws::MaximizeBox | ws::ThickFrame : 0);
            w.pid = 3000 + static_cast<ProcessId>(pick(3));
            w.rect = rectXYWH(10 * i, 5 * i, 300 + i, 200 + i);
            w.visible = !chance(15);
            if (!made.empty() && chance(60)) w.owner = made[pick(made.size())];
            made.push_back(desk.addWindow(w));
        }
        // Owners below and above their windows alike.
        for (int i = 0; i < windows / 4; ++i)
            if (Hwnd h = made[pick(made.size())], o = made[pick(made.size())]; h != o) desk.window(h)->owner = o;
        // Minimizing hides what a window owns, as Windows does.
        for (Hwnd h : made)
            if (chance(25)) desk.sysCommand(h, sc::Minimize);
        for (Hwnd h : made)
            if (chance(10)) desk.sysCommand(h, sc::Maximize);
        desk.sysCommands.clear();
    }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }
    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; }
};

// What a command leaves behind, to compare two runs.
struct Outcome {
    std::vector<std::pair<Hwnd, std::uint32_t>> commands;
    std::vector<std::tuple<Hwnd, Rect, bool, bool, bool>> windows;  // rect, visible, minimized, maximized
    std::vector<std::string> messages;
    Hwnd current = 0;
    std::string title;
    bool operator==(const Outcome&) const = default;
};

// Every row's saved rectangle.
std::vector<std::vector<int>> Saved(const WindowTable& t) {
    std::vector<std::vector<int>> out;
    for (std::size_t row = 0; row < t.SavedGeometry->size(); ++row) out.push_back(SavedRect(t, row));
    return out;
}

Outcome outcomeOf(const RandomDesk& s) {
    Outcome o;
    o.commands = s.desk.sysCommands;
    for (Hwnd h : s.made)
        if (const sim::SimWindow* w = s.desk.window(h)) o.windows.emplace_back(h, w->rect, w->visible, w->minimized, w->maximized);
    o.messages = s.host.messages;
    o.current = s.app->table.CurrentWindow;
    o.title = s.app->table.CurrentTitle;
    return o;
}

}  // namespace

// Every window of the desktop, with a label it bears or another one, and
// the listed rows: the walk for all gives each what its own walk gives.
TEST(RowLookup, OneWalkResolvesEveryQueryAsItsOwnWalkDoes) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomDesk s(seed);
        TaskMain& m = s.start();
        WindowTable& t = m.table;
        const std::vector<std::string> labels = {"A", "B", "C", std::string(100, 'L'), std::string(70, 'L')};
        std::vector<OwnerQuery> queries;
        for (Hwnd h : s.made) queries.push_back({h, labels[s.pick(labels.size())]});
        queries.push_back({s.made.front(), "A"});  // the same window twice
        queries.push_back({0, "B"});               // no window: unowned windows are its own
        const std::vector<OwnerChain> all = ResolveOwnedWindows(s.desk, queries);
        ASSERT_EQ(all.size(), queries.size());
        for (std::size_t i = 0; i < queries.size(); ++i) {
            t.CurrentWindow = queries[i].window;
            t.CurrentTitle = queries[i].title;
            t.ResolveOwnedWindow();
            EXPECT_EQ(all[i].window, t.CurrentWindow) << "seed " << seed << ", query " << i;
            EXPECT_EQ(all[i].chain.back(), all[i].window);
        }

        // The snapshot of the listed rows, taken both ways.
        m.strip.LabelTitleDblClick();
        const auto saved = [&] { return Saved(t); };
        const auto oneWalk = saved();
        const Hwnd lastOneWalk = t.CurrentWindow;
        Use(s, RowLookup::PerRow);
        t.SnapshotGeometry();
        EXPECT_EQ(saved(), oneWalk) << "seed " << seed;
        EXPECT_EQ(t.CurrentWindow, lastOneWalk) << "seed " << seed;
    }
}

// The commands that act row after row change the desktop as they go
// (restoring shows what a window owns, minimizing hides it): each row must
// still get what its own walk gives at that moment. Two identical desktops,
// one run each way.
TEST(RowLookup, CommandsOnCheckedRowsActAsWithOneWalkPerRow) {
    struct Command {
        const char* name;
        void (*run)(TaskMain&);
    };
    const std::vector<Command> commands = {
        {"minimize", [](TaskMain& m) { control(m, "ButtonMinimize")->onClick(); }},
        {"maximize", [](TaskMain& m) { control(m, "ButtonMaximize")->onClick(); }},
        {"restore", [](TaskMain& m) { control(m, "ButtonRestore")->onClick(); }},
        {"top to bottom", [](TaskMain& m) { control(m, "ButtonHorizontal")->onClick(); }},
        {"side by side", [](TaskMain& m) { control(m, "ButtonVertical")->onClick(); }},
        {"cascade", [](TaskMain& m) { control(m, "ButtonCascade")->onClick(); }},
        {"undo", [](TaskMain& m) { control(m, "ButtonUndo")->onClick(); }},
    };
    for (unsigned seed = 1; seed <= 60; ++seed) {
        for (const Command& c : commands) {
            auto run = [&](RowLookup lookup) {
                auto s = std::make_unique<RandomDesk>(seed);
                TaskMain& m = s->start();
                Use(*s, lookup);
                m.strip.LabelTitleDblClick();
                for (auto& item : control<ui::ListView>(m, "ListView1")->items) item.checked = s->chance(60);
                m.taskBar.ListView1Click();  // the snapshot undo returns to
                // Between the snapshot and the command the user changes windows.
                for (Hwnd h : s->made) {
                    if (s->chance(20)) s->desk.sysCommand(h, sc::Minimize);
                    else if (s->chance(20)) s->desk.sysCommand(h, sc::Restore);
                }
                s->desk.sysCommands.clear();
                c.run(m);
                return outcomeOf(*s);
            };
            const Outcome perRow = run(RowLookup::PerRow);
            EXPECT_EQ(run(RowLookup::OneWalk), perRow) << c.name << ", seed " << seed;
        }
    }
}

// Unfolding recounts twice with nothing between: the second keeps what
// the first read, and leaves the table as a recount of its own would.
TEST(RowLookup, UnfoldingLeavesTheTableAsTwoRecountsDo) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        auto unfoldTwice = [&](RowLookup lookup) {
            auto s = std::make_unique<RandomDesk>(seed);
            TaskMain& m = s->start();
            Use(*s, lookup);
            m.strip.LabelTitleDblClick();
            for (auto& item : control<ui::ListView>(m, "ListView1")->items) item.checked = s->chance(50);
            m.taskBar.ListView1Click();
            m.strip.LabelTitleDblClick();  // folds
            m.strip.LabelTitleDblClick();  // unfolds: fill, recount, recount
            const WindowTable& t = m.table;
            std::vector<bool> checks;
            for (const SavedCheck& c : *t.SavedChecks) checks.push_back(c.SavedCheckState);
            return std::tuple{Saved(t), t.CurrentWindow, t.CurrentTitle, checks, t.CheckedCount};
        };
        EXPECT_EQ(unfoldTwice(RowLookup::OneWalk), unfoldTwice(RowLookup::PerRow)) << "seed " << seed;
    }
}

// The case worked out by hand: minimizing the first row's window hides the
// window at the end of a later row's chain, so that row now ends one step
// earlier, and its owner is minimized with it.
TEST(RowLookup, UndoOfAnEarlierRowShortensALaterRowsChain) {
    for (RowLookup lookup : {RowLookup::OneWalk, RowLookup::PerRow}) {
        SimApp s;
        auto add = [&](Hwnd owner) {
            sim::SimWindow w;
            w.title = "Tool";
            w.className = "TForm";
            w.owner = owner;
            w.pid = 3000;
            w.rect = rectXYWH(100, 100, 300, 200);
            return s.desk.addWindow(w);
        };
        // In the z-order: form, dialog, top; top owns form, form owns dialog.
        const Hwnd top = add(0);
        const Hwnd dialog = add(0);
        const Hwnd form = add(top);
        s.desk.window(dialog)->owner = form;
        s.desk.sysCommand(dialog, sc::Minimize);
        TaskMain& m = s.start();
        Use(s, lookup);
        m.strip.LabelTitleDblClick();
        ASSERT_EQ(WindowHandles(m.table), (std::vector<Hwnd>{form, dialog, top}));
        for (auto& item : control<ui::ListView>(m, "ListView1")->items) item.checked = true;
        m.taskBar.ListView1Click();  // every row ends at the minimized dialog: 160 x 24
        for (std::size_t row = 0; row < 3; ++row) ASSERT_EQ(SavedRect(m.table, row)[2], 160);
        s.desk.sysCommand(dialog, sc::Restore);
        s.desk.sysCommands.clear();

        control(m, "ButtonUndo")->onClick();
        // Row 0 (form) ends at dialog: form goes down first, which hides
        // dialog. Row 2 (top) then ends at form, whose owner is top.
        using C = std::pair<Hwnd, std::uint32_t>;
        EXPECT_EQ(s.desk.sysCommands, (std::vector<C>{{form, sc::Minimize}, {dialog, sc::Minimize},
                                                      {form, sc::Minimize}, {dialog, sc::Minimize},
                                                      {top, sc::Minimize}, {form, sc::Minimize}}));
        EXPECT_TRUE(s.desk.window(top)->minimized);
    }
}

// The icons of a fill: a process's path is looked up once, however many
// windows it has, and every row gets the icon it got with a lookup per row.
TEST(RowLookup, FillGivesEveryRowTheIconOfALookupPerRow) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        auto fill = [&](RowLookup lookup) {
            SimApp s;
            std::mt19937 rng(seed);
            auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
            s.desk.psapi = chance(80);
            s.desk.fullImageNames = chance(70);
            const std::vector<std::string> names = {"edit.exe", "EDIT.EXE", "view.exe", "myedit.exe", ""};
            std::vector<ProcessId> pids;
            for (int i = 0; i < 8; ++i) {
                const std::string name = names[rng() % names.size()];
                const std::string path = "C:\\P" + std::to_string(i) + "\\" + (name.empty() ? "x.exe" : name);
                pids.push_back(s.desk.addProcess({0, name, path, chance(80), chance(80)}));
                s.desk.iconIndices[path] = 10 + i;
                s.desk.iconIndices[name] = 30 + i;
            }
            for (int i = 0; i < 12; ++i)
                s.addWindow("w" + std::to_string(i), rectXYWH(0, 0, 100, 100), chance(20) ? "CabinetWClass" : "Edit",
                            chance(10) ? 9999 : pids[rng() % pids.size()]);
            TaskMain& m = s.start();
            Use(s, lookup);
            m.strip.LabelTitleDblClick();
            std::vector<std::pair<int, std::string>> rows;
            for (const auto& item : control<ui::ListView>(m, "ListView1")->items)
                rows.emplace_back(item.imageIndex, item.label);
            return rows;
        };
        const auto perRow = fill(RowLookup::PerRow);
        ASSERT_EQ(perRow.size(), 12u);
        EXPECT_EQ(fill(RowLookup::OneWalk), perRow) << "seed " << seed;
    }
}

}  // namespace wd::test

namespace wd::test {

// A kept walk answers resolutions that start anywhere, also where another
// ended, as a walk of their own does; so the menus' facts of the checked
// rows and a tick of the refresh come out the same both ways.
TEST(RowLookup, AKeptWalkServesChainedResolutionsAndTheTick) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        RandomDesk s(seed);
        TaskMain& m = s.start();
        WindowTable& t = m.table;
        WindowWalk walk(s.desk);
        const std::vector<std::string> labels = {"A", "B", "C", std::string(100, 'L'), std::string(70, 'L')};
        for (Hwnd h : s.made) {
            const std::string& title = labels[s.pick(labels.size())];
            t.CurrentWindow = h;
            t.CurrentTitle = title;
            t.ResolveOwnedWindow();
            const Hwnd once = t.CurrentWindow;
            t.ResolveOwnedWindow();
            EXPECT_EQ(walk.Resolve(h, title), once) << "seed " << seed;
            EXPECT_EQ(walk.Resolve(once, title), t.CurrentWindow) << "seed " << seed;
        }

        m.strip.LabelTitleDblClick();
        for (int row = 0; row < t.RowCount(); ++row)
            if (s.chance(60))
                control<ui::ListView>(m, "ListView1")->items[static_cast<std::size_t>(row)].checked = true;
        control<ui::ListView>(m, "ListView1")->onClick();
        for (Hwnd h : s.made)
            if (s.chance(30)) s.desk.moveWindow(h, 7, 9, 333, 222);
        if (s.chance(50) && !s.made.empty()) s.desk.foregroundWindow = s.made[s.pick(s.made.size())];

        auto facts = [&](RowLookup lookup) {
            if (lookup == RowLookup::PerRow) Use(s, lookup);
            std::vector<std::tuple<bool, bool, bool, std::uint32_t, std::string, std::uint32_t>> out;
            for (const auto& r : winlist::CheckedSelectionRows(t, s.desk))
                out.emplace_back(r.moved, r.outOfNormal, r.targetZoomed, r.targetStyle, r.targetClass, r.resolvedStyle);
            for (const auto& r : winlist::CheckedMinimizeRows(t, s.desk))
                out.emplace_back(r.minimized, false, false, r.style, "", 0);
            control(m, "ButtonUndo")->enabled = false;
            for (auto& item : control<ui::ListView>(m, "ListView1")->items) item.labelColor = cl::WindowText;
            control<ui::Timer>(m, "Timer1")->onTimer();
            std::vector<Color> colours;
            for (const auto& item : control<ui::ListView>(m, "ListView1")->items) colours.push_back(item.labelColor);
            return std::tuple{out, colours, control(m, "ButtonUndo")->enabled, t.CurrentWindow, t.CurrentTitle};
        };
        const auto oneWalk = facts(RowLookup::OneWalk);
        EXPECT_EQ(oneWalk, facts(RowLookup::PerRow)) << "seed " << seed;
    }
}

TEST(WindowTable, ResolveOwnedWindowFollowsSameTitleChains) {
    Started s;
    Hwnd app = s.addWindow("Tool");
    sim::SimWindow child;
    child.title = "Tool";
    child.className = "TForm";
    child.owner = app;
    child.pid = 3000;
    Hwnd first = s.desk.addWindow(child);
    child.owner = first;
    Hwnd second = s.desk.addWindow(child);
    child.owner = second;
    child.className = "TApplication";  // never taken
    s.desk.addWindow(child);
    child.owner = app;
    child.className = "TForm";
    child.title = "Other";  // another title
    s.desk.addWindow(child);

    s.m.table.CurrentWindow = app;
    s.m.table.CurrentTitle = "Tool";
    s.m.table.ResolveOwnedWindow();
    // Owned windows lie above their owners, so `second` is enumerated before
    // `first`: one pass takes one step of the chain.
    EXPECT_EQ(s.m.table.CurrentWindow, first);
    s.m.table.ResolveOwnedWindow();
    EXPECT_EQ(s.m.table.CurrentWindow, second);
}

TEST(WindowTable, LongTitleLabelDoesNotFindItsOwnedWindow) {
    Started s;
    const std::string title(100, 'T');
    Hwnd owner = s.addWindow(title);
    sim::SimWindow owned;
    owned.title = title;
    owned.owner = owner;
    owned.className = "TForm";
    owned.pid = 3000;
    s.desk.addWindow(owned);
    s.user.unfold();
    ASSERT_EQ(control<ui::ListView>(s.m, "ListView1")->items.back().label.size(), 70u);
    s.m.table.SelectRowWindow(s.m.table.RowCount() - 1);
    EXPECT_EQ(s.m.table.CurrentWindow, owner);
}

TEST(WindowTable, SnapshotRecordsMinimizedWindowsAs160By24) {
    Started s;
    s.addWindow("normal", rectXYWH(10, 20, 300, 200));
    Hwnd min = s.addWindow("min", rectXYWH(40, 50, 300, 200));
    s.desk.sysCommand(min, sc::Minimize);
    s.user.unfold();
    ASSERT_EQ(s.m.table.SavedGeometry->size(), 2u);
    EXPECT_EQ(SavedRect(s.m.table, 0),
              (std::vector<int>{-32000, -32000, 160, 24}));
    EXPECT_EQ(SavedRect(s.m.table, 1),
              (std::vector<int>{10, 20, 300, 200}));
}

// The snapshot is of the window that commands act on: a visible owned
// window with the listed window's title, else the listed window itself.
TEST(WindowTable, SnapshotRecordsTheVisibleOwnedWindowOfTheSameTitle) {
    struct Case {
        const char* why;
        std::string ownedTitle;
        bool ownedVisible;
        bool recordsOwned;
    };
    const Rect ownerRect = rectXYWH(10, 20, 300, 200);
    const Rect ownedRect = rectXYWH(400, 300, 250, 150);
    for (const Case& c : std::vector<Case>{
             {"visible, same title", "Tool", true, true},
             {"hidden, same title", "Tool", false, false},
             {"visible, other title", "Other", true, false},
         }) {
        Started s;
        Hwnd owner = s.addWindow("Tool", ownerRect);
        sim::SimWindow owned;
        owned.title = c.ownedTitle;
        owned.className = "TForm";
        owned.owner = owner;
        owned.pid = 3000;
        owned.rect = ownedRect;
        owned.visible = c.ownedVisible;
        s.desk.addWindow(owned);
        s.user.unfold();
        const auto& hs = WindowHandles(s.m.table);
        const auto row = static_cast<std::size_t>(std::find(hs.begin(), hs.end(), owner) - hs.begin());
        ASSERT_LT(row, s.m.table.SavedGeometry->size()) << c.why;
        const Rect& want = c.recordsOwned ? ownedRect : ownerRect;
        EXPECT_EQ(SavedRect(s.m.table, row),
                  (std::vector<int>{want.left, want.top, want.width(), want.height()}))
            << c.why;
    }
}

// The snapshot at a change of checks asks the owners only of windows that
// no walk saw before; an owned window that appeared since is such a window,
// and the snapshot takes its rectangle.
TEST(WindowTable, SnapshotsAskTheOwnersOfNewWindowsOnly) {
    Started s;
    const Rect ownedRect = rectXYWH(400, 300, 250, 150);
    const Hwnd tool = s.addWindow("Tool", rectXYWH(10, 20, 300, 200));
    s.addWindow("Other");
    s.user.unfold();
    s.desk.ops.clear();
    s.user.check(tool);
    EXPECT_EQ(s.desk.ops["owner"], 0);

    sim::SimWindow owned;
    owned.title = "Tool";
    owned.className = "TForm";
    owned.owner = tool;
    owned.pid = 3000;
    owned.rect = ownedRect;
    s.desk.addWindow(owned);
    s.desk.ops.clear();
    s.user.check(tool, false);
    EXPECT_EQ(s.desk.ops["owner"], 1);
    const auto row = static_cast<std::size_t>(s.user.rowOf(tool));
    EXPECT_EQ(SavedRect(s.m.table, row),
              (std::vector<int>{ownedRect.left, ownedRect.top, ownedRect.width(), ownedRect.height()}));
}

TEST(WindowTable, RowAtPoint) {
    Started s;
    for (int i = 0; i < 20; ++i) s.addWindow("w" + std::to_string(i));
    s.user.unfold();
    ASSERT_EQ(s.m.table.RowCount(), 20);
    struct Case {
        int x, y, scroll;
        std::optional<int> row;
    };
    for (const Case& c : std::vector<Case>{
             {30, 1, 0, 0}, {30, 16, 0, 0}, {30, 17, 0, std::nullopt}, {30, 18, 0, 1},
             {15, 5, 0, std::nullopt}, {16, 5, 0, 0}, {30, 0, 0, std::nullopt},
             {30, 17 * 20 + 5, 0, std::nullopt},
             {30, 5, 17, 1}, {30, 5, 20, 2}, {30, 5, 16, 0}, {30, 17 * 19 + 5, 17, 19},
         }) {
        control<ui::ListView>(s.m, "ListView1")->scrollY = c.scroll;
        EXPECT_EQ(s.m.table.RowAtPoint(c.x, c.y), c.row) << c.x << "," << c.y << " scroll " << c.scroll;
    }
}

TEST(WindowTable, RecountOnEmptyAndFullLists) {
    Started s;
    s.user.unfold();
    EXPECT_EQ(s.m.table.CheckedCount, 0);
    EXPECT_FALSE(s.m.table.AllSelected);
    EXPECT_FALSE(s.m.table.SelectionActive);
    EXPECT_TRUE(s.m.table.SavedGeometry->empty());

    Started t;
    t.addWindow("a");
    Hwnd b = t.addWindow("b");
    t.desk.sysCommand(b, sc::Minimize);
    t.user.unfold();
    t.user.check(0);
    t.user.check(1);
    EXPECT_TRUE(t.m.table.AllSelected);
    EXPECT_TRUE(t.m.table.CheckedMinimized);
    t.user.check(0, false);
    EXPECT_FALSE(t.m.table.AllSelected);
    EXPECT_EQ(t.m.table.CheckedCount, 1);
}

TEST(WindowTable, ChecksSurviveARelistingInWhichRowsMoved) {
    Started s;
    Hwnd a = s.addWindow("a");
    s.addWindow("b");
    Hwnd c = s.addWindow("c");
    s.user.unfold();  // rows: c, b, a
    s.user.check(0);
    s.user.check(2);
    s.desk.setForeground(a, kWindowWaitMs);  // a goes to the top
    s.addWindow("new");
    s.m.taskBar.ButtonListupClick();
    ASSERT_EQ(s.user.labels(), (std::vector<std::string>{"new", "a", "c", "b"}));
    std::vector<bool> checks;
    for (const auto& item : control<ui::ListView>(s.m, "ListView1")->items) checks.push_back(item.checked);
    EXPECT_EQ(checks, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ((WindowHandles(s.m.table))[1], a);
    EXPECT_EQ((WindowHandles(s.m.table))[2], c);
}

// Once every row is unchecked, the saved checks are stale: a re-listing
// must not bring them back.
TEST(WindowTable, RelistingAfterUncheckingEveryRowLeavesAllUnchecked) {
    Started s;
    s.addWindow("a");
    s.addWindow("b");
    s.user.unfold();
    s.user.check(0);
    s.user.check(1);
    s.user.check(0, false);
    s.user.check(1, false);
    s.m.taskBar.ButtonListupClick();
    ASSERT_EQ(s.m.table.RowCount(), 2);
    EXPECT_FALSE(control<ui::ListView>(s.m, "ListView1")->items[0].checked);
    EXPECT_FALSE(control<ui::ListView>(s.m, "ListView1")->items[1].checked);
    EXPECT_FALSE(s.m.table.SelectionActive);
}

}  // namespace wd::test

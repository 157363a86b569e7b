#pragma once
// A form holding one launch button as the launcher rows have it, on a
// desktop with a program, a document of its type and a folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "launcher/LaunchButton.h"
#include "launcher/LaunchSettingsDialog.h"
#include "sim/SimDesktop.h"
#include "sim/SimHost.h"

namespace wd::test {

const std::string kEdit = "C:\\Tools\\edit.exe";
const std::string kReadMe = "C:\\My Docs\\read me & you.txt";

struct ButtonHost {
    sim::SimDesktop desk;
    sim::SimHost host{desk};
    Platform platform = desk.platform();
    ui::Form form{"Host"};
    TLaunchButton* button = nullptr;
    std::vector<std::string> updates;  // the path at every OnUpdated

    ButtonHost() {
        form.bounds = rectXYWH(100, 100, 177, 300);
        host.attach(form);
        button = &form.add<TLaunchButton>("Button1", &form, platform, host);
        button->bounds = rectXYWH(19, 22, 20, 20);
        button->SetAcceptDragFile(true);
        button->IsIconSmall = true;
        button->OnUpdated = [this](TLaunchButton& b) { updates.push_back(b.ProgramPath()); };
        desk.programs[kEdit] = sim::SimProgram{"TEdit", "Edit"};
        desk.associations[".txt"] = kEdit;
        desk.files[kReadMe] = "";
        desk.folders.insert("C:\\Tools");
        desk.iconCounts[kEdit] = 3;
    }

    int windows(const std::string& cls) {
        int n = 0;
        desk.enumWindows([&](Hwnd h) { n += desk.className(h) == cls; });
        return n;
    }

    // Opens the settings dialog and runs `user` while it shows.
    LaunchSettingsDialog* openDialog(std::function<void(LaunchSettingsDialog&)> user) {
        LaunchSettingsDialog* seen = nullptr;
        host.modalUsers.push_back([this, &seen, user](ui::Form&) {
            seen = button->dialog();
            ASSERT_NE(seen, nullptr);
            user(*seen);
        });
        host.mouseUp(*button, ui::MouseButton::Right);
        EXPECT_EQ(button->dialog(), nullptr);  // closed and freed again
        return seen;
    }
};

}  // namespace wd::test

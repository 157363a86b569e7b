// The launch button's settings dialog: OK, cancel and the checks of its
// fields, and its place on the screen at the monitor's DPI.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "Worlds.h"
#include "launcher/ButtonHost.h"
#include "launcher/LaunchSettingsDialog.h"
#include "settings/IniFile.h"

namespace wd::test {

// The settings dialog at the monitor's DPI: its window as wide as 420
// design pixels there, one pixel below the button's real bottom edge at its
// real left edge, flush with the screen's right edge when it would reach
// it, and inside the work area (above the taskbar) near the bottom.
TEST(DisplayScaling, TheSettingsDialogIsPlacedByItsRuleInScreenPixels) {
    struct Case {
        int dpi;
        Point form;  // the main form's place
        bool flushRight, aboveTaskbar;
    };
    // At 144 DPI the dialog is 420 * 144 / 96 = 630 pixels wide, so it goes flush right once the
    // button's left edge passes 1024 - 630 = 394. That is why a form at 300 still leaves room and
    // one at 900 does not. The last row meets both limits at once.
    for (const Case& c : std::vector<Case>{{96, {300, 20}, false, false},
                                           {144, {300, 20}, false, false},
                                           {144, {900, 20}, true, false},
                                           {144, {300, 400}, false, true},
                                           {120, {900, 500}, true, true}}) {
        SimApp s;
        // The form's place comes from the settings file, so the file has to be written before
        // start().
        s.desk.files[settings::IniPathFor(s.desk.exe)] =
            "[Setting]\r\nLeft=" + std::to_string(c.form.x) + "\r\nTop=" + std::to_string(c.form.y) + "\r\n";
        s.host.dpi = c.dpi;
        TaskMain& m = s.start();
        s.user.unfold();
        TLaunchButton& button = *m.launcher.Button(1);
        const Rect b = s.host.screenRect(button);
        // The dialog's window exists just while mouseUp runs, which returns after the dialog has
        // closed. Its rectangle is therefore copied out by a callback, queued before the right
        // click that opens the dialog.
        Rect dialog;
        s.host.modalUsers.push_back([&](ui::Form& form) { dialog = s.host.windowRect(form); });
        s.host.mouseUp(button, ui::MouseButton::Right);
        const std::string at = std::to_string(c.dpi) + " DPI, form at " + std::to_string(c.form.x) + "," +
                               std::to_string(c.form.y);
        EXPECT_EQ(b.width(), ui::Scaled(20, c.dpi)) << at;
        EXPECT_EQ(dialog.width(), ui::Scaled(LaunchSettingsDialog::kWidth, c.dpi)) << at;
        EXPECT_EQ(dialog.height(), ui::Scaled(LaunchSettingsDialog::kClientHeight, c.dpi)) << at;
        // The screen is 1024 pixels wide, and 738 is the bottom of the work area. A dialog that
        // would reach below it is moved up until its bottom edge sits there, even if it then
        // covers the button.
        EXPECT_EQ(dialog.left, c.flushRight ? 1024 - dialog.width() : b.left) << at;
        EXPECT_EQ(dialog.top, c.aboveTaskbar ? 738 - dialog.height() : b.bottom + 1) << at;
    }
}

TEST(LaunchSettingsDialog, OpensBesideTheButtonWithTheRegistration) {
    ButtonHost h;
    h.button->SetProgramTitle("エディタ");
    h.button->ProgramDir = "C:\\Tools";
    h.button->ProgramOption = "-n";
    h.button->ProgramState = TProgState::psMaximized;
    h.button->SetProgramPath(kEdit);
    // The checks run inside the callback, while the dialog is open. By the time openDialog
    // returns, the dialog has been released, so the pointer it gives back may be compared with
    // null but not followed.
    const LaunchSettingsDialog* d = h.openDialog([&](LaunchSettingsDialog& d) {
        EXPECT_EQ(d.form.caption, "アプリケーションの設定");
        EXPECT_EQ(d.form.bounds.left, 119);   // the button's left edge on the screen
        EXPECT_EQ(d.form.bounds.top, 143);    // one pixel below its bottom
        EXPECT_EQ(d.form.windowWidth, 420);
        EXPECT_TRUE(d.form.topmost);
        EXPECT_EQ(d.editTitle->caption, "エディタ");
        EXPECT_EQ(d.editPath->caption, kEdit);
        EXPECT_EQ(d.editDir->caption, "C:\\Tools");
        EXPECT_EQ(d.editOption->caption, "-n");
        EXPECT_EQ(d.comboState->items[static_cast<std::size_t>(d.comboState->itemIndex)], "最大化で起動");
        EXPECT_EQ(d.buttonCancel->hint, "変更をすべて破棄して終了します");
        // A program offers its own icons.
        EXPECT_EQ(d.scrollIcon->max, 2);
        // With no icon file registered, the preview comes from the program itself.
        EXPECT_EQ(d.buttonIcon->fileIcon.file, kEdit);
    });
    EXPECT_NE(d, nullptr);
    EXPECT_EQ(h.host.modals, std::vector<std::string>{"LaunchSettingsDialog"});
    EXPECT_EQ(h.host.released, std::vector<std::string>{"LaunchSettingsDialog"});

    // Near the screen's right edge it opens flush with that edge.
    h.form.bounds = rectXYWH(980, 100, 177, 300);
    // The button now lies right of 604, the last left edge at which 420 pixels still fit on the
    // screen, so the dialog's place no longer depends on the button's.
    h.openDialog([](LaunchSettingsDialog& d) { EXPECT_EQ(d.form.bounds.left, 1024 - 420); });
}

TEST(LaunchSettingsDialog, OkChecksItsFieldsThenAppliesThemAndRaisesUpdated) {
    ButtonHost h;
    h.button->SetProgramPath(kEdit);
    h.openDialog([&](LaunchSettingsDialog& d) {
        // Fills both fields, presses OK and tells whether the dialog stayed open: true means the
        // input was refused.
        auto ok = [&](const char* path, const char* title) {
            d.editPath->caption = path;
            d.editTitle->caption = title;
            h.host.click(*d.buttonOk);
            return d.form.shown;  // still open
        };
        // Each of these three calls breaks one rule and keeps the others, so each message can be
        // tied to its check: an empty path, a path that does not exist, and a title in Hangul,
        // which code page 932 cannot hold.
        EXPECT_TRUE(ok("", "メモ"));
        EXPECT_TRUE(ok("C:\\nowhere.txt", "メモ"));
        EXPECT_TRUE(ok(kReadMe.c_str(), "한글"));
        EXPECT_EQ(h.host.messages,
                  (std::vector<std::string>{"パス名は必ず必要です！！", "ファイル（ディレクトリ）が存在しません！！",
                                            "設定ファイルに保存できない文字がタイトルに含まれています！！"}));
        // Nothing reached the button meanwhile, and the fields keep what was typed.
        EXPECT_EQ(h.button->ProgramPath(), kEdit);
        EXPECT_EQ(d.editTitle->caption, "한글");
        EXPECT_TRUE(h.updates.empty());

        d.editDir->caption = "C:\\My Docs";
        d.editOption->caption = "/p";
        EXPECT_FALSE(ok(kReadMe.c_str(), "読んでね"));
        EXPECT_EQ(d.form.modalResult, LaunchSettingsDialog::kOk);
    });
    // One entry after four presses of OK: the refused ones raised nothing, and the accepted one
    // raised the event once, with the new path.
    EXPECT_EQ(h.updates, std::vector<std::string>{kReadMe});
    EXPECT_EQ(h.button->ProgramTitle(), "読んでね");
    EXPECT_EQ(h.button->hint, "読んでね");
    EXPECT_EQ(h.button->ProgramDir, "C:\\My Docs");
    EXPECT_EQ(h.button->ProgramOption, "/p");
    EXPECT_EQ(h.button->fileIcon.file, kReadMe);

    // A folder is a path too.
    h.openDialog([&](LaunchSettingsDialog& d) {
        // The title and the other fields keep what the first OK stored, so the path is all that
        // changes here.
        d.editPath->caption = "C:\\Tools";
        h.host.click(*d.buttonOk);
    });
    EXPECT_EQ(h.button->ProgramPath(), "C:\\Tools");
}

// A 32-bit WinDeck on 64-bit Windows takes a program only the 64-bit
// System32 holds, offers its icons and stores the path as it was typed.
TEST(LaunchSettingsDialog, TakesAProgramOfThe64BitSystemFolderUnderWow64) {
    ButtonHost h;
    // Under Wow64 a 32-bit process that names System32 is redirected to another folder, where this
    // program does not exist. A plain existence check on the typed path would refuse it.
    MakeWorld(h.desk, World::Wow64);
    h.desk.iconCounts[kOnly64] = 5;
    h.button->SetProgramPath(kEdit);
    h.openDialog([&](LaunchSettingsDialog& d) {
        d.editPath->caption = kOnly64;
        h.host.click(*d.buttonOk);
        EXPECT_FALSE(d.form.shown);
    });
    EXPECT_TRUE(h.host.messages.empty());
    EXPECT_EQ(h.updates, std::vector<std::string>{kOnly64});
    // The image may name the file by another path that gets round the redirection, so seen() is
    // used to compare the file that is reached. The registration itself is compared as text, since
    // it must stay as typed.
    EXPECT_EQ(h.desk.seen(h.button->fileIcon.file), kOnly64);
    h.openDialog([&](LaunchSettingsDialog& d) {
        EXPECT_EQ(h.button->IconSourcePath, kOnly64);
        // The slider's maximum is the last icon's number, not the count: 5 icons give 4.
        EXPECT_EQ(d.scrollIcon->max, 4);
        EXPECT_EQ(h.desk.seen(d.buttonIcon->fileIcon.file), kOnly64);
        // Moving the slider makes the icon source the button's icon file. The check after the
        // dialog wants the plain System32 name there, not a path valid for one kind of process.
        d.scrollIcon->setPosition(3);
        h.host.click(*d.buttonOk);
    });
    EXPECT_EQ(h.button->ProgramIconPath, kOnly64);
    EXPECT_EQ(h.button->ProgramPath(), kOnly64);
}

TEST(LaunchSettingsDialog, HintFollowsTheTitleOrTheFileNameAfterEveryOk) {
    ButtonHost h;
    h.button->SetProgramTitle("エディタ");
    h.button->SetProgramPath(kEdit);
    const struct {
        std::string title, path, hint;
    } steps[] = {
        {"", kEdit, "edit.exe"},  // the title cleared, the same path
        {"メモ", kEdit, "メモ"},
        {"", kReadMe, "read me & you.txt"},
        {"", kReadMe, "read me & you.txt"},  // nothing changed
        {"エディタ", kEdit, "エディタ"},
    };
    // All steps use the same button, so each row starts from what the row before it left. The
    // first one matters most: the path stays the same and just the title is cleared, and the
    // tooltip must still be worked out again.
    for (const auto& step : steps) {
        h.openDialog([&](LaunchSettingsDialog& d) {
            d.editTitle->caption = step.title;
            d.editPath->caption = step.path;
            h.host.click(*d.buttonOk);
        });
        EXPECT_EQ(h.button->hint, step.hint) << step.title << " " << step.path;
    }
}

TEST(LaunchSettingsDialog, EveryCancelDiscardsTheStateAndIconChanges) {
    // The ways to close without OK. Each gets a fresh button in the loop below, so a change left
    // behind by one cannot hide in the next.
    const struct {
        const char* how;
        void (*close)(sim::SimHost&, LaunchSettingsDialog&);
    } cancels[] = {
        {"button", [](sim::SimHost& host, LaunchSettingsDialog& d) { host.click(*d.buttonCancel); }},
        {"Escape", [](sim::SimHost& host, LaunchSettingsDialog& d) { host.pressEscape(d.form); }},
        {"Escape in a field",
         [](sim::SimHost& host, LaunchSettingsDialog& d) { host.pressKey(*d.editTitle, ui::key::Escape); }},
        {"Enter on the focused cancel button",
         [](sim::SimHost& host, LaunchSettingsDialog& d) { host.pressKey(*d.buttonCancel, ui::key::Enter); }},
        {"close box", [](sim::SimHost& host, LaunchSettingsDialog& d) { host.closeBox(d.form); }},
    };
    for (const auto& cancel : cancels) {
        ButtonHost h;
        h.button->SetProgramPath(kEdit);
        h.desk.iconCounts["C:\\icons.dll"] = 5;
        // Queues the answer of the file-open dialog that the click on the icon button brings up.
        h.host.fileNames.push_back("C:\\icons.dll");
        h.openDialog([&](LaunchSettingsDialog& d) {
            // The three changes here go straight to the button, not into fields that wait for OK.
            // Cancelling therefore has to put back the old state, icon file and icon number;
            // merely closing the dialog would leave all three changed.
            h.host.choose(*d.comboState, 2);
            h.host.click(*d.buttonIcon);
            d.scrollIcon->setPosition(3);
            // Live on the button while the dialog shows...
            EXPECT_EQ(h.button->ProgramState, TProgState::psMaximized);
            EXPECT_EQ(h.button->ProgramIconNo(), 3);
            cancel.close(h.host, d);
            EXPECT_FALSE(d.form.shown);
        });
        // ...and taken back when it closes.
        EXPECT_EQ(h.button->ProgramState, TProgState::psNormal) << cancel.how;
        EXPECT_EQ(h.button->ProgramIconPath, "") << cancel.how;
        EXPECT_EQ(h.button->ProgramIconNo(), 0) << cancel.how;
        EXPECT_TRUE(h.updates.empty()) << cancel.how;
        // A launch shows that the restored state is the one in use: had the maximized state
        // survived, the show command would be 3.
        h.host.click(*h.button);
        EXPECT_EQ(h.button->ShowCommand, 1) << cancel.how;
    }
}

TEST(LaunchSettingsDialog, EnterIsOkUnlessAnotherButtonHasTheFocus) {
    ButtonHost h;
    h.button->SetProgramPath(kEdit);
    // From a field: OK, with what was typed.
    h.openDialog([&](LaunchSettingsDialog& d) {
        // Setting the caption stands for typing. Enter must take the field's current text,
        // although no button was clicked and the focus never left the field.
        d.editTitle->caption = "typed";
        h.host.pressKey(*d.editTitle, ui::key::Enter);
        EXPECT_FALSE(d.form.shown);
    });
    EXPECT_EQ(h.button->ProgramTitle(), "typed");
    EXPECT_EQ(h.updates, std::vector<std::string>{kEdit});
    // On the focused 参照: the file-open dialog, and the dialog stays.
    h.host.fileNames.push_back(kReadMe);
    h.openDialog([&](LaunchSettingsDialog& d) {
        h.host.pressKey(*d.buttonBrowse, ui::key::Enter);
        EXPECT_TRUE(d.form.shown);
        EXPECT_EQ(d.editPath->caption, kReadMe);
        // Escape drops the browsed path again, which is why the updates still count one
        // afterwards, from the first dialog.
        h.host.pressEscape(d.form);
    });
    EXPECT_EQ(h.host.fileDialogs, 1);
    EXPECT_EQ(h.updates.size(), 1u);
}

TEST(LaunchSettingsDialog, IconSliderAndDefault) {
    ButtonHost h;
    h.button->SetProgramPath(kEdit);
    h.desk.iconCounts["C:\\icons.dll"] = 5;
    h.desk.files["C:\\empty.txt"] = "";
    h.desk.iconCounts["C:\\empty.txt"] = 0;
    // Answers are taken in order, one for each file-open dialog. With both used up, the third
    // click on the icon button counts as cancelled.
    h.host.fileNames = {"C:\\icons.dll", "C:\\empty.txt"};
    h.openDialog([&](LaunchSettingsDialog& d) {
        h.host.click(*d.buttonIcon);
        EXPECT_EQ(d.scrollIcon->max, 4);
        // The serial is copied from the actual image, so the comparison covers everything but
        // that. Number 0 of a newly chosen file has the flag set; the next step, to number 2,
        // clears it.
        EXPECT_EQ(d.buttonIcon->fileIcon, (ui::FileIcon{"C:\\icons.dll", true, 0, 16, d.buttonIcon->fileIcon.serial}));
        d.scrollIcon->setPosition(2);
        EXPECT_EQ(d.buttonIcon->fileIcon, (ui::FileIcon{"C:\\icons.dll", false, 2, 16, d.buttonIcon->fileIcon.serial}));
        EXPECT_EQ(h.button->ProgramIconNo(), 2);
        EXPECT_EQ(h.button->ProgramIconPath, "C:\\icons.dll");
        // A file without icons is refused; the icons stay where they came from.
        h.host.click(*d.buttonIcon);
        EXPECT_EQ(h.host.messages, std::vector<std::string>{"このファイルにはアイコンがありません！！"});
        EXPECT_EQ(h.button->ProgramIconPath, "C:\\icons.dll");
        EXPECT_EQ(h.button->IconSourcePath, "C:\\icons.dll");
        EXPECT_EQ(d.scrollIcon->max, 4);
        // Cancelled file dialog: nothing.
        h.host.click(*d.buttonIcon);
        EXPECT_EQ(h.host.fileDialogs, 3);
        EXPECT_EQ(h.button->ProgramIconNo(), 2);

        // The default drops the icon file and the number together, and the slider and the preview
        // follow, back to the program's own icon.
        h.host.click(*d.buttonDefault);
        EXPECT_EQ(h.button->ProgramIconPath, "");
        EXPECT_EQ(h.button->ProgramIconNo(), 0);
        EXPECT_EQ(d.scrollIcon->position, 0);
        EXPECT_EQ(d.buttonIcon->fileIcon, (ui::FileIcon{kEdit, true, 0, 16, d.buttonIcon->fileIcon.serial}));
        h.host.fileNames.push_back("C:\\icons.dll");
        h.host.click(*d.buttonIcon);
        d.scrollIcon->setPosition(4);
        h.host.click(*d.buttonOk);
    });
    // OK keeps the icon and shows it on the button.
    EXPECT_EQ(h.button->fileIcon, (ui::FileIcon{"C:\\icons.dll", false, 4, 16, h.button->fileIcon.serial}));
    // Choosing files, moving the slider and restoring the default changed the button several
    // times, yet just the final OK raised the event.
    EXPECT_EQ(h.updates.size(), 1u);
}

TEST(LaunchSettingsDialog, StoredIconNumberBeyondTheFilesIcons) {
    ButtonHost h;
    h.desk.iconCounts["C:\\icons.dll"] = 3;
    h.button->ProgramIconPath = "C:\\icons.dll";
    h.button->SetProgramIconNo(9);
    h.button->SetProgramPath(kEdit);
    h.openDialog([&](LaunchSettingsDialog& d) {
        // Number 9 is beyond a file of 3 icons, so it is cut to the last one, 2. The cut value
        // also goes to the button as soon as the dialog opens, which keeps slider, preview and
        // button in agreement.
        EXPECT_EQ(d.scrollIcon->position, 2);
        EXPECT_EQ(h.button->ProgramIconNo(), 2);
        EXPECT_EQ(d.buttonIcon->fileIcon.index, 2);
        h.host.click(*d.buttonOk);
    });
    // A document offers the icons of the program that opens it.
    h.button->SetProgramPath("");
    h.button->SetProgramPath(kReadMe);
    h.openDialog([&](LaunchSettingsDialog& d) {
        // This check tells the sources apart; the slider's maximum cannot, since icons.dll and the
        // program both have three icons. It also shows that the icon file set earlier no longer
        // counts once the path has been emptied.
        EXPECT_EQ(h.button->IconSourcePath, kEdit);
        EXPECT_EQ(d.scrollIcon->max, 2);
    });
}

TEST(LaunchSettingsDialog, DeleteAsksThenClearsAndRaisesUpdated) {
    ButtonHost h;
    h.button->SetProgramTitle("エディタ");
    h.button->SetProgramPath(kEdit);
    // The first question is answered no, which must leave the dialog open and the registration
    // whole; the second yes clears the button and closes the dialog.
    h.host.answers = {false, true};
    h.openDialog([&](LaunchSettingsDialog& d) {
        h.host.click(*d.buttonDelete);
        EXPECT_TRUE(d.form.shown);
        EXPECT_EQ(h.button->ProgramPath(), kEdit);
        h.host.click(*d.buttonDelete);
        EXPECT_FALSE(d.form.shown);
    });
    EXPECT_EQ(h.host.questions.size(), 2u);
    EXPECT_EQ(h.host.questions[0], "このアイコンを削除してよろしいですか？");
    // The event carries the button's path, which is empty after a deletion, and the refused
    // attempt added no entry.
    EXPECT_EQ(h.updates, std::vector<std::string>{""});
    EXPECT_EQ(h.button->ProgramPath(), "");
    EXPECT_EQ(h.button->ProgramIconPath, "");
    EXPECT_EQ(h.button->hint, "未登録");
    EXPECT_TRUE(h.button->fileIcon.empty());
}

TEST(LaunchSettingsDialog, DeleteClearsTheIconFileAndNumberToo) {
    ButtonHost h;
    h.desk.iconCounts["C:\\icons.dll"] = 5;
    h.button->ProgramIconPath = "C:\\icons.dll";
    h.button->SetProgramIconNo(3);
    h.button->SetProgramPath(kEdit);
    h.host.answers = {true};
    h.openDialog([&](LaunchSettingsDialog& d) {
        // Makes sure the icon file and number were really in use before the deletion. If they
        // outlived it, the next program registered on this button would show icon 3 of the old
        // file.
        ASSERT_EQ(d.scrollIcon->position, 3);
        h.host.click(*d.buttonDelete);
    });
    EXPECT_EQ(h.button->ProgramPath(), "");
    EXPECT_EQ(h.button->ProgramIconPath, "");
    EXPECT_EQ(h.button->ProgramIconNo(), 0);
    EXPECT_EQ(h.updates, std::vector<std::string>{""});
}

TEST(LaunchSettingsDialog, OpeningPreviewsTheStoredIconOfTheIconFile) {
    struct Case {
        int icons;  // in the icon file
        // The number the button holds before opening; the preview must show this one in every row,
        // even where the slider cannot.
        int stored;
        int slider;
    };
    // Extracted by its number, also number 0; a file whose icons cannot be
    // counted leaves the slider at 0 and the stored number shown.
    for (const Case& c : {Case{5, 0, 0}, Case{5, 3, 3}, Case{0, 3, 0}}) {
        ButtonHost h;
        h.desk.iconCounts["C:\\icons.dll"] = c.icons;
        h.button->ProgramIconPath = "C:\\icons.dll";
        h.button->SetProgramIconNo(c.stored);
        h.button->SetProgramPath(kEdit);
        h.openDialog([&](LaunchSettingsDialog& d) {
            // The flag is false even for number 0, unlike the image the button's own rule picks
            // for that number. In the last row no icons can be counted, so there is no last one to
            // cut to: the slider rests at 0 while the preview keeps number 3.
            EXPECT_EQ(d.buttonIcon->fileIcon, (ui::FileIcon{"C:\\icons.dll", false, c.stored, 16, d.buttonIcon->fileIcon.serial}))
                << c.icons << " icons, number " << c.stored;
            EXPECT_EQ(d.scrollIcon->position, c.slider);
        });
    }
}

TEST(LaunchSettingsDialog, TheSliderTakesTheIconSourceForTheIconFile) {
    // A program offers its own icons, a document those of its program.
    for (const std::string& path : {kEdit, kReadMe}) {
        ButtonHost h;
        h.button->SetProgramPath(path);
        h.openDialog([&](LaunchSettingsDialog& d) {
            ASSERT_EQ(h.button->ProgramIconPath, "");
            // The number alone would not do: with an empty icon file it would be looked up in the
            // registered path, which for a document is not the file whose icons the slider offers.
            // So the move stores the source, kEdit, along with the number.
            d.scrollIcon->setPosition(2);
            EXPECT_EQ(h.button->ProgramIconPath, kEdit) << path;
            EXPECT_EQ(h.button->ProgramIconNo(), 2) << path;
            h.host.click(*d.buttonOk);
        });
        EXPECT_EQ(h.button->fileIcon, (ui::FileIcon{kEdit, false, 2, 16, h.button->fileIcon.serial})) << path;
    }
}

TEST(LaunchSettingsDialog, BrowseFillsThePathField) {
    ButtonHost h;
    // One answer for two clicks: the second finds none left and counts as cancelled.
    h.host.fileNames = {kReadMe};
    h.openDialog([&](LaunchSettingsDialog& d) {
        h.host.click(*d.buttonBrowse);
        EXPECT_EQ(d.editPath->caption, kReadMe);
        d.editPath->caption = "typed";
        h.host.click(*d.buttonBrowse);  // cancelled: the field keeps its text
        EXPECT_EQ(d.editPath->caption, "typed");
    });
    EXPECT_EQ(h.button->ProgramPath(), "");  // the close box changed nothing
}

}  // namespace wd::test

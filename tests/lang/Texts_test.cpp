// The texts in both languages: the Japanese ones exactly as the program has
// always shown them, an English one for every name, and English menus that
// a keyboard can still walk.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Fixture.h"
#include "lang/Texts.h"
#include "text/Unicode.h"
#include "ui/Texts.h"

namespace wd::test {

namespace {

using lang::Language;

// Every Japanese text as the program showed it before the tables existed.
const std::vector<std::pair<std::string, std::string>> kToday = {
        // The frame, the title strip and its "x" menu.
        {"TaskMain.ProgressBar1:hint", "ｳｨﾝﾄﾞｳを取得しています"},
        {"TaskMain.ButtonExit:hint", "DAXO WinDeckを終了します"},
        {"TaskMain.ButtonFormShow:hint", "非表示にします"},
        {"TaskMain.Version", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
        {"TaskMain.TrayIconShow", "ﾄﾚｲｱｲｺﾝ表示(&S)"},
        {"TaskMain.ArrangeOnOwnMonitor", "WinDeckのﾓﾆﾀｰに並べる(&M)"},
        {"TaskMain.English", "&English"},
        {"TaskMain.Help1", "ヘルプ(&H)"},
        {"TaskMain.Exit", "終了(&X)"},
        {"Frame.ExitQuestion", "WinDeckを終了して宜しいですか?"},
        {"Help.File", "help.htm"},
        {"TaskMain", "DAXO TaskMain"},
        {"Frame.Title", "DAXO WinDeck"},
        {"Frame.GoodBye", "Good-Bye"},
        {"Tray.Tip", "{0}\r\n DAXO WinDeck"},
        {"TaskMain.ButtonListup", "L"},
        {"TaskMain.ButtonFormShow", "H"},
        {"TaskMain.ButtonSmall", "▼"},
        {"TaskMain.ButtonOpen", "△"},
        {"TaskMain.ButtonExit", "x"},
        {"TaskMain.TabSheet1", "Task Bar"},
        {"TaskMain.TabSheet2", "Launcher"},
        {"TaskMain.TabSheet3", "Setting"},

        // The About box.
        {"AboutBox", "DAXO WinDeck バージョン情報"},
        {"About.Thanks", "{0} 様\r\nご使用有難うございます m(__)m"},
        {"About.Version", "Version {0}"},
        {"AboutBox.Copyright", "WinDeck Project"},
        {"AboutBox.OKButton", "OK"},

        // The "Task Bar" tab.
        {"TaskMain.TabSheet1:hint", "ﾀｽｸﾊﾞｰの操作をします"},
        {"TaskMain.ButtonMinimize", "全て最小化"},
        {"TaskMain.ButtonMaximize", "選択して最大化"},
        {"TaskMain.ButtonHorizontal", "上下に並べて表示"},
        {"TaskMain.ButtonVertical", "左右に並べて表示"},
        {"TaskMain.ButtonCascade", "重ねて表示"},
        {"TaskMain.ButtonClose", "リストアップ"},
        {"TaskMain.ButtonRestore", "選択して戻す"},
        {"TaskMain.ButtonSelectAll", "全て選択"},
        {"TaskMain.BitBtnReverse", "反転"},
        {"TaskMain.PopupMenuSelectAll", "全て選択(&A)"},
        {"TaskMain.PopupMenuReverse", "反転(&R)"},
        {"TaskMain.ButtonUndo", "Undo"},
        {"TaskMain.BitBtnMyGroup1", "MG"},
        {"TaskMain.BitBtnGroup1", "G"},
        {"List.CannotMinimize", " は最小化出来ません"},
        {"List.CannotMaximize", " は最大化出来ません"},
        {"List.OutOfMemory", "メモリ不足です。終了します。"},

        // What the tab's commands show in each mode.
        {"Mode.MinimizeAll", "全て最小化"},
        {"Mode.MinimizeAll:hint", "全てのｳｨﾝﾄﾞｳを最小化します"},
        {"Mode.MinimizeAll:menu", "全ｳｨﾝﾄﾞｳを最小化(&M)"},
        {"Mode.RestoreAll", "元のｻｲｽﾞに戻す"},
        {"Mode.RestoreAll:hint", "最小化したｳｨﾝﾄﾞｳを元のｻｲｽﾞに戻します"},
        {"Mode.RestoreAll:menu", "元に戻す-すべて最小化(&U)"},
        {"Mode.MinimizeSelected", "選択して最小化"},
        {"Mode.MinimizeSelected:hint", "選択したｳｨﾝﾄﾞｳを最小化します"},
        {"Mode.MinimizeSelected:menu", "選択して最小化(&M)"},
        {"Mode.SmallSelected:hint", "選択したｳｨﾝﾄﾞｳを左ｸﾘｯｸで最小化、中ｸﾘｯｸで切り替えます"},
        {"Mode.Horizontal:hint", "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを上下に並べて表示します"},
        {"Mode.HorizontalSelected:hint", "選択したｳｨﾝﾄﾞｳを上下に並べて表示します"},
        {"Mode.Vertical:hint", "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを左右に並べて表示します"},
        {"Mode.VerticalSelected:hint", "選択したｳｨﾝﾄﾞｳを左右に並べて表示します"},
        {"Mode.Undo:hint", "いわゆるｱﾝﾄﾞｩです(^^)"},
        {"Mode.UndoSelected:hint", "選択したｳｨﾝﾄﾞｳをｱﾝﾄﾞｩします"},
        {"Mode.Cascade:hint", "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを重ねて表示します"},
        {"Mode.CascadeSelected:hint", "選択したｳｨﾝﾄﾞｳを重ねて表示します"},
        {"Mode.Close", "リストアップ"},
        {"Mode.Close:hint", "ｳｲﾝﾄﾞｳをﾘｽﾄｱｯﾌﾟします"},
        {"Mode.CloseSelected", "選択して閉じる"},
        {"Mode.CloseSelected:hint", "選択したｳｲﾝﾄﾞｳを閉じます"},
        {"Mode.Cascade:menu", "重ねて表示(&S)"},
        {"Mode.CascadeSelected:menu", "選択して重ねて表示(&S)"},
        {"Mode.Horizontal:menu", "上下に並べて表示(&H)"},
        {"Mode.HorizontalSelected:menu", "選択して上下に並べて表示(&H)"},
        {"Mode.Vertical:menu", "左右に並べて表示(&E)"},
        {"Mode.VerticalSelected:menu", "選択して左右に並べて表示(&E)"},
        {"Mode.Undo:menu", "元に戻す(&U)"},
        {"Mode.UndoSelected:menu", "Undo(&U)"},
        {"Mode.SelectAll", "全て選択"},
        {"Mode.SelectAll:hint", "全てのｳｲﾝﾄﾞｳを選択します"},
        {"Mode.SelectAll:menu", "全て選択(&A)"},
        {"Mode.DeselectAll", "全て解除"},
        {"Mode.DeselectAll:hint", "全てのｳｲﾝﾄﾞｳを解除します"},
        {"Mode.DeselectAll:menu", "全て解除(&A)"},

        // The title strip's menu (also the tray icon's).
        {"TaskMain.LabelTitle:hint", "ﾀﾞﾌﾞﾙｸﾘｯｸでﾒｲﾝﾊﾟﾈﾙ表示、右ｸﾘｯｸでﾒﾆｭｰ表示"},
        {"TaskMain.PopupMenuTimeDate", "日付と時刻の調整(&A)"},
        {"TaskMain.PopupCascade", "重ねて表示(&S)"},
        {"TaskMain.PopupHorizontal", "上下に並べて表示(&H)"},
        {"TaskMain.PopupVertical", "左右に並べて表示(&E)"},
        {"TaskMain.PopupRestore", "選択して元のｻｲｽﾞに戻す(&R)"},
        {"TaskMain.PopupMinimize", "全ｳｨﾝﾄﾞｳを最小化(&M)"},
        {"TaskMain.PopupMaximize", "選択して最大化(&X)"},
        {"TaskMain.PopupClose", "選択して閉じる(&C)"},
        {"TaskMain.PopupUndo", "元に戻す(&U)"},
        {"TaskMain.PopupTaskmgr", "タスクマネージャ(&K)..."},
        {"TaskMain.PopupProperty", "プロパティ(&R)"},

        // The arrangement.
        {"TaskMain.ButtonSmall:hint", "左ｸﾘｯｸで最小化、中ｸﾘｯｸでｳｨﾝﾄﾞｳを切り替えます"},
        {"TaskMain.PopupMenuLeftCascade", "左から重ねる(&L)"},
        {"TaskMain.PopupMenuRightCascade", "右から重ねる(&R)"},
        {"Arrange.TileLimit", "{0}以上のｳｨﾝﾄﾞｳは\r\n表示出来ません(^^ゞ"},
        {"Arrange.CascadeLimit", "{0}以上のｳｨﾝﾄﾞｳは\r\n表示出来ませんでした"},
        {"Arrange.NoBrowserVersion", "IEのバージョン取得に失敗しました。"},
        {"Arrange.UnknownBrowserVersion", "IEのバージョンは不明です。"},
        {"Arrange.NoBrowserPath", "Internet Explorerのインストール先が不明です。"},

        // The per-window menu and the favourites.
        {"TaskMain.ListViewRestore", "元のｻｲｽﾞに戻す(&R)"},
        {"TaskMain.ListViewGoTo", "移動(&M)"},
        {"TaskMain.ListViewSize", "ｻｲｽﾞ変更(&S)"},
        {"TaskMain.ListViewMinimize", "最小化(&N)"},
        {"TaskMain.ListViewMaximize", "最大化(&X)"},
        {"TaskMain.ListViewClose", "閉じる(&C)"},
        {"TaskMain.ListViewSelect", "選択して(&O)"},
        {"TaskMain.MenuItemCascade", "重ねて表示(&S)"},
        {"TaskMain.MenuItemHorizontal", "上下に並べて表示(&H)"},
        {"TaskMain.MenuItemVertical", "左右に並べて表示(&E)"},
        {"TaskMain.MenuItemRestore", "元のｻｲｽﾞに戻す(&R)"},
        {"TaskMain.MenuItemMinimize", "最小化(&M)"},
        {"TaskMain.MenuItemMaximize", "最大化(&X)"},
        {"TaskMain.MenuItemClose", "閉じる(&C)"},
        {"TaskMain.MenuItemUndo", "Undo(&U)"},
        {"TaskMain.ListViewMyGroup", "ﾏｲｸﾞﾙｰﾌﾟ登録(&P)"},
        {"TaskMain.ListViewGroup", "ｸﾞﾙｰﾌﾟ登録(&G)"},
        {"TaskMain.ListViewFavorite", "お気に入り(&F)"},
        {"TaskMain.ListViewRegister", "お気に入り登録(&E)"},
        {"Favourite.Unregistered", "未登録"},
        {"Favourite.Place", "位置：{0}×{1}　大きさ：{2}×{3}{4}"},

        // The groups: the same eight names in three menus.
        {"TaskMain.ListViewG0", "ｸﾞﾙｰﾌﾟ1(&A)"},
        {"TaskMain.ListViewG1", "ｸﾞﾙｰﾌﾟ2(&B)"},
        {"TaskMain.ListViewG2", "ｸﾞﾙｰﾌﾟ3(&C)"},
        {"TaskMain.ListViewG3", "ｸﾞﾙｰﾌﾟ4(&D)"},
        {"TaskMain.ListViewG4", "ｸﾞﾙｰﾌﾟ5(&E)"},
        {"TaskMain.ListViewG5", "ｸﾞﾙｰﾌﾟ6(&F)"},
        {"TaskMain.ListViewG6", "ｸﾞﾙｰﾌﾟ7(&G)"},
        {"TaskMain.ListViewG7", "ｸﾞﾙｰﾌﾟ8(&H)"},
        {"TaskMain.MenuItemGroup0", "ｸﾞﾙｰﾌﾟ1(&A)"},
        {"TaskMain.MenuItemGroup1", "ｸﾞﾙｰﾌﾟ2(&B)"},
        {"TaskMain.MenuItemGroup2", "ｸﾞﾙｰﾌﾟ3(&C)"},
        {"TaskMain.MenuItemGroup3", "ｸﾞﾙｰﾌﾟ4(&D)"},
        {"TaskMain.MenuItemGroup4", "ｸﾞﾙｰﾌﾟ5(&E)"},
        {"TaskMain.MenuItemGroup5", "ｸﾞﾙｰﾌﾟ6(&F)"},
        {"TaskMain.MenuItemGroup6", "ｸﾞﾙｰﾌﾟ7(&G)"},
        {"TaskMain.MenuItemGroup7", "ｸﾞﾙｰﾌﾟ8(&H)"},
        {"TaskMain.PopupMenuGrou0", "ｸﾞﾙｰﾌﾟ1(&A)"},
        {"TaskMain.PopupMenuGrou1", "ｸﾞﾙｰﾌﾟ2(&B)"},
        {"TaskMain.PopupMenuGrou2", "ｸﾞﾙｰﾌﾟ3(&C)"},
        {"TaskMain.PopupMenuGrou3", "ｸﾞﾙｰﾌﾟ4(&D)"},
        {"TaskMain.PopupMenuGrou4", "ｸﾞﾙｰﾌﾟ5(&E)"},
        {"TaskMain.PopupMenuGrou5", "ｸﾞﾙｰﾌﾟ6(&F)"},
        {"TaskMain.PopupMenuGrou6", "ｸﾞﾙｰﾌﾟ7(&G)"},
        {"TaskMain.PopupMenuGrou7", "ｸﾞﾙｰﾌﾟ8(&H)"},
        {"TaskMain.MenuItemMyGroup0", "ﾏｲｸﾞﾙｰﾌﾟ"},
        {"TaskMain.MenuItemMyGroup1", "全選択(&A)"},
        {"TaskMain.MenuItemMyGroup2", "全解除(&C)"},
        {"TaskMain.PopupMenuMyGroup0", "ﾏｲｸﾞﾙｰﾌﾟ"},
        {"TaskMain.W1", "ﾏｲｸﾞﾙｰﾌﾟ選択解除(&W)"},
        {"TaskMain.E1", "ﾏｲｸﾞﾙｰﾌﾟ全選択(&E)"},
        {"TaskMain.C1", "ﾏｲｸﾞﾙｰﾌﾟ全解除(&C)"},
        {"TaskMain.PopupMenuGroup", "ｸﾞﾙｰﾌﾟ(&G)"},
        {"TaskMain.O1", "ｸﾞﾙｰﾌﾟ選択解除(&O)"},
        {"TaskMain.BitBtnGroup1:hint", "ｸﾞﾙｰﾌﾟ選択解除"},

        // The folder and browser filters.
        {"TaskMain.BitBtnFolder:hint", "ﾌｫﾙﾀﾞの選択解除"},
        {"TaskMain.BitBtnBrowser:hint", "ﾌﾞﾗｳｻﾞの選択をします"},
        {"TaskMain.PopupMenuFolder", "ﾌｫﾙﾀﾞ(&F)"},
        {"TaskMain.PopupMenuBrowser", "ﾌﾞﾗｳｻﾞ(&B)"},
        {"TaskMain.Browser3:hint", "ﾌﾞﾗｳｻﾞの選択解除"},
        {"TaskMain.Browser0", "InternetExplorer(&I)"},
        {"TaskMain.Browser1", "Netscape(&N)"},
        {"TaskMain.Browser2", "Opera(&O)"},
        {"TaskMain.Browser3", "All(&A)"},
        {"Filter.Browser0:hint", "ｲﾝﾀｰﾈｯﾄｴｸｽﾌﾟﾛｰﾗの選択解除。"},
        {"Filter.Browser1:hint", "ﾈｯﾄｽｹｰﾌﾟの選択解除。"},
        {"Filter.Browser2:hint", "ｵﾍﾟﾗの選択解除。"},
        {"Filter.Browser3:hint", "ﾌﾞﾗｳｻﾞの選択解除。"},

        // The launcher panel and its rows.
        {"TaskMain.GroupBoxLaunchBtn", "Launcherﾎﾞﾀﾝの設定"},
        {"TaskMain.GroupBoxLaunchBtn:hint", "ﾗﾝﾁﾎﾞﾀﾝの数を設定します"},
        {"TaskMain.UpDown1:hint", "ｱｯﾌﾟﾀﾞｳﾝで設定"},
        {"TaskMain.LButtonSelectAll", "全て選択"},
        {"TaskMain.LButtonSelectAll:hint", "全てのﾗﾝﾁﾎﾞﾀﾝを選択します"},
        {"TaskMain.ButtonStart", "選択して起動"},
        {"TaskMain.ButtonStart:hint", "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します"},
        {"TaskMain.Cut1", "切り取り(&T)"},
        {"TaskMain.Copy1", "コピー(&C)"},
        {"TaskMain.Paste1", "貼り付け(&P)"},
        {"TaskMain.Delete1", "削除(&D)"},
        {"Launcher.SelectAll", "全て選択"},
        {"Launcher.SelectAll:hint", "全てのﾗﾝﾁﾎﾞﾀﾝを選択します"},
        {"Launcher.DeselectAll", "全て解除"},
        {"Launcher.DeselectAll:hint", "全てのﾗﾝﾁﾎﾞﾀﾝを解除します"},
        {"Launcher.RowCount", "只今のﾎﾞﾀﾝ数は{0}/100です"},
        {"Launcher.OverwriteQuestion", "{0} のｱｲｺﾝを {1}\r\n\r\nに上書きして宜しいですか?"},
        {"Launcher.DeleteQuestion", "{0} のｱｲｺﾝを削除します。\r\n\r\n復旧は出来ませんが宜しいですか?"},
        {"Launcher.Unregistered", "未登録"},
        {"Launcher.Blank", "　"},
        {"Launcher.Unstorable", "設定ファイルに保存できない文字が{0}に含まれています！！"},
        {"Launcher.FileName", "ファイル名"},
        {"Launcher.TooManyFiles", "同時に２個以上のファイルのドラッグ＆ドロップはサポートしていません。"},
        {"Launcher.StartError", "Error {0} : {1}"},

        // The launch button's settings dialog.
        {"LaunchSettingsDialog", "アプリケーションの設定"},
        {"LaunchSettingsDialog.LabelTitle", "タイトル："},
        {"LaunchSettingsDialog.LabelPath", "パス名："},
        {"LaunchSettingsDialog.LabelDir", "初期ﾃﾞｨﾚｸﾄﾘ："},
        {"LaunchSettingsDialog.LabelState", "起動時の状態："},
        {"LaunchSettingsDialog.LabelOption", "起動時ｵﾌﾟｼｮﾝ："},
        {"LaunchSettingsDialog.LabelIcon", "←表示ｱｲｺﾝの設定"},
        {"LaunchSettingsDialog.ComboState:items", "通常の大きさ\n最小化で起動\n最大化で起動"},
        {"LaunchSettingsDialog.ButtonBrowse", "参照"},
        {"LaunchSettingsDialog.ButtonDelete", "削除"},
        {"LaunchSettingsDialog.ButtonDefault", "標準"},
        {"LaunchSettingsDialog.ButtonCancel", "ｷｬﾝｾﾙ"},
        {"LaunchSettingsDialog.ButtonOk", "OK"},
        {"LaunchSettingsDialog.ButtonBrowse:hint", "登録するプログラムを検索します"},
        {"LaunchSettingsDialog.ButtonDelete:hint", "このアイコンの情報を削除します"},
        {"LaunchSettingsDialog.ButtonIcon:hint", "アイコンを別の場所から設定します"},
        {"LaunchSettingsDialog.ScrollBarIcon:hint", "アイコンを選択します"},
        {"LaunchSettingsDialog.ButtonDefault:hint", "デフォルトのアイコンに戻します"},
        {"LaunchSettingsDialog.ButtonOk:hint", "変更点を適用します"},
        {"LaunchSettingsDialog.ButtonCancel:hint", "変更をすべて破棄して終了します"},
        {"Dialog.IconFileName", "アイコンのファイル名"},
        {"Dialog.NoIcons", "このファイルにはアイコンがありません！！"},
        {"Dialog.DeleteQuestion", "このアイコンを削除してよろしいですか？"},
        {"Dialog.PathRequired", "パス名は必ず必要です！！"},
        {"Dialog.Missing", "ファイル（ディレクトリ）が存在しません！！"},
        {"Dialog.Title", "タイトル"},
        {"Dialog.Path", "パス名"},
        {"Dialog.Dir", "初期ﾃﾞｨﾚｸﾄﾘ"},
        {"Dialog.Option", "起動時ｵﾌﾟｼｮﾝ"},

        // The shell commands.
        {"TaskMain.ComboBox1:hint", "選択して下さい"},
        {"TaskMain.ComboBox1:items",
         "スクリーンセーバーの起動\n最近使ったファイルの削除\n日付と時刻のプロパティ\nタスクバーのプロパティ\n"
         "ファイルの検索\nコンピュータの検索\nWindowsのヘルプ\nファイル名を指定して実行\nWindowsの終了ダイアログ"},
        {"TaskMain.ButtonShell", "ｼｪﾙ起動"},
        {"TaskMain.ButtonShell:hint", "選択したら押す"},
        {"TaskMain.BtnSelectShell", "ｼｪﾙ起動(&S)"},
        {"TaskMain.BtnSelectOpen", "選択して起動(&O)"},
        {"TaskMain.ButtonOpen:hint", "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します"},
        {"Shell.StartLaunchers:hint", "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します"},
        {"Shell.RecentCleared", "削除完了しました。"},

        // The special folders.
        {"TaskMain.GroupBoxFolder", "特殊ﾌｫﾙﾀﾞｰの設定"},
        {"TaskMain.GroupBoxFolder:hint", "特殊ﾌｫﾙﾀﾞｰの表示を設定します"},
        {"TaskMain.ListView3:hint", "選択（ﾁｪｯｸ）して下さい"},
        {"TaskMain.ListView2:hint", "各ﾌｫﾙﾀﾞをﾀﾞﾌﾞﾙｸﾘｯｸで開きます"},
        {"TaskMain.PopupListView2Normal", "通常の大きさで開く(&U)"},
        {"TaskMain.PopupListView2Maximize", "最大化で開く(&X)"},
        {"TaskMain.PopupListView2Minimize", "最小化で開く(&N)"},
        {"TaskMain.PopupListView2Favorite", "お気に入りで開く(&F)"},
        {"TaskMain.PopupListView2FilePass", "ﾀｲﾄﾙﾊﾞｰにﾌｧｲﾙのﾊﾟｽ名を表示している"},

        // The appearance.
        {"TaskMain.GroupBoxColorSet", "色の設定"},
        {"TaskMain.GroupBoxColorSet:hint", "ﾀｲﾄﾙﾊﾞｰ色のｶｽﾀﾏｲｽﾞ"},
        {"TaskMain.ColorBoxBack:hint", "ﾀｲﾄﾙﾊﾞｰの色"},
        {"TaskMain.ColorBoxFont:hint", "ﾀｲﾄﾙﾊﾞｰの文字色"},
        {"TaskMain.RadioGroupColorTarget:hint", "選択して下さい"},
        {"TaskMain.RadioGroupColorTarget", "Target"},
        {"TaskMain.RadioGroupColorTarget:items", "非ｱｸﾃｨﾌﾞ時の色設定\nｱｸﾃｨﾌﾞ時の色設定"},
        {"TaskMain.LabelFormColor", "背景："},
        {"TaskMain.ColorBoxForm:hint", "背景色"},
        {"Colour.Names",
         "Black\nMaroon\nGreen\nOlive\nNavy\nPurple\nTeal\nGray\nSilver\nRed\nLime\nYellow\nBlue\n"
         "Fuchsia\nAqua\nWhite\nMoney Green\nSky Blue\nCream\nMedium Gray\nActive Border\n"
         "Active Caption\nApplication Workspace\nBackground\nButton Face\nButton Highlight\n"
         "Button Shadow\nButton Text\nCaption Text\nGradient Active Caption\n"
         "Gradient Inactive Caption\nGray Text\nHighlight\nHighlight Text\nHot Light\n"
         "Inactive Border\nInactive Caption\nInactive Caption Text\nInfo Background\nInfo Text\n"
         "Menu\nMenu Bar\nMenu Highlight\nMenu Text\nScroll Bar\n3D Dark Shadow\n3D Light\nWindow\n"
         "Window Frame\nWindow Text"},
        {"TaskMain.GroupBoxTransmit", "透過の設定"},
        {"TaskMain.GroupBoxTransmit:hint", "Windows2000 以降のみの機能"},
        {"TaskMain.TrackBar1:hint", "透明度調整ﾊﾞｰ"},
        {"TaskMain.LabelClear:hint", "只今の透明度"},
        {"TaskMain.GroupBoxTime", "時計表示"},
        {"TaskMain.GroupBoxTime:hint", "ﾀｲﾄﾙﾊﾞｰに時計の表示をします"},
        {"TaskMain.CheckBoxTime", "する"},
        {"TaskMain.CheckBoxTime:hint", "ﾁｪｯｸすると時計を表示します"},
        {"Clock.On:hint", "ﾁｪｯｸを外すと時計表示解除"},
        {"Clock.Off:hint", "ﾁｪｯｸすると時計表示"},
        {"Clock.Title", " {0} Time "},

        // The one-second refresh's hints in the strip.
        {"Refresh.NoWindows", "ｳｨﾝﾄﾞｳがありません"},
        {"Refresh.AllSelected", "ｳｨﾝﾄﾞｳは全て選択(ﾁｪｯｸ)されています"},
        {"Refresh.PleaseSelect", "選択(ﾁｪｯｸ)して下さい"},

        // The hotkey's messages.
        {"HotKey.EmptyPart", "「+」の前か後ろにキーの名前がありません。"},
        {"HotKey.NoKeyAfter", "{0} のあとにキーがありません。"},
        {"HotKey.NotAKey", "「{0}」はキーの名前ではありません（英字、数字、F1～F24 が使えます）。"},
        {"HotKey.F12", "F12 はシステムがデバッガのために取ってあるので、Ctrl などを付けても使えません。"},
        {"HotKey.NeedsModifier", "英字と数字には Ctrl、Alt、Shift、Win のどれかを付けて下さい。"},
        {"HotKey.NothingAfterKey", "{0} のあとには何も書けません（キーは最後に一つだけです）。"},
        {"HotKey.NotAModifier", "「{0}」は Ctrl、Alt、Shift、Win のどれでもありません。"},
        {"HotKey.Twice", "{0} が二度あります。"},
        {"HotKey.Unread", "設定ファイルの HotKey={0} はキーの組み合わせとして読めません。\r\n{1}\r\nホットキーなしで動きます。"},
        {"HotKey.Taken", "ホットキー {0} は他のプログラムが使っています。\r\nホットキーなしで動きます。"},
        {"HotKey.Refused", "ホットキー {0} をシステムが受け付けません。\r\nError {1} : {2}\r\nホットキーなしで動きます。"},

        // The settings file's messages.
        {"Settings.TooLargeToRead",
         "設定ファイル \"{0}\" は {1} MB を超えているため読み込めません。既定の設定で起動します。このファイルは変更しません。"},
        {"Settings.TooLargeToWrite",
         "設定ファイル \"{0}\" は書き込むと {1} MB を超えるため、設定を保存できません。このファイルは変更しません。"},
        {"Settings.CannotWrite", "Cannot create file \"{0}\". {1}"},
};

// Texts that a start-up step replaces at once: the name of the one shown
// then, or none (the list of the commands, the chosen command).
const std::map<std::string, std::string> kReplacedAtStart = {
    {"TaskMain.ComboBox1:hint", ""},
    {"TaskMain.ButtonOpen:hint", ""},
    {"TaskMain.ButtonSmall:hint", "Mode.MinimizeAll:hint"},
    {"TaskMain.BitBtnBrowser:hint", "Filter.Browser3:hint"},
    {"TaskMain.CheckBoxTime:hint", "Clock.Off:hint"},
};

// A Japanese character: kana (half-width too), CJK ideographs and the
// full-width forms.
bool IsJapanese(char32_t c) {
    // The first range starts at the ideographic space U+3000, so the full-width blank counts as
    // Japanese too, and the last range takes in half-width kana such as U+FF73. Symbols like "▼"
    // (U+25BC), "△" (U+25B3) and "×" (U+00D7) lie outside all three ranges, so an English text may
    // use them.
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Decodes one character at a time and stops at the first hit. An empty text has none, so callers
// that also need a text to be there must check that themselves, as EnglishHasATextForEveryName
// does.
bool HasJapanese(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const text::Utf8Char c = text::DecodeUtf8(text, i);
        if (IsJapanese(c.code)) return true;
        // The step is the number of bytes the character took, three for kana, so that the next
        // decode starts on a lead byte and not inside a character. The loop ends only because that
        // length is at least 1.
        i += c.length;
    }
    return false;
}

// Collects the distinct "{...}" parts with their braces on. Being a set, it drops order and
// repeats: "{0}/{1}" and "{1} of {0}, {1}" give the same result, which lets a translation reorder
// its arguments or show one twice.
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> out;
    // The search goes on one character after the brace just found, not after its closing one, so
    // each '{' is looked at. A '{' with no '}' after it adds nothing.
    for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
        const std::size_t close = text.find('}', i);
        // The + 1 keeps the closing brace: for "{0}" at i = 0, close is 2 and three characters are
        // taken.
        if (close != std::string_view::npos) out.insert(std::string(text.substr(i, close - i + 1)));
    }
    return out;
}

// The letters after a single '&', lower case ("&&" is a plain '&').
std::string Accelerators(const std::string& caption) {
    // Gives an empty string for a caption without an accelerator and more than one letter for a
    // caption with several, so callers test the size for exactly one. "(&A)..." gives "a".
    std::string out;
    // The bound is written as i + 1 < size, not i < size - 1, because size() is unsigned and an
    // empty caption would wrap round. It also leaves out the last character, so an '&' at the very
    // end marks nothing and caption[i + 1] stays inside the text.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // Steps over both halves of "&&", one here and one in the loop's own increment. Without
        // this, the second '&' of "A&&B" would be read as marking the B. In "A&&&B" the third '&'
        // still counts and gives "b".
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const char c = caption[i + 1];
        // Folds A to Z only, so that "&S" and "&s" count as the same key when a menu is checked
        // for clashes. Digits and other characters go in unchanged.
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// What a control shows for a table name ("Form.Control:part").
struct Shown {
    // Keyed by the form's name as the table writes it. The pointers are borrowed: a form must
    // outlive the lookups made on it, which is why the dialog gets a Shown of its own inside the
    // modal callback.
    std::map<std::string, const ui::Form*> forms;
    // Returns nothing when the name's first part is not a registered form. That is how callers can
    // offer the whole table and have names such as "HotKey.Twice" or "Mode.Close" passed over,
    // since no control carries them directly.
    std::optional<std::string> of(const std::string& name) const {
        // A missing separator is npos, the largest value, so the smaller of the two positions ends
        // the form's name whichever of them is there. For "TaskMain.ComboBox1:items" dot is 8 and
        // colon is 18: the form is the first 8 characters, the control the 9 characters from
        // position 9, and the part "items".
        const std::size_t dot = name.find('.'), colon = name.find(':');
        const auto form = forms.find(name.substr(0, std::min(dot, colon)));
        if (form == forms.end()) return std::nullopt;
        const ui::Form& f = *form->second;
        // A name without a control part, such as "AboutBox", means the form itself, and its
        // caption is then what gets compared.
        const ui::Control* c = &f;
        // A dot counts only before the colon. With no colon the comparison is against npos and
        // holds for any dot found.
        if (dot != std::string::npos && dot < colon) {
            c = f.find(name.substr(dot + 1, colon == std::string::npos ? std::string::npos : colon - dot - 1));
            // A known form without the named control must not look like an unknown form, which
            // callers skip. This text matches no entry, so a renamed or removed control fails the
            // comparison instead of dropping out of the test.
            if (!c) return "(no control)";
        }
        const std::string part = colon == std::string::npos ? "" : name.substr(colon + 1);
        if (part == "hint") return c->hint;
        // The list is joined with "\n", the way the table stores lists in one entry, so both sides
        // compare as plain strings. The cast is to a reference: an ":items" name on a control that
        // holds no items throws std::bad_cast rather than giving an empty list.
        if (part == "items") {
            std::string items;
            for (const std::string& i : dynamic_cast<const ui::ItemChoice&>(*c).items) items += (items.empty() ? "" : "\n") + i;
            return items;
        }
        // Reached for a name without a part, and also for a part other than "hint" and "items",
        // which therefore reads as the caption.
        return c->caption;
    }
};

}  // namespace

// Each Japanese text is today's, in the table and on the screen: every
// control the table names shows it once the program has started (the
// launch dialog while it is open), and the table has no name beyond these.
TEST(Texts, JapaneseTextsAreTodaysOnTheScreenAndInTheTable) {
    Started s;
    s.user.unfold();
    Shown shown;
    shown.forms["TaskMain"] = &s.m.form;
    shown.forms["AboutBox"] = &s.m.strip.aboutBox->form;
    // Filled while the dialog is open and compared after it has closed, so it holds copies of the
    // texts and no pointers into the dialog.
    std::map<std::string, std::string> inDialog;
    // The callback has to be queued before the right click below, since that click opens the
    // dialog and runs it. It captures by reference and so relies on inDialog still being alive at
    // that time.
    s.host.modalUsers.push_back([&](ui::Form& dialog) {
        Shown d;
        d.forms["LaunchSettingsDialog"] = &dialog;
        // Offers every name in kToday. Only those starting with "LaunchSettingsDialog" find a form
        // in d, so the others leave no entry in inDialog.
        for (const auto& [name, text] : kToday)
            if (auto t = d.of(name)) inDialog[name] = *t;
    });
    // A right mouse click on a launch button opens its settings dialog, and the queued callback
    // reads the texts during this call.
    s.host.mouseUp(*s.m.launcher.Button(1), ui::MouseButton::Right);

    std::set<std::string> today;
    for (const auto& [name, text] : kToday) {
        today.insert(name);
        // Comes before the start-up exceptions are looked at, so the table's own text is checked
        // for each name, including those whose control shows something else by now.
        EXPECT_EQ(lang::Text(Language::Japanese, name), text) << name;
        const auto replaced = kReplacedAtStart.find(name);
        // An empty replacement means the screen shows something that no table name gives, so there
        // is nothing to compare there.
        if (replaced != kReplacedAtStart.end() && replaced->second.empty()) continue;
        // For a text replaced at start-up the expected one is looked up under the other name:
        // "TaskMain.ButtonSmall:hint" must show the text of "Mode.MinimizeAll:hint". That text is
        // itself compared with kToday when the loop comes to its own name.
        const std::string onScreen =
            replaced == kReplacedAtStart.end() ? text : lang::Text(Language::Japanese, replaced->second);
        // Names that belong to neither the main form nor the About box, such as messages and mode
        // texts, give no value here and are checked in the table only.
        if (auto t = shown.of(name)) {
            EXPECT_EQ(*t, onScreen) << name << " on the screen";
        }
        // Asks with count first because operator[] would add an empty entry for every name that is
        // not in the dialog, and the check for an empty map after the loop would then prove
        // nothing.
        if (inDialog.count(name)) {
            EXPECT_EQ(inDialog[name], onScreen) << name << " in the dialog";
        }
    }
    // Had the dialog not opened, the map would be empty and each comparison for it would have been
    // skipped without a failure. This makes that case show.
    EXPECT_FALSE(inDialog.empty());
    // The opposite direction to the loop above: a name added to the Japanese table fails here
    // until it is added to kToday as well.
    for (const lang::Entry& e : lang::Table(Language::Japanese)) EXPECT_TRUE(today.count(std::string(e.name))) << e.name;
}

// English has a text for every name and no other, none of them empty or
// with a Japanese character, each with every argument the Japanese one
// shows, and an accelerator wherever the Japanese one has one.
TEST(Texts, EnglishHasATextForEveryName) {
    std::set<std::string> english;
    for (const lang::Entry& e : lang::Table(Language::English)) {
        // insert reports false for a name already in the set, which catches an entry written
        // twice. The same call builds the set that the second loop uses to tell a real text from a
        // missing one.
        EXPECT_TRUE(english.insert(std::string(e.name)).second) << e.name << " twice";
        // Find is used here and not Text, because Text answers an unknown name with the name
        // itself and so could not show that the Japanese entry is missing.
        EXPECT_NE(lang::Find(Language::Japanese, e.name), nullptr) << e.name << " has no Japanese text";
        EXPECT_FALSE(HasJapanese(std::string(e.text))) << e.name;
    }
    for (const lang::Entry& e : lang::Table(Language::Japanese)) {
        const std::string name(e.name);
        const std::string text = lang::Text(Language::English, name);
        // For a missing entry, text holds the name itself, which is neither empty nor Japanese and
        // would pass for a translation. Hence the question to the set, and the continue, which
        // keeps the checks below from judging the name as a text.
        if (!english.count(name)) {
            ADD_FAILURE() << name << " has no English text";
            continue;
        }
        EXPECT_FALSE(text.empty()) << name;
        // Checked in one direction only. English may take an argument that the Japanese text
        // leaves out, as "Favourite.Unregistered" does: given "(&V)", English shows it and
        // Japanese does not.
        for (const std::string& p : Placeholders(e.text)) {
            EXPECT_TRUE(Placeholders(text).count(p)) << name << " drops " << p;
        }
        // Compares how many accelerators there are, not which letters, so English is free to
        // choose a letter that fits its own words. Two in one caption fail just as none does.
        if (!Accelerators(std::string(e.text)).empty()) {
            EXPECT_EQ(Accelerators(text).size(), 1u) << name << ": " << text;
        }
    }
}

// In English every menu item that has a caption of the program's own has
// one accelerator, and no two items of one menu share a letter.
TEST(Texts, EnglishMenusHaveOneAcceleratorPerItemUniqueInItsMenu) {
    Started s;
    s.user.unfold();
    // The language is changed on the running program, so the captions walked below are those the
    // switch put on the live menu items, not those of a start in English.
    s.m.SwitchLanguage(Language::English);
    // A lambda cannot name itself, so it is handed in as self for the calls on submenus. The
    // return type is written out because the body calls the lambda before a type could be deduced.
    auto walk = [&](auto&& self, const std::string& menu, const std::vector<ui::MenuItem*>& items) -> void {
        // New for each call, and so for each menu: a letter used in a menu may be used again in
        // its submenu. It maps the letter to the caption that took it first, for the failure
        // message.
        std::map<std::string, std::string> taken;
        for (const ui::MenuItem* item : items) {
            // Separators and items without a caption have no letter to check. The continue also
            // passes over anything below such an item.
            if (item->caption.empty() || item->caption == "-") continue;
            const std::string keys = Accelerators(item->caption);
            EXPECT_EQ(keys.size(), 1u) << menu << ": " << item->caption;
            // A caption with no letter or with several has failed just above and is not entered,
            // so one mistake is not reported twice. emplace leaves an existing entry alone, so
            // with "&Move" followed by "&Minimize" the key "m" still holds "&Move" and the message
            // names both.
            if (keys.size() == 1 && !taken.emplace(keys, item->caption).second)
                ADD_FAILURE() << menu << ": " << item->caption << " and " << taken[keys] << " share &" << keys;
            // The submenu is walked under its parent item's name, which then stands in the
            // messages. An item without a submenu passes an empty list, which ends the recursion.
            self(self, item->name, item->items);
        }
    };
    // Counts the popup menus found, because the checks sit inside the loop: if the cast matched no
    // control, the test would otherwise pass without having looked at one item.
    int menus = 0;
    for (const auto& c : s.m.form.controls())
        if (const auto* popup = dynamic_cast<const ui::PopupMenu*>(c.get())) {
            ++menus;
            walk(walk, popup->name, popup->items);
        }
    EXPECT_GT(menus, 5);
}

// Arguments take their places in either language's order; a missing name
// shows itself, so that a slip is seen.
TEST(Texts, FormatsAndLookups) {
    // The number is passed as text and takes the place of {0} at the start of the line, with the
    // line break of the table entry kept.
    EXPECT_EQ(lang::Format(Language::Japanese, "Arrange.TileLimit", {"17"}), "17以上のｳｨﾝﾄﾞｳは\r\n表示出来ません(^^ゞ");
    // The second argument itself contains "{0}". It must come out as it went in, "B{0}" and not
    // "BA", so a file name with braces in it is not taken for a placeholder.
    EXPECT_EQ(lang::Format(Language::English, "Launcher.OverwriteQuestion", {"A", "B{0}"}),
              "Overwrite the icon of A\r\n\r\nwith B{0}?");
    // The same argument goes to both languages. English has a place for it, and in Japanese, which
    // has none, it is dropped without an error, so a caller need not know the language.
    EXPECT_EQ(lang::Format(Language::English, "Favourite.Unregistered", {"(&V)"}), "Not set (&V)");
    EXPECT_EQ(lang::Format(Language::Japanese, "Favourite.Unregistered", {"(&V)"}), "未登録");
    EXPECT_EQ(lang::Text(Language::English, "No.Such.Name"), "No.Such.Name");
    // The break at the end yields a last, empty line: three entries from two breaks. A list in the
    // table must therefore not end in "\n" if it is to have no blank entry.
    EXPECT_EQ(lang::Lines("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
    // Only "en" in either case selects English. Spaces are not trimmed and the long name is not
    // known, so " en" and "english" fall back to Japanese, as an empty value does.
    for (const auto& [value, language] : std::vector<std::pair<std::string, Language>>{
             {"", Language::Japanese}, {"ja", Language::Japanese}, {"en", Language::English},
             {"EN", Language::English}, {"english", Language::Japanese}, {" en", Language::Japanese}})
        EXPECT_EQ(lang::ParseLanguage(value), language) << value;
}

}  // namespace wd::test

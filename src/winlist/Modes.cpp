/*
 * Turns the tab's mode flags into captions, hints and enabled states, without touching a control.
 * ModeTextsFor uses fixed wording for a selection and otherwise borrows the minimize texts from
 * MinimizeAllTextsFor, so the toggle matters only when nothing is checked. The select-all texts
 * depend on their own flag alone.
 */
#include "winlist/Modes.h"

namespace wd::winlist {

MinimizeAllTexts MinimizeAllTextsFor(bool minimizeAllToggle) {
    if (minimizeAllToggle) return {"全て最小化", "全てのｳｨﾝﾄﾞｳを最小化します", "全ｳｨﾝﾄﾞｳを最小化(&M)"};
    return {"元のｻｲｽﾞに戻す", "最小化したｳｨﾝﾄﾞｳを元のｻｲｽﾞに戻します", std::nullopt};
}

ModeTexts ModeTextsFor(bool sel, bool minimizeAllToggle) {
    ModeTexts t;
    if (sel) {
        t.minimizeCaption = "選択して最小化";
        t.minimizeHint = "選択したｳｨﾝﾄﾞｳを最小化します";
        t.popupMinimizeCaption = "選択して最小化(&M)";
        t.smallHint = "選択したｳｨﾝﾄﾞｳを左ｸﾘｯｸで最小化、中ｸﾘｯｸで切り替えます";
    } else {
        const MinimizeAllTexts all = MinimizeAllTextsFor(minimizeAllToggle);
        t.minimizeCaption = all.caption;
        t.minimizeHint = all.hint;
        // With the toggle off this hands on an empty optional, not an empty caption.
        t.popupMinimizeCaption = all.popupCaption;
        t.smallHint = all.hint;
    }
    t.horizontalHint = sel ? "選択したｳｨﾝﾄﾞｳを上下に並べて表示します" : "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを上下に並べて表示します";
    t.verticalHint = sel ? "選択したｳｨﾝﾄﾞｳを左右に並べて表示します" : "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを左右に並べて表示します";
    t.undoHint = sel ? "選択したｳｨﾝﾄﾞｳをｱﾝﾄﾞｩします" : "いわゆるｱﾝﾄﾞｩです(^^)";
    t.cascadeHint = sel ? "選択したｳｨﾝﾄﾞｳを重ねて表示します" : "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを重ねて表示します";
    t.maximizeEnabled = sel;
    t.restoreEnabled = sel;
    // The button has two jobs: without a selection ButtonCloseClick enumerates the windows again,
    // so the caption must change along with the mode.
    t.closeCaption = sel ? "選択して閉じる" : "リストアップ";
    t.closeHint = sel ? "選択したｳｲﾝﾄﾞｳを閉じます" : "ｳｲﾝﾄﾞｳをﾘｽﾄｱｯﾌﾟします";
    t.cascadeMenuOpens = sel;
    t.popupCascadeCaption = sel ? "選択して重ねて表示(&S)" : "重ねて表示(&S)";
    t.popupHorizontalCaption = sel ? "選択して上下に並べて表示(&H)" : "上下に並べて表示(&H)";
    t.popupVerticalCaption = sel ? "選択して左右に並べて表示(&E)" : "左右に並べて表示(&E)";
    return t;
}

SelectAllTexts SelectAllTextsFor(bool allSelected) {
    // With every row checked the next press clears the checks.
    if (allSelected) return {"全て解除", "全てのｳｲﾝﾄﾞｳを解除します", "全て解除(&A)"};
    return {"全て選択", "全てのｳｲﾝﾄﾞｳを選択します", "全て選択(&A)"};
}

}  // namespace wd::winlist

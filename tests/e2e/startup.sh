# A quick start: the strip shows with its own windows only; the Task Bar
# page's are made under the fold once the strip is drawn, so that the first
# unfold just shows them; the other pages' come when their tab is first
# chosen, the About box's when it first opens; each shows what the
# start-up steps gave it (the folder list, the track bar's position, the
# command list's drop-down width). Sourced by run.sh; starts and ends its
# own WinDeck.

windeck_start
kids() { wd_probe children "$FORM"; }
has_class() { kids | awk -v c="$1" '$2 == c' | grep -q .; }

strip_height() {
    local l t r b
    read -r l t r b <<<"$(wd_probe info "$FORM" | value rect)"
    echo $((b - t))
}
under_the_fold() {
    local k
    wait_until 20 'has_class SysListView32' || { echo "  no list under the fold"; return 1; }
    k=$(kids | awk '{ print $2 }' | sort | uniq -c | awk '{ print $2 "=" $1 }' | tr '\n' ' ')
    echo "  $k"
    # The panel, the title, the progress bar and the five buttons, and the
    # Task Bar page with its list and fifteen buttons; the strip still 18
    # pixels high, so that none of the page shows.
    same "$k" "Button=20 SysHeader32=1 SysListView32=1 SysTabControl32=1 WinDeckArea=3 msctls_progress32=1 " \
        "windows of the folded strip" &&
        same "$(strip_height)" 18 "the strip's height" &&
        ! has_class msctls_trackbar32 && ! has_class ComboBox && ! wd_probe find TAboutBox >/dev/null
}
check "startup: the folded strip has made the Task Bar page's windows under its fold, no other page's, no About box" \
    under_the_fold

read -r SX SY _ <<<"$(wd_probe info "$FORM" | value rect)"
task_bar_page() {
    double_click_at $((SX + 50)) $((SY + 9))
    wait_until 20 '[ "$(strip_height)" -gt 18 ]' || { echo "  not unfolded"; return 1; }
    shot 40-startup-unfolded
    local sheet list
    read -r sl st _ <<<"$(child "$FORM" WinDeckArea "Task Bar" | rect_of)"
    read -r ll lt lr lb <<<"$(kids | awk '$2 == "SysListView32"' | rect_of)"
    # 178 x 173 at 0,84 on the Task Bar page.
    same "$((ll - sl)) $((lt - st)) $((lr - ll)) $((lb - lt))" "0 84 178 173" "the list's place on its page" &&
        same "$(kids | awk '$2 == "Button"' | wc -l)" 20 "buttons of the strip and the Task Bar page" &&
        ! has_class msctls_trackbar32 && ! has_class ComboBox
}
check "startup: the first unfold shows the Task Bar page's windows, at their places" task_bar_page

setting_page() {
    choose_tab 2 'has_class msctls_trackbar32' || { echo "  no track bar"; return 1; }
    point_at 700 720
    # The page is drawn some time after its windows came.
    wait_until 30 'shot 41-startup-setting && thumb_at_the_right' >/dev/null
    local folders count
    folders=$(kids | awk '$2 == "SysListView32" && $6 - $4 == 172 { print $1 }')
    count=$(wd_probe list-items "$folders" | value count)
    same "$count" 16 "special folder rows" &&
        same "$(kids | awk '$2 == "Edit" { print $3 }')" '"3"' "launcher rows (3 without a settings file) in the up-down's field" &&
        thumb_at_the_right
}
# The track bar stands at 255 of 10 to 255. Its channel shows the
# selection band (25 to 255) in white, up to the thumb: along the row of
# the channel that is most white, the longest white run starts in the left
# quarter and reaches the right quarter, where the thumb ends it.
thumb_at_the_right() {
    local l t r b run
    read -r l t r b <<<"$(kids | awk '$2 == "msctls_trackbar32"' | rect_of)"
    run=$(convert "$SHOTS/41-startup-setting.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage -fuzz 1% \
        -fill black -opaque white -fill white +opaque black -colorspace gray -depth 8 txt:- |
        awk -F'[,:() ]+' -v w=$((r - l)) -v h=$((b - t)) '
            NR > 1 { white[$2] += ($3 <= 128); x[$2, $1] = ($3 <= 128) }
            END {
                for (y = 0; y < h; y++) if (white[y] > most) { most = white[y]; row = y }
                for (i = 0; i <= w; i++) {
                    if (i < w && x[row, i]) { if (!len++) from = i; continue }
                    if (len > best) { best = len; start = from; end = i - 1 }
                    len = 0
                }
                print start + 0, end + 0
            }')
    echo "  track bar $((r - l)) wide, the white band from x = ${run% *} to ${run#* }"
    (( ${run% *} < (r - l) / 4 && ${run#* } >= (r - l) * 3 / 4 ))
}
check "startup: the Setting page's windows come with its tab: folders, the up-down's field, the track bar at 255" setting_page

commands() { child "$FORM" ComboBox "スクリーンセーバーの起動"; }
drop_width() { wd_probe list | awk '$2 == "ComboLBox" && / vis=1 / { print $6 - $4 }' | head -1; }
launcher_page() {
    choose_tab 1 'commands | grep -q " vis=1 "' || { echo "  no command list"; return 1; }
    local combo drop
    combo=$(commands)
    echo "  $combo"
    click_at $(centre_of <<<"$combo")
    wait_until 30 '[ -n "$(drop_width)" ]' || echo "  no drop-down list opens"
    drop=$(drop_width)
    shot 42-startup-launcher
    # Closed again before the next click, which it would take.
    keys Escape
    wait_until 30 '[ -z "$(drop_width)" ]' || echo "  the drop-down list stays open"
    # 110 wide, its list widened to 110 * 3 / 2.
    same "$drop" 165 "width of the open drop-down list"
}
check "startup: the Launcher page's command list comes with its tab, its drop-down widened" launcher_page

# The page shown is stored at the end: the suites after this one find the
# Task Bar page, as after a first start.
choose_tab 0 "child \"\$FORM\" WinDeckArea \"Task Bar\" | grep -q ' vis=1 '" || echo "  the Task Bar page did not come back"
windeck_end

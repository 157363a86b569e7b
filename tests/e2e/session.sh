# The end of the session (log-off, shut-down): WinDeck, which never got a
# close request, writes what a close writes when the system tells its form
# that the session ends, asks nothing, and agrees to the end. The probe
# sends the two messages as a log-off does. Sourced by run.sh.

SE_DIR="$SCRATCH/session"
SE_INI="$SE_DIR/windeck.ini"
mkdir -p "$SE_DIR"
cp "$WD_BUILD/windeck.exe" "$SE_DIR/"

(cd "$SE_DIR" && exec wine windeck.exe) >"$SCRATCH/session.log" 2>&1 &
SE_PID=$!
wd_track $SE_PID
SE_FORM=$(wd_wait_window TTaskMain 60000)
# Its start-up done, so that nothing it does later moves it back.
[ -n "$SE_FORM" ] && wd_probe settle "$SE_FORM" >/dev/null

# Moved by another program: the place it will store.
wd_probe move "$SE_FORM" 260 180 185 18
se_moved() { same "$(wd_probe info "$SE_FORM" | value rect)" "260 180 445 198" "strip rectangle"; }

# "[Section]Key" of every key in the file, sorted; and the values of one section.
se_keys() { tr -d '\r' <"$SE_INI" | LC_ALL=C awk '/^\[/ { s = $0; next } /=/ { sub(/=.*/, ""); print s $0 }' | sort | tr '\n' ' '; }
se_section() { tr -d '\r' <"$SE_INI" | LC_ALL=C awk -v s="[$1]" '/^\[/ { on = ($0 == s); next } on && /=/'; }

se_session_ends() {
    eventually se_moved || return 1
    if [ -f "$SE_INI" ] && grep -q '^IconShowChecked=' "$SE_INI"; then
        echo "  the close request's keys are there before the session ends"
        return 1
    fi
    same "$(wd_probe end-session "$SE_FORM")" "query=1" "answer to the query" || return 1
    # A box would come from the handlers just run: once WinDeck has handled
    # all that reached it, one would be there already.
    wd_probe settle "$SE_FORM" >/dev/null
    if wd_probe box 1000 >/dev/null; then
        shot session-box
        echo "  a box shows: $(wd_probe box 100 | value text)"
        return 1
    fi
    [ -f "$SE_INI" ] || { echo "  no settings file"; return 1; }
    same "$(LC_ALL=C grep -c -v $'\r$' "$SE_INI")" 0 "lines without CR LF" || return 1
    local want='' i
    for i in 0 1 2 3; do want+="[BrowserChecked]PopupMenuBitBtnBrowserItemsChecked$i "; done
    for i in $(seq 0 15); do want+="[FolderChecked]ListViewItemsChecked$i "; done
    for i in 0 1 2 3 4; do want+="[ListViewE$i]Checked "; done
    for i in 1 2 3; do want+="[Button$i]CheckBox "; done
    for i in ActiveCombo ActivePage BtnNo BtnSelectOpenChecked BtnSelectShellChecked ClearCaption ClearPosition \
        FormColor IconShowChecked Left LeftCascade RightCascade Time Top; do want+="[Setting]$i "; done
    # The colours start-up wrote.
    for i in ABack AFont Back Font; do want+="[TitleColor]$i "; done
    same "$(se_keys)" "$(tr ' ' '\n' <<<"$want" | grep . | sort | tr '\n' ' ')" "keys in the file" &&
        same "$(se_section Setting | grep -E '^(Left|Top)=' | tr '\n' ' ')" "Left=260 Top=180 " "stored place"
}
check "session: at the end of the session WinDeck writes every key of a close, asks nothing and agrees" \
    se_session_ends

# The session did not really end here: WinDeck still runs and ends as usual.
se_ends_as_usual() {
    click_at $(button_centre "$SE_FORM" x)
    same "$(wd_probe answer yes 30000 | value text)" "WinDeckを終了して宜しいですか?" "question" || return 1
    wait_until 30 '! kill -0 "$SE_PID" 2>/dev/null'
}
check "session: WinDeck goes on afterwards and ends from its x button" se_ends_as_usual

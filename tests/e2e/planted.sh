# A library planted beside windeck.exe under the name of a system library
# that WinDeck loads while it runs (dwmapi.dll, as a downloads folder could
# hold) is not loaded: WinDeck loads its libraries from the system folder.
# Wine ignores a planted copy of its own libraries unless told to prefer
# it (dwmapi=n,b), which gives Windows' search order; a program that
# searches its own folder first (the probe, loading by bare name) then does
# load it. (A planted version.dll cannot be shown here: Wine's own
# comctl32 imports it, so it is loaded before any program's code runs.)
# Sourced by suite.sh.

PL_DIR="$SCRATCH/planted"
PL_MARK="$PL_DIR/planted-loaded.txt"
PL_PREFER='dwmapi=n,b'
mkdir -p "$PL_DIR"
cp "$WD_BUILD/windeck.exe" "$WD_BUILD/wdprobe.exe" "$PL_DIR/"
[ -f "$WD_BUILD/planted/dwmapi.dll" ] && cp "$WD_BUILD/planted/dwmapi.dll" "$PL_DIR/"

pl_search_takes_it() {
    [ -f "$PL_DIR/dwmapi.dll" ] || { echo "  no planted library was built"; return 1; }
    rm -f "$PL_MARK"
    local got
    got=$(cd "$PL_DIR" && WINEDLLOVERRIDES=$PL_PREFER wine "$PL_DIR/wdprobe.exe" load dwmapi.dll 2>/dev/null | tr -d '\r')
    echo "  the probe's bare-name load: $got"
    [ -f "$PL_MARK" ] || { echo "  the planted library did not write its mark"; return 1; }
    rm -f "$PL_MARK"
}
check "planted: a dwmapi.dll beside a program is taken by a search that looks there first" pl_search_takes_it

pl_windeck_refuses_it() {
    rm -f "$PL_MARK"
    (cd "$PL_DIR" && WINEDLLOVERRIDES=$PL_PREFER exec wine "$PL_DIR/windeck.exe") >>"$SCRATCH/planted.log" 2>&1 &
    WINDECK=$!
    wd_track $WINDECK
    FORM=$(wd_wait_window TTaskMain 60000)
    [ -n "$FORM" ] || { echo "  no strip"; return 1; }
    wd_probe settle "$FORM" >/dev/null
    # Unfolded, it has listed the windows, asking the desktop composition
    # library which of them are cloaked.
    local px py
    read -r px py _ <<<"$(wd_probe info "$FORM" | value rect)"
    double_click_at $((px + 50)) $((py + 9))
    wait_until 30 '[ -n "$(wd_probe children "$FORM" | awk '\''$2 == "SysListView32" && / vis=1 /'\'')" ]' ||
        { echo "  it did not unfold"; return 1; }
    shot planted-running
    if [ -f "$PL_MARK" ]; then
        echo "  loaded by: $(tr -d '\0' <"$PL_MARK")"
        return 1
    fi
    windeck_end
}
check "planted: WinDeck starts, unfolds and ends without loading the dwmapi.dll beside it" pl_windeck_refuses_it

# The foundation: windeck.exe starts as the 185 x 18 strip, topmost, without
# a taskbar button, as one copy only, and ends from its "x" button.
# Sourced by run.sh (the desktop is up, NOTEPAD and REGEDIT are set).

EXE="$WD_BUILD/windeck.exe"

# --- Start: the 185 x 18 strip, topmost, no taskbar button ------------------

(cd "$WD_BUILD" && exec wine "$EXE") >"$SCRATCH/windeck.log" 2>&1 &
WINDECK=$!
wd_track $WINDECK
FORM=$(wd_wait_window TTaskMain 60000)
[ -n "$FORM" ] && wd_probe settle "$FORM" >/dev/null
shot 02-strip
INFO=$(wd_probe info "$FORM")

starts_as_strip() {
    [ -n "$FORM" ] || { echo "  no TTaskMain window"; return 1; }
    same "$(value rect <<<"$INFO")" "100 100 285 118" "window rectangle" &&
        same "$(value client <<<"$INFO")" "185 18" "client size" &&
        same "$(value visible <<<"$INFO")" 1 "visible"
}
check "windeck.exe starts and shows the 185 x 18 strip" starts_as_strip

check "the window region is the whole panel (185 x 325)" same "$(wd_probe region "$FORM")" "0 0 185 325" "region"

borderless() {
    local style=$(($(value style <<<"$INFO")))
    (( (style & 0x80000000) && !(style & 0x00C00000) && !(style & 0x00040000) )) || { echo "  style $style"; return 1; }
}
check "the strip is a borderless popup" borderless

# The world is the one it is named: the desktop's notepad and registry
# editor are of the prefix's width (64-bit from system32 in a 64-bit
# prefix), WinDeck of its build's.
fd_world() {
    local prefix_bits=32 build_bits=32 pe got
    [ "${WINEARCH:-win32}" = win64 ] && prefix_bits=64
    # The processor field of the PE header: 8664 for x64.
    pe=$(od -An -tu4 -j60 -N4 "$EXE" | tr -d ' ')
    [ "$(od -An -tx2 -j$((pe + 4)) -N2 "$EXE" | tr -d ' ')" = 8664 ] && build_bits=64
    got=$(wd_probe program "$NOTEPAD" | tr '\n' ' ')
    same "$got" "bits=$prefix_bits path=C:\\windows\\system32\\notepad.exe " "the notepad" || return 1
    got=$(wd_probe program "$REGEDIT" | head -1)
    same "$got" "bits=$prefix_bits" "the registry editor" || return 1
    same "$(wd_probe program "$FORM" | head -1)" "bits=$build_bits" "WinDeck"
}
check "the notepad and the registry editor beside WinDeck are of the prefix's width, WinDeck of its build's" fd_world

# Start-up gives the strip its stored colour pairs (by default the
# system's caption colours): the inactive pair, or the active one once the
# program is active and its blink is over.
FD_BACK= FD_TEXT=
fd_strip_shot() {
    shot 02-strip
    FD_BACK=$(strip_pixels 02-strip 100 100 112 18)
    FD_TEXT=$(($(count_color 02-strip 100 100 112 18 '#C8C8C8') + $(count_color 02-strip 100 100 112 18 '#000000')))
    (( FD_BACK > 1000 && FD_TEXT > 80 ))
}
strip_looks_right() {
    wait_until 30 fd_strip_shot >/dev/null
    echo "  title: $FD_BACK pixels of a caption colour and $FD_TEXT of its text of 2016"
    (( FD_BACK > 1000 && FD_TEXT > 80 ))
}
check "the title strip shows its caption colours" strip_looks_right

five_buttons() {
    local captions
    captions=$(wd_probe children "$FORM" | awk '$2 == "Button" && $6 - $4 == 14 && $7 - $5 == 14 && $NF == "enabled=1" { print $4, $3 }' | sort -n |
        awk '{ print $2 }' | tr -d '"' | tr '\n' ' ')
    same "$captions" "L H ▼ △ x " "buttons from left to right"
}
check "the strip carries the buttons L H ▼ △ x" five_buttons

check "the title reads DAXO WinDeck" same "$(wd_probe children "$FORM" | awk '$2 == "WinDeckArea" && $3 == "\"DAXO" { print $3, $4 }')" '"DAXO WinDeck"' "title label"

topmost() { (( $(value exstyle <<<"$INFO") & 0x8 )) || { echo "  exstyle $(value exstyle <<<"$INFO")"; return 1; }; }
check "the strip is topmost (WS_EX_TOPMOST)" topmost

# The notepad under the strip is activated: the strip stays above it.
click_at 300 300
wait_until 30 '[ "$(wd_probe foreground | awk "{ print \$2 }")" = Notepad ]' >/dev/null
strip_drawn_on_top() {
    shot 03-notepad-active
    local back
    back=$(strip_pixels 03-notepad-active 100 100 112 18)
    echo "  strip over the active notepad: $back pixels of a caption colour"
    (( back > 1000 ))
}
above_notepad() {
    same "$(wd_probe foreground | awk '{ print $2 }')" Notepad "active window" || return 1
    local order
    order=$(wd_probe list | awk '$2 == "TTaskMain" || $2 == "Notepad" { print $2 }' | head -1)
    same "$order" TTaskMain "first of the two in the z-order" || return 1
    eventually strip_drawn_on_top
}
check "the strip stays above an activated window" above_notepad

APP=$(wd_probe find TApplication)
no_taskbar_button() {
    same "$(value owner <<<"$INFO")" "$APP" "owner of the strip (the application window)" || return 1
    local app
    app=$(wd_probe info "$APP")
    same "$(value exstyle <<<"$app")" 0x00000080 "extended style of the application window" &&
        same "$(value visible <<<"$app")" 0 "application window visible" &&
        same "$(task_buttons)" "$BUTTONS_BEFORE" "visible taskbar buttons" || return 1
    # The task buttons look as before WinDeck started (the tray is left out:
    # WinDeck's icon is there).
    local diff
    diff=$(region_diff 01-desktop-before 03-notepad-active 0 748 880 20)
    convert "$SHOTS/03-notepad-active.png" -crop 1024x20+0+748 +repage "$SHOTS/04-taskbar.png"
    same "$diff" 0 "differing pixels of the task buttons"
}
check "WinDeck has no taskbar button" no_taskbar_button

FD_TRAY=
fd_tray_changed() {
    FD_TRAY=$(region_diff 01-desktop-before 03-notepad-active 880 748 144 20)
    (( FD_TRAY > 20 ))
}
tray_icon() {
    # The taskbar may draw the icon after the shot above: then a new one.
    fd_tray_changed || wait_until 30 'shot 03-notepad-active && fd_tray_changed' >/dev/null
    (( FD_TRAY > 20 )) || { echo "  tray area unchanged ($FD_TRAY pixels)"; return 1; }
}
check "the notification area shows WinDeck's icon" tray_icon

# --- A second copy ends at once and leaves the first alone ------------------

second_copy() {
    local start end code
    start=$(date +%s%N)
    # One that ran on would still run after a minute; the time is shown.
    (cd "$WD_BUILD" && timeout 60 wine "$EXE") >/dev/null 2>&1
    code=$?
    end=$(date +%s%N)
    local ms=$(((end - start) / 1000000))
    echo "  the second copy ended after $ms ms with exit code $code"
    same "$code" 0 "exit code (124: it did not end by itself)" || return 1
    same "$(wd_probe list | grep -c ' TTaskMain ')" 1 "strips on the desktop" &&
        same "$(wd_probe find TTaskMain)" "$FORM" "the first copy's strip" &&
        same "$(wd_probe info "$FORM" | value rect)" "100 100 285 118" "its rectangle" &&
        kill -0 "$WINDECK"
}
check "a second copy exits at once with code 0, the first untouched" second_copy

# --- The "x" button asks, No keeps it, Yes ends it ----------------------------

QUESTION="WinDeckを終了して宜しいですか?"

asks() {
    local xy
    xy=$(button_centre "$FORM" x)
    [ -n "$xy" ] || { echo "  no x button"; return 1; }
    click_at $xy
    BOX=$(wd_probe box 30000)
    shot "$1"
    same "$(value text <<<"$BOX")" "$QUESTION" "question"
}

check "the x button asks whether to end" asks 05-question

no_keeps_running() {
    wd_probe answer no 30000 >/dev/null || return 1
    eventually no_box || return 1
    # WinDeck has gone on from the box: it has handled what came after.
    wd_probe settle "$FORM" >/dev/null
    kill -0 "$WINDECK" && same "$(wd_probe info "$FORM" | value visible)" 1 "strip visible"
}
no_box() { ! wd_probe box 0 >/dev/null; }
check "No keeps WinDeck running" no_keeps_running

yes_ends_it() {
    asks 06-question-again || return 1
    wd_probe answer yes 30000 >/dev/null || return 1
    local t0=$(date +%s%N)
    if ! wait_until 30 '! kill -0 "$WINDECK" 2>/dev/null'; then
        echo "  still running 30 s after Yes"
        return 1
    fi
    local ms=$((($(date +%s%N) - t0) / 1000000))
    wait "$WINDECK"
    local code=$?
    echo "  ended $ms ms after Yes with exit code $code"
    same "$code" 0 "exit code" && ! wd_probe find TTaskMain >/dev/null
}
check "Yes ends WinDeck (exit code 0, its windows gone)" yes_ends_it

tray_area_as_before() {
    shot 07-after-exit
    same "$(region_diff 01-desktop-before 07-after-exit 880 748 144 20)" 0 "differing pixels of the tray area"
}
tray_icon_gone() { eventually tray_area_as_before; }
check "the tray icon goes with it" tray_icon_gone


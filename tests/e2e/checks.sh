# Helpers of the end-to-end suites: checks, screenshots, pixels, the probe.
# Sourced by run.sh after tools/lib.sh.

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS $*"; }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }
check() {  # name, then a command that succeeds when the check holds
    local name=$1
    shift
    if "$@"; then pass "$name"; else fail "$name"; fi
}
same() {  # got, wanted, what
    [ "$1" == "$2" ] && return 0
    echo "  $3: wanted '$2', got '$1'"
    return 1
}

shot() { import -window root "$SHOTS/$1.png"; }

# Runs a condition until it holds (up to about 4 s), quietly; then once
# more with its messages when it never did.
eventually() {
    local i
    for i in $(seq 20); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    "$@"
}

# Pixels of a colour (within 12 %) in a region of a screenshot.
count_color() {  # shot x y w h colour
    convert "$SHOTS/$1.png" -crop "$4x$5+$2+$3" +repage -alpha set -fuzz 12% -transparent "$6" \
        -alpha extract -format '%[fx:round((1-mean)*w*h)]' info:
}

# The title strip's background in either of its colour pairs as Wine's
# default scheme gives them: inactive caption gray, active caption blue.
strip_pixels() {  # shot x y w h
    echo $(($(count_color "$1" "$2" "$3" "$4" "$5" '#808080') + $(count_color "$1" "$2" "$3" "$4" "$5" '#3296FA')))
}

# How many pixels of a region differ between two screenshots.
region_diff() {  # shot-a shot-b x y w h
    convert "$SHOTS/$1.png" -crop "$5x$6+$3+$4" +repage "$SCRATCH/a.png"
    convert "$SHOTS/$2.png" -crop "$5x$6+$3+$4" +repage "$SCRATCH/b.png"
    compare -metric AE "$SCRATCH/a.png" "$SCRATCH/b.png" null: 2>&1 || true
}

value() { sed -n "s/^$1=//p"; }  # key=value lines of the probe

# The visible buttons of the taskbar (the first is "Start").
task_buttons() { wd_probe taskbar | grep -c '^button'; }

click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }

# A descendant window's line from "wdprobe children", by class and exact text.
child() { wd_probe children "$1" | grep -F -- " $2 \"$3\" " | head -1; }
# From such a line: the handle, the screen rectangle, its centre.
handle_of() { awk '{ print $1 }'; }
rect_of() { sed -E 's/^[^"]*"([^"\\]|\\.)*" //' | awk '{ print $1, $2, $3, $4 }'; }
centre_of() { rect_of | awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }'; }
visible_of() { grep -o ' vis=[01]' | cut -d= -f2; }

# A button that shows, by its caption (another tab may hold one with the
# same caption).
button_centre() { wd_probe children "$1" | grep -F -- " Button \"$2\" " | grep ' vis=1 ' | head -1 | centre_of; }

# A Japanese text for the probe's command line, through a UTF-8 file.
jp() {
    local file
    file=$(mktemp "$SCRATCH/text.XXXXXX")
    printf '%s' "$1" >"$file"
    echo "@Z:$file"
}

# --- A WinDeck of the area's own ------------------------------------------------

# Starts windeck.exe and waits for its strip; sets WINDECK (pid) and FORM.
windeck_start() {
    (cd "$WD_BUILD" && exec wine "$WD_BUILD/windeck.exe") >>"$SCRATCH/windeck.log" 2>&1 &
    WINDECK=$!
    wd_track $WINDECK
    FORM=$(wd_wait_window TTaskMain 20000)
    sleep 0.5
    [ -n "$FORM" ]
}

# Ends it as a user does: the "x" button, then Yes. Waits until it is gone.
windeck_end() {
    local xy i
    xy=$(button_centre "$FORM" x)
    [ -n "$xy" ] || return 1
    click_at $xy
    wd_probe answer yes 5000 >/dev/null || return 1
    for i in $(seq 100); do kill -0 "$WINDECK" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$WINDECK" 2>/dev/null && wait "$WINDECK"
}

# Evaluates a command until it succeeds, at most `tries` times a tenth of a
# second apart (quote it, so that what it reads is read each time).
wait_until() {  # tries, 'command'
    local i
    for ((i = 0; i < $1; i++)); do
        eval "$2" && return 0
        sleep 0.1
    done
    eval "$2"
}

double_click_at() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; sleep 0.5; }

# Chooses a page of WinDeck's ($FORM) by its tab's number and waits until a
# condition on what it brings holds; a click that the tab missed is given
# again.
choose_tab() {  # number, 'condition'
    local tabs x y try
    tabs=$(wd_probe children "$FORM" | awk '$2 == "SysTabControl32" { print $1 }')
    read -r x y <<<"$(wd_probe tab-rect "$tabs" "$1" | awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }')"
    for try in 1 2 3; do
        xdotool mousemove "$x" "$y"
        sleep 0.3
        xdotool click 1
        wait_until 20 "$2" && return 0
    done
    return 1
}

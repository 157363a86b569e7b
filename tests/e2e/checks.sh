# Helpers of the end-to-end suites: checks, screenshots, pixels, the probe,
# and waits. Sourced by suite.sh after tools/lib.sh.
#
# Every wait is a deadline on a condition: it ends as soon as the condition
# holds, so its limit is set for a slow and busy machine. A step that needs
# the program to have handled input waits for the program's thread to have
# taken it (wd_probe settle...), not for a guessed time.

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS $*"; }
# A failing check leaves what the screen showed and the tail of the Wine
# output of the programs the suite started, named after the check.
fail() {
    failed=$((failed + 1))
    echo "FAIL $*"
    local slug f
    slug=$(printf '%s' "$*" | LC_ALL=C tr -c 'A-Za-z0-9' '-' | tr -s '-' | cut -c1-80 | sed 's/^-//; s/-$//')
    slug="FAIL-${SUITE:-e2e}-$failed-$slug"
    import -window root "${FAILS:-$SHOTS}/$slug.png" 2>/dev/null
    for f in "$SCRATCH"/*.log; do
        [ -f "$f" ] || continue
        echo "== $(basename "$f"), its last 40 lines"
        tail -n 40 "$f"
    done >"${FAILS:-$SHOTS}/$slug.log" 2>&1
    echo "  left: ${FAILS:-$SHOTS}/$slug.png and .log"
}
check() {  # name, then a command that succeeds when the check holds
    local name=$1 t0=$SECONDS
    shift
    if "$@"; then pass "$name"; else fail "$name"; fi
    echo "  ($((SECONDS - t0)) s)"
}
same() {  # got, wanted, what
    [ "$1" == "$2" ] && return 0
    echo "  $3: wanted '$2', got '$1'"
    return 1
}

shot() { import -window root "$SHOTS/$1.png"; }

# How long a wait on a condition may last when a call does not say, in
# seconds.
WD_WAIT=${WD_WAIT:-30}

# Evaluates a condition (quote it, so that what it reads is read each time)
# until it holds, quietly, for at most SECONDS; then once more with its
# messages when it never did.
wait_until() {  # seconds, 'command'
    local wait_end=$((SECONDS + $1))
    while ((SECONDS < wait_end)); do
        eval "$2" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    eval "$2"
}

# The same for a command and its arguments, for WD_WAIT seconds.
eventually() {
    local wait_end=$((SECONDS + WD_WAIT))
    while ((SECONDS < wait_end)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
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

# The program whose X window is on top at a screen point, as the X server
# stacks them ("windeck.exe", "notepad.exe", "explorer.exe" for the desktop).
# The X server gives the pointer to that window; under Wine it can lag
# behind the system's own order for a moment after a window was activated.
x_top_at() {  # x y
    xwininfo -root -tree 2>/dev/null | perl -e '
        my ($x, $y) = @ARGV;
        my @w;
        while (<STDIN>) {
            next unless /^( +)(0x[0-9a-f]+) .*?: \((?:"([^"]*)")?.*?(\d+)x(\d+)\+-?\d+\+-?\d+ +\+(-?\d+)\+(-?\d+)\s*$/;
            push @w, { level => (length($1) - 5) / 3, id => $2, name => $3 // "", w => $4, h => $5, x => $6, y => $7 };
        }
        my $viewable = sub { `xwininfo -id $_[0] 2>/dev/null` =~ /Map State: IsViewable/ };
        my $inside = sub { my $v = shift; $x >= $v->{x} && $y >= $v->{y} && $x < $v->{x} + $v->{w} && $y < $v->{y} + $v->{h} };
        # Top first at each level: the first shown window that holds the
        # point; in the Wine desktop, the first of its windows that does.
        for (my $i = 0; $i < @w; $i++) {
            my $v = $w[$i];
            next unless $v->{level} == 0 && $inside->($v) && $viewable->($v->{id});
            for (my $j = $i + 1; $j < @w && $w[$j]{level} > 0; $j++) {
                my $c = $w[$j];
                if ($c->{level} == 1 && $inside->($c) && $viewable->($c->{id})) { print "$c->{name}\n"; exit 0; }
            }
            print "$v->{name}\n";
            exit 0;
        }
        exit 1;' "$1" "$2"
}

# Waits until the window the system has at a point is also the one the X
# server has on top there, so that the pointer reaches what the system
# says is under it; after a while goes on all the same.
on_top_at() {  # x y
    local top_x=$1 top_y=$2 want
    want=$(wd_probe top-at "$1" "$2" | awk '{ print $2 }')
    # Nothing to wait for where no program's window is (the bare desktop).
    [ -n "$want" ] && [ "$want" != "?" ] || return 0
    wait_until 10 '[ "$(x_top_at "$top_x" "$top_y")" = "$want" ]' >/dev/null ||
        echo "NOTE at $1 $2 the system has a window of $want, the X server one of '$(x_top_at "$1" "$2")'"
}

# Waits until the program whose window is at a point has handled its input.
settled_at() {  # x y
    local got
    got=$(wd_probe settle-at "$1" "$2")
    [ "$got" = idle ] || echo "NOTE at $1 $2 the program is not idle: $got"
}

# Input by the pointer, then a wait until the program under the pointer has
# handled it.
click_at() {
    on_top_at "$1" "$2"
    xdotool mousemove "$1" "$2" click 1
    settled_at "$1" "$2"
}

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
    FORM=$(wd_wait_window TTaskMain 60000)
    [ -n "$FORM" ] && wd_probe settle "$FORM" >/dev/null
}

# Ends it as a user does: the "x" button, then Yes. Waits until it is gone.
windeck_end() {
    local xy
    xy=$(button_centre "$FORM" x)
    [ -n "$xy" ] || return 1
    click_at $xy
    wd_probe answer yes 30000 >/dev/null || return 1
    wait_until 30 '! kill -0 "$WINDECK" 2>/dev/null' && wait "$WINDECK"
}

double_click_at() {
    on_top_at "$1" "$2"
    xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1
    settled_at "$1" "$2"
}

# Moves the pointer and waits until the program under it has handled the move.
point_at() {
    on_top_at "$1" "$2"
    xdotool mousemove "$1" "$2"
    settled_at "$1" "$2"
}

# Keys to the active window, then a wait until its program has handled them.
keys() {
    xdotool key "$@"
    wd_probe settle-focus >/dev/null
}

# Keys, then a wait until the thread of a known window has handled them.
keys_to() {  # window, keys...
    local window=$1
    shift
    xdotool key "$@"
    wd_probe settle "$window" 30000 >/dev/null
}

# Whether a hint window shows.
hint_showing() { wd_probe list | awk '$2 == "tooltips_class32" && / vis=1 / { f = 1 } END { exit !f }'; }

# The rectangle ("l t r b") of the hint a form's program shows; fails while
# it shows none.
hint_rect() {  # form
    local pid
    pid=$(wd_probe info "$1" | value pid)
    wd_probe list | awk -v p="pid=$pid" '$2 == "tooltips_class32" && / vis=1 / && $NF == p' | head -1 | rect_of | grep .
}
# Where two rectangles ("l t r b") overlap; fails when they do not.
overlap() {  # rect rect
    local a b l t r bottom
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    l=$((a[0] > b[0] ? a[0] : b[0])) t=$((a[1] > b[1] ? a[1] : b[1]))
    r=$((a[2] < b[2] ? a[2] : b[2])) bottom=$((a[3] < b[3] ? a[3] : b[3]))
    ((l < r && t < bottom)) && echo "$l $t $r $bottom"
}
# A point of a hint ("l t r b") over a target ("l t r b"), halfway across
# their overlap: in its middle, or on the row of the hint's frame that
# crosses the target.
point_of_hint_over() {  # hint, target, middle|frame
    local h l t r b
    read -r -a h <<<"$1"
    read -r l t r b <<<"$(overlap "$1" "$2")" && [ -n "$b" ] || return 1
    case $3 in
    middle) echo $(((l + r) / 2)) $(((t + b) / 2)) ;;
    frame) ((t == h[1])) && echo $(((l + r) / 2)) "$t" || { ((b == h[3])) && echo $(((l + r) / 2)) $((b - 1)); } ;;
    esac
}
# Whether a point lies on a rectangle ("l t r b").
point_on() {  # x y rect
    local r
    read -r -a r <<<"$3"
    (($1 >= r[0] && $1 < r[2] && $2 >= r[1] && $2 < r[3]))
}

# The pointer off the form to a point, once the form's program has handled
# the move and its hint has gone.
pointer_away() {  # x y form
    point_at "$1" "$2"
    wd_probe settle "$3" 30000 >/dev/null
    wait_until 20 '! hint_showing' >/dev/null
}

# The visible notepad whose title begins with a file's name.
notepad_of() {  # file name
    wd_probe list | awk -v t="\"$1" '$2 == "Notepad" && index($0, t) && / vis=1 / { print $1; exit }'
}

# Chooses a page of WinDeck's ($FORM) by its tab's number and waits until a
# condition on what it brings holds.
choose_tab() {  # number, 'condition'
    local tabs x y
    tabs=$(wd_probe children "$FORM" | awk '$2 == "SysTabControl32" { print $1 }')
    read -r x y <<<"$(wd_probe tab-rect "$tabs" "$1" | awk '{ print int(($1 + $3) / 2), int(($2 + $4) / 2) }')"
    point_at "$x" "$y"
    click_at "$x" "$y"
    wait_until 30 "$2"
}

# Shared by tools/run, tools/test and tests/e2e/run.sh: installing what is
# missing, building, an X display, a Wine prefix with the fonts WinDeck
# needs, and stopping what was started. Source it; it defines functions only.

WD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WD_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/windeck

wd_log() { printf '%s %s\n' "[$(date +%H:%M:%S)]" "$*" >&2; }

# --- Installing -------------------------------------------------------------

WD_PACKAGES=(
    cmake make g++ libgtest-dev googletest libbenchmark-dev
    g++-mingw-w64-i686 mingw-w64-i686-dev g++-mingw-w64-x86-64 mingw-w64-x86-64-dev
    wine wine32:i386 wine64 xvfb xauth xdotool x11-utils imagemagick fonts-ipafont-gothic fonts-wine
    clang libclang-rt-14-dev
)

# How long tools/test runs each fuzz target; tools/fuzz takes another time.
WD_FUZZ_SECONDS=${WD_FUZZ_SECONDS:-30}

wd_installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# Installs the packages that are missing (apt-get update at most once).
wd_install() {
    command -v dpkg-query >/dev/null || { wd_log "not a Debian/Ubuntu system: install ${WD_PACKAGES[*]} yourself"; return 0; }
    local missing=() p
    for p in "${WD_PACKAGES[@]}"; do wd_installed "$p" || missing+=("$p"); done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    wd_log "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo[@]}" dpkg --add-architecture i386
    fi
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# --- Building ---------------------------------------------------------------

wd_jobs() { nproc 2>/dev/null || echo 2; }

wd_build() {  # preset
    (cd "$WD_ROOT" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$(wd_jobs)")
}

# --- What we start, stopped by pid --------------------------------------------

WD_PIDS=()
wd_track() { WD_PIDS+=("$1"); }

wd_stop_all() {
    local pid
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
    for pid in "${WD_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${WD_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    WD_PIDS=()
}

# --- An X display -------------------------------------------------------------

# Starts Xvfb on the first free display number from WD_DISPLAY_BASE (100
# unless set); sets DISPLAY. A number another server takes meanwhile is
# skipped.
wd_start_xvfb() {
    local n=${WD_DISPLAY_BASE:-100} last fifo ready pid
    last=$((n + 50))
    for ((; n < last; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        fifo=$(mktemp -u /tmp/windeck-display.XXXXXX)
        mkfifo "$fifo"
        Xvfb ":$n" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
        pid=$!
        ready=
        read -r -t 60 ready <"$fifo" || true
        rm -f "$fifo"
        if [ "$ready" = "$n" ]; then
            wd_track $pid
            export DISPLAY=":$n"
            wd_log "Xvfb on $DISPLAY"
            return 0
        fi
        kill $pid 2>/dev/null
        wait $pid 2>/dev/null
    done
    wd_log "no free display for Xvfb"
    return 1
}

wd_display_usable() { [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; }

# --- A Wine prefix --------------------------------------------------------------

# What a prefix for WinDeck has beyond a fresh one. Raise when it changes,
# so that cached prefixes are made again.
WD_PREFIX_SETUP=4

wd_configure_prefix() {
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    local key='HKCU\Software\Wine'
    wine reg add "$key\\Fonts\\Replacements" /v 'MS UI Gothic' /d IPAGothic /f >/dev/null
    wine reg add "$key\\Fonts\\Replacements" /v 'ＭＳ Ｐゴシック' /d IPAPGothic /f >/dev/null
    # Every program of the prefix joins one virtual desktop with a taskbar,
    # also those started with a plain "wine PROGRAM" (the probe).
    wine reg add "$key\\Explorer" /v Desktop /d shell /f >/dev/null
    wine reg add "$key\\Explorer\\Desktops" /v shell /d 1024x768 /f >/dev/null
    # Programs show their own icons, as on Windows: Wine's defaults give
    # ".exe" no file type, so the shell would hand out the document icon.
    wine reg add 'HKCR\.exe' /ve /d exefile /f >/dev/null
    wineserver -w
}

# The width of the prefixes made: WD_WINE_ARCH=win32 (32-bit Windows, the
# default) or win64 (64-bit Windows: 64-bit notepad, registry editor and
# file manager in system32, the 32-bit ones in syswow64, 32-bit programs
# under WOW64).
wd_wine_arch() { echo "${WD_WINE_ARCH:-win32}"; }

# In a 64-bit prefix, "wine PROGRAM" starts what a command on 64-bit
# Windows starts: tools/wine64/wine, first on the PATH, is the 64-bit
# loader (Debian's "wine" takes the 32-bit one, which finds notepad in
# syswow64); it hands a 32-bit program on to the 32-bit loader.
wd_use_wine_arch() {
    export WINEARCH
    WINEARCH=$(wd_wine_arch)
    if [ "$WINEARCH" = win64 ]; then
        case ":$PATH:" in *":$WD_ROOT/tools/wine64:"*) ;; *) export PATH="$WD_ROOT/tools/wine64:$PATH" ;; esac
    fi
}

# The cached prefix for the width (WD_WINE_ARCH) and a DPI ($1; the
# system's default, 96, when empty): its folder, made when missing. Made
# aside and moved into place whole, so that runs at the same time never see
# a half prefix.
wd_prefix_template() { echo "$WD_CACHE/prefix-$(wine --version 2>/dev/null | tr -c 'A-Za-z0-9.\n' _)-setup$WD_PREFIX_SETUP-$(wd_wine_arch)${1:+-dpi$1}"; }
wd_ensure_prefix_template() {  # [dpi]
    local dpi=${1:-} template fresh
    template=$(wd_prefix_template "$dpi")
    [ -f "$template/.complete" ] && return 0
    wd_log "making a Wine prefix (cached as $template)"
    mkdir -p "$WD_CACHE"
    fresh=$(mktemp -d "$template.XXXXXX")
    (
        wd_use_wine_arch
        # No .NET or HTML engine installers: not needed, and slow.
        export WINEDEBUG=-all WINEPREFIX=$fresh WINEDLLOVERRIDES='mscoree,mshtml='
        wineboot -i >/dev/null 2>&1
        wineserver -w
        wd_configure_prefix
        # Programs started later see this DPI (as at 150 % for 144).
        if [ -n "$dpi" ]; then
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
            wineserver -w
        fi
    ) || { rm -rf "$fresh"; return 1; }
    touch "$fresh/.complete"
    [ -f "$template/.complete" ] || { rm -rf "$template"; mv -T "$fresh" "$template" 2>/dev/null; }
    [ -d "$fresh" ] && rm -rf "$fresh"
    return 0
}

# Makes a prefix of the width WD_WINE_ARCH (win32 unless set) in $1 (sets
# WINEPREFIX, WINEARCH and, for win64, the PATH of wd_use_wine_arch), at
# the display DPI $2 when given: a copy of the cached one, which saves the
# first boot.
wd_make_prefix() {
    local dir=$1 dpi=${2:-}
    wd_use_wine_arch
    export WINEDEBUG=-all
    wd_ensure_prefix_template "$dpi" || return 1
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    cp -a "$(wd_prefix_template "$dpi")" "$dir"
    export WINEPREFIX=$dir
}

# --- The desktop -----------------------------------------------------------------

# The virtual desktop with its taskbar, kept open by a notepad; the
# desktop's output goes to the file $1 when given.
wd_start_desktop() {
    wine explorer /desktop=shell,1024x768 notepad >>"${1:-/dev/null}" 2>&1 &
    wd_track $!
    wd_wait_window Notepad 90000 >/dev/null
}

WD_PROBE=
# Wine without its preloader now and then cannot place a new process's
# shared page on a loaded machine and ends it before any of its code runs
# ("failed to map the shared user data"); such a start of the probe is made
# again, since the probe never ran. Its other errors go where WD_PROBE_ERR
# says (nowhere unless set).
wd_probe() {
    local err=${WD_PROBE_ERR:-} out rc try
    [ -n "$err" ] || { wine "$WD_PROBE" "$@" 2>/dev/null | tr -d '\r'; return "${PIPESTATUS[0]}"; }
    local these="$err.$BASHPID"
    for try in 1 2 3; do
        out=$(wine "$WD_PROBE" "$@" 2>"$these"; echo "rc=$?")
        rc=${out##*rc=}
        out=${out%rc=*}
        grep -q 'failed to map the shared user data' "$these" 2>/dev/null || break
        cat "$these" >>"$err"
    done
    rm -f "$these"
    printf '%s' "$out" | tr -d '\r'
    return "$rc"
}

wd_wait_window() {  # class ms
    wd_probe wait "$1" "$2"
}

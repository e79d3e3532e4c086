#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a second desktop: a headless weston, whose X window manager frames windows
# without _NET_FRAME_EXTENTS. The installed program is started several times through weston's
# Xwayland and several times natively on Wayland with Qt's own decorations; every start must
# draw the cell size that the outer height reported by the platform gives (the X frame window,
# the Wayland window geometry). The installed desktop entry must name the window: its
# StartupWMClass is the X11 window class and its id the Wayland app id.
#   run-wayland.sh BUILD_DIR GRID_HELPER
set -euo pipefail

build=$1
grid=$2
x_starts=${MQ_X_STARTS:-5}
wayland_starts=${MQ_WAYLAND_STARTS:-3}
source "$(dirname "$0")/xsession.sh"

work=$(mktemp -d)
weston_pid=
cleanup() {
    stop_program
    if [[ -n $weston_pid ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

die() {
    echo "FAIL: $*" >&2
    [[ ! -s $work/weston.log ]] || tail -n 20 "$work/weston.log" >&2
    exit 1
}

for tool in weston weston-screenshooter Xwayland xprop xwininfo xdotool import; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done

# Hw × 37 / 200 rounded to the nearest integer, an exact half to the even neighbour.
cell_size_for() {
    local q=$(($1 * 37 / 200)) r=$(($1 * 37 % 200))
    if ((2 * r > 200 || (2 * r == 200 && q % 2 == 1))); then q=$((q + 1)); fi
    echo "$q"
}

# The program and its desktop entry as a user's system gets them.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/magisches-quadrat
entries=("$prefix"/share/applications/*.desktop)
[[ ${#entries[@]} == 1 && -f ${entries[0]} ]] || die "not one installed desktop entry: ${entries[*]}"
entry_id=$(basename "${entries[0]}" .desktop)
entry_wm_class=$(sed -n 's/^StartupWMClass=//p' "${entries[0]}")
[[ -n $entry_wm_class ]] || fail "the desktop entry has no StartupWMClass"
echo "desktop entry $entry_id, StartupWMClass $entry_wm_class"

# weston on its own runtime directory and socket, with Xwayland; --debug lets the screenshooter
# in, and no idle time keeps the screen from fading while it is read.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Xwayland's sockets live here; Xvfb would make it, weston does not.
[[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix
socket=wayland-mq
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --no-config \
    --idle-time=0 --debug --xwayland --socket="$socket" </dev/null >"$work/weston.log" 2>&1 &
weston_pid=$!
x_display=
for ((i = 0; i < 100; i++)); do
    x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [[ -S $XDG_RUNTIME_DIR/$socket && -n $x_display ]] && break
    kill -0 "$weston_pid" 2>/dev/null || die "weston ended at start"
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$socket && -n $x_display ]] || die "weston did not start"
unset DISPLAY WAYLAND_DISPLAY

# The outer height of an X window: its _NET_FRAME_EXTENTS where the window manager sets them,
# otherwise its ancestor just below the root, the frame window, border included.
x_outer_height() {
    local extents window=$1 tree parent root info
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    if [[ -n $extents ]]; then
        local top bottom
        IFS=, read -r _ _ top bottom <<<"$extents"
        info=$(xwininfo -id "$window")
        echo $(($(sed -n 's/^ *Height: *//p' <<<"$info") + top + bottom))
        return
    fi
    while :; do
        tree=$(xwininfo -id "$window" -tree)
        parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
        root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
        [[ $parent != "$root" ]] || break
        window=$parent
    done
    info=$(xwininfo -id "$window")
    echo $(($(sed -n 's/^ *Height: *//p' <<<"$info") + 2 * $(sed -n 's/^ *Border width: *//p' <<<"$info")))
}

# measure DESCRIPTION: reads the outer height (frame_height) and the drawn grid (drawn_grid:
# "LEFT TOP CELLSIZE") until the grid has the cell size of the outer height, for up to 10
# seconds, and fails with what it saw last otherwise. Sets outer, drawn and cell.
measure() {
    local i expected
    for ((i = 0; i < 50; i++)); do
        outer=$(frame_height) || outer=
        drawn=$(drawn_grid) || drawn=
        if [[ -n $outer && -n $drawn ]]; then
            expected=$(cell_size_for "$outer")
            cell=${drawn##* }
            [[ $cell == "$expected" ]] && return 0
        fi
        sleep 0.2
    done
    fail "$1: outer height ${outer:-unknown} gives cell size ${expected:-?}, drawn: ${drawn:-no grid}"
    cell=${drawn##* }
    return 1
}

x_cells=()
for ((run = 1; run <= x_starts; run++)); do
    DISPLAY=$x_display QT_QPA_PLATFORM=xcb "$program" </dev/null >"$work/x$run.log" 2>&1 &
    program_pid=$!
    window=$(DISPLAY=$x_display find_window) || die "Xwayland start $run: no window"
    frame_height() { DISPLAY=$x_display x_outer_height "$window"; }
    # The grab of the client area: the grid centred in the 695 × 695 paint box at x 313.
    drawn_grid() {
        DISPLAY=$x_display import -window "$window" "$work/window.png" 2>/dev/null &&
            "$grid" "$work/window.png"
    }
    if measure "Xwayland start $run"; then
        read -r left top _ <<<"$drawn"
        origin=$(((695 - 4 * cell) / 2))
        [[ $left == $((313 + origin)) && $top == "$origin" ]] ||
            fail "Xwayland start $run: grid at $left,$top, not $((313 + origin)),$origin"
    fi
    x_cells+=("$cell")
    echo "Xwayland start $run: outer height $outer, cell size $cell"
    wm_class=$(DISPLAY=$x_display xprop -id "$window" WM_CLASS |
        sed -n 's/.*= *"[^"]*", *"\([^"]*\)".*/\1/p') || true
    [[ $wm_class == "$entry_wm_class" ]] ||
        fail "window class \"$wm_class\", the desktop entry's StartupWMClass \"$entry_wm_class\""
    stop_program
done

wayland_cells=()
shots=$work/shots
mkdir "$shots"
for ((run = 1; run <= wayland_starts; run++)); do
    log=$work/wayland$run.log
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" \
        </dev/null >"$log" 2>&1 &
    program_pid=$!
    # The window geometry that Qt gives the compositor: the client area and its decorations.
    frame_height() {
        local geometry
        geometry=$(grep -o 'set_window_geometry([^)]*)' "$log" | tail -n1)
        [[ -n $geometry ]] || return 1
        geometry=${geometry%)}
        echo "${geometry##*, }"
    }
    # weston's screenshot of its whole output, which shows this window alone.
    drawn_grid() {
        rm -f "$shots"/*.png
        (cd "$shots" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1) || return 1
        "$grid" "$shots"/*.png
    }
    kill -0 "$program_pid" 2>/dev/null || die "Wayland start $run: the program ended: $(tail -n 3 "$log")"
    measure "Wayland start $run" || true
    wayland_cells+=("$cell")
    echo "Wayland start $run: outer height $outer, cell size $cell"
    app_id=$(grep -o 'set_app_id("[^"]*")' "$log" | tail -n1 | sed 's/.*("\(.*\)")/\1/') || true
    [[ $app_id == "$entry_id" ]] || fail "Wayland app id \"$app_id\", the desktop entry's id \"$entry_id\""
    stop_program
done

# Repeated starts on one desktop draw one cell size.
one_size() { # DESKTOP CELL...
    local desktop=$1
    shift
    (($(printf '%s\n' "$@" | sort -u | wc -l) == 1)) || fail "$desktop: starts drew cell sizes $*"
}
one_size Xwayland "${x_cells[@]}"
one_size Wayland "${wayland_cells[@]}"
echo "cell sizes: Xwayland ${x_cells[*]}; Wayland ${wayland_cells[*]}"

((failures == 0)) || exit 1
echo "e2e on weston: ok"

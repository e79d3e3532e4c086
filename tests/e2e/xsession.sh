# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end test, the screenshot and the start-up benchmark: a private X server
# (Xvfb on a free display) with an optional window manager, both stopped by PID on every exit,
# and a private session bus for those that need one.
# After start_x, DISPLAY points at the new server and Qt programs use it through xcb.

# The program speaks the language that the caller's MQ_PROGRAM_LANG names, as LANG; by default the C
# locale, whose texts are German. The user's other language settings would come first, so they
# are cleared.
# The shell itself may lack that locale and would say so.
{ export LANG=${MQ_PROGRAM_LANG:-C}; } 2>/dev/null
unset LANGUAGE LC_ALL LC_MESSAGES

x_pids=()
x_runtime=

stop_x() {
    local pid
    for pid in "${x_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${x_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    x_pids=()
    [[ -z $x_runtime ]] || rm -rf "$x_runtime"
    x_runtime=
}

# use_work_dir: a scratch folder in $work; when the script exits, the program, the session bus,
# what the sourcing script's own stop_more stops and the X server are stopped and the folder
# removed.
stop_more() { :; }
use_work_dir() {
    work=$(mktemp -d)
    trap 'stop_program; stop_session_bus; stop_more; stop_x; rm -rf "$work"' EXIT
}

# start_x [--wm]: the screen is 1280 x 1024 at 24 bits, or x_screen (WIDTHxHEIGHTxDEPTH).
start_x() {
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${x_screen:-1280x1024x24}" -nolisten tcp -noreset 3>"$fdfile" \
        </dev/null >/dev/null 2>&1 &
    x_pids+=($!)
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -s $fdfile ]] && break
        sleep 0.1
    done
    local display
    display=$(tr -d '[:space:]' <"$fdfile")
    rm -f "$fdfile"
    [[ -n $display ]] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$display
    export QT_QPA_PLATFORM=xcb
    # Qt wants a private runtime directory; CI as root has none.
    x_runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$x_runtime
    unset WAYLAND_DISPLAY

    if [[ ${1:-} == --wm ]]; then
        openbox </dev/null >/dev/null 2>&1 &
        x_pids+=($!)
        # The window manager is up once it has announced itself on the root window.
        for ((i = 0; i < 100; i++)); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            sleep 0.1
        done
        echo "openbox did not start" >&2
        return 1
    fi
}

# start_session_bus DIR: a private session bus, as every desktop session has one, its socket and
# address file in DIR. DBUS_SESSION_BUS_ADDRESS then points at it; session_bus_pid is its PID,
# and stop_session_bus ends it.
session_bus_pid=
start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$1/session-bus" \
        --print-address=3 3>"$1/address" </dev/null >/dev/null 2>&1 &
    session_bus_pid=$!
    poll 100 test -s "$1/address" || { echo "the session bus did not start" >&2; return 1; }
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$1/address")
}

stop_session_bus() {
    if [[ -n $session_bus_pid ]]; then
        kill "$session_bus_pid" 2>/dev/null || true
        wait "$session_bus_pid" 2>/dev/null || true
        session_bus_pid=
    fi
}

# The program the sourcing script starts in the background; stop_program ends it if it still runs.
program_pid=
stop_program() {
    if [[ -n $program_pid ]]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=
    fi
}

# The program's window on the screen.
# The window's title in the program's language.
case $LANG in
en*) program_title="Quembel's Magic Square" ;;
*) program_title="Quembels magisches Quadrat" ;;
esac

# find_window: waits for the program's window and prints its id.
find_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$program_title\$" | head -n1
}

# window_geometry WINDOW: sets client_x, client_y, client_w and client_h (the client area on the
# screen) and frame_left, frame_right, frame_top and frame_bottom (what the window manager adds).
window_geometry() {
    local info extents
    info=$(xwininfo -id "$1")
    field() { sed -n "s/^ *$1: *\\(-\\?[0-9]*\\).*/\\1/p" <<<"$info"; }
    client_x=$(field "Absolute upper-left X")
    client_y=$(field "Absolute upper-left Y")
    client_w=$(field "Width")
    client_h=$(field "Height")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r frame_left frame_right frame_top frame_bottom <<<"${extents:-0,0,0,0}"
}

# check_main_window WINDOW: reads the window's geometry (window_geometry), sets outer_h, the
# outer height, and checks the client area of 1008 x 695 and that a title bar is there: only a
# real frame tells the outer height from the client height. Ends the script (die) without one.
check_main_window() {
    window_geometry "$1"
    outer_h=$((client_h + frame_top + frame_bottom))
    echo "client ${client_w}x${client_h} at ${client_x},${client_y};" \
        "frame ${frame_left},${frame_right},${frame_top},${frame_bottom}; outer height $outer_h"
    [[ $client_w == 1008 && $client_h == 695 ]] ||
        fail "client area ${client_w}x${client_h}, not 1008x695"
    ((outer_h > client_h)) || die "no title bar: outer height $outer_h"
}

# Screen positions of the controls, from their place in the client area: the middle of list
# entry N (rows of 14 pixels inside the list's 2-pixel edge), the middle of a button.
entry_xy() { echo "$((client_x + 24 + 60)) $((client_y + 420 + 2 + 14 * $1 + 7))"; }
button_xy() {
    case $1 in
    S24) echo "$((client_x + 190 + 11)) $((client_y + 332 + 11))" ;;
    S26) echo "$((client_x + 190 + 11)) $((client_y + 358 + 11))" ;;
    S8) echo "$((client_x + 220 + 11)) $((client_y + 347 + 11))" ;;
    S9) echo "$((client_x + 250 + 11)) $((client_y + 332 + 11))" ;;
    S10) echo "$((client_x + 250 + 11)) $((client_y + 358 + 11))" ;;
    esac
}
# click_at X Y [CLICKS]: the left button, CLICKS times in quick succession (2: a double click).
click_at() {
    xdotool mousemove --sync "$1" "$2" click --repeat "${3:-1}" --delay 60 1
}

# poll TRIES COMMAND...: runs the command every tenth of a second until it succeeds, at most
# TRIES times; fails if it never did. The one way the scripts wait for something.
poll() {
    local tries=$1 i
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# fail MESSAGE: notes a failed check and goes on; the script ends by looking at $failures.
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# close_by_window_manager WINDOW WHAT: closes the window with Alt+F4 through the window manager
# and checks that the program then ends, with exit code 0.
close_by_window_manager() {
    xdotool windowactivate --sync "$1" key alt+F4
    ended() { ! kill -0 "$program_pid" 2>/dev/null; }
    if ! poll 100 ended; then
        fail "the program still runs after $2"
        return
    fi
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "exit code $status after $2"
}

# finish NAME: ends the script, with the program's output (in $work/program.log) where a check
# failed.
finish() {
    if ((failures > 0)); then
        echo "--- program output" >&2
        cat "$work/program.log" >&2
        exit 1
    fi
    echo "$1: ok"
}

# read_start_ink: keeps the number of each cell at the start, read from $work/cells ("C R FILL
# HASH" lines), as the signature of its pixels in start_ink["C,R"]: two cells hash alike exactly
# when they show the same number.
declare -gA start_ink
read_start_ink() {
    local c r fill hash
    while read -r c r fill hash; do
        start_ink[$c,$r]=$hash
    done <"$work/cells"
}

# grid_probes: the screen points that tell where the grid's lines are, for a grid of four cells
# of size $cell at $grid_x, $grid_y: along the top row and the left column of cells, 5 pixels in
# from their edges and clear of the numbers, in probe_points ("X,Y"), and the colour each must
# have in probe_colors: black on the lines (2-pixel outlines, shared lines 3 pixels wide), white
# just beside them and just outside the grid.
grid_probes() {
    probe_points=() probe_colors=()
    local k p line from to x=$((grid_x + 5)) y=$((grid_y + 5))
    probe_points+=("$((grid_x - 1)),$y" "$x,$((grid_y - 1))")
    probe_colors+=(ffffff ffffff)
    for ((k = 0; k <= 4; k++)); do
        line=$((k * cell))
        from=$((k == 0 ? 0 : line - 1))
        to=$((k == 4 ? line : line + 1))
        for ((p = from; p <= to; p++)); do
            probe_points+=("$((grid_x + p)),$y" "$x,$((grid_y + p))")
            probe_colors+=(000000 000000)
        done
        probe_points+=("$((grid_x + to + 1)),$y" "$x,$((grid_y + to + 1))")
        probe_colors+=(ffffff ffffff)
    done
}

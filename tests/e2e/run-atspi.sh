#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end through the accessibility stack: the real program under its own Xvfb and openbox,
# with its own D-Bus session and AT-SPI bus, read and driven through AT-SPI by atspi_check.py as
# a screen reader would; every process started here is stopped by its PID.
#   run-atspi.sh PROGRAM GRAB_HELPER EVENTS_TESTS
set -euo pipefail

program=$1
grab=$2
events_tests=$3
here=$(dirname "$0")
source "$here/xsession.sh"

work=$(mktemp -d)
# Our children: the session bus and the AT-SPI bus launcher, in the order started.
bus_pids=()

# a11y_pid NAME: the PID of the process that owns NAME on the accessibility bus.
a11y_pid() {
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null) || return 0
    dbus-send --bus="${address// /}" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" \
        2>/dev/null | awk '{print $2}'
}

cleanup() {
    stop_program
    local i pid name a11y_pids=()
    # Started for us by the launcher and its bus: the accessibility bus and the AT-SPI registry.
    for name in org.freedesktop.DBus org.a11y.atspi.Registry; do
        pid=$(a11y_pid "$name")
        [[ -z $pid ]] || a11y_pids+=("$pid")
    done
    # The launcher stops its bus, and the registry goes with the bus; whatever is left after a
    # while is stopped here.
    for ((i = ${#bus_pids[@]} - 1; i >= 0; i--)); do
        kill "${bus_pids[$i]}" 2>/dev/null || true
        wait "${bus_pids[$i]}" 2>/dev/null || true
    done
    for pid in "${a11y_pids[@]}"; do
        for ((i = 0; i < 50; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
    done
    stop_x
    rm -rf "$work"
}
trap cleanup EXIT

start_x --wm

# A session bus of our own, then the AT-SPI bus launcher on it.
bus_status=0
start_session_bus "$work" || bus_status=$?
bus_pids+=("$session_bus_pid")
((bus_status == 0)) || { echo "FAIL: no session bus" >&2; exit 1; }

/usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null >/dev/null 2>&1 &
bus_pids+=($!)
for ((i = 0; i < 100; i++)); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done

# The program with a home of its own, where it keeps the groups found between its starts.
mkdir -p "$work/home"
start_program() {
    HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" </dev/null >>"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(find_window) || { echo "FAIL: no window named \"$program_title\"" >&2; exit 1; }
    # The list has the keyboard focus once the window is active; the shortcuts go there.
    xdotool windowactivate --sync "$window" 2>/dev/null || true
}

start_program
status=0
/usr/bin/python3 "$here/atspi_check.py" "$grab" "$program" "$window" || status=1
# A group found by the keyboard is kept: after a restart with the same home the count goes on.
/usr/bin/python3 "$here/atspi_finding.py" 0 || status=1
stop_program
start_program
/usr/bin/python3 "$here/atspi_finding.py" 1 || status=1
# The overview of the groups read after those two finds.
/usr/bin/python3 "$here/atspi_overview.py" 2+3+13+16 1+2+15+16 || status=1
stop_program
# The window's accessibility events, recorded inside a test of its own, which makes its own
# folders as every test of the window does.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$events_tests" || status=1
if [[ -s $work/program.log ]]; then
    echo "The program said:"
    cat "$work/program.log"
fi
exit $status

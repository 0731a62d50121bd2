# Drives the real desktop program on a virtual X display with synthetic input,
# for tests that must see what a user sees (modality, focus, windows closing).
# Source it from a bash test script; the script starts an X server of its own:
#
#   add_test(NAME my_xvfb_test COMMAND bash my_test.sh <program> <x_window_tool> <scratch>)
#   (ctest: tapforge_add_xvfb_test(my_xvfb_test my_test.sh), which passes the
#    program, x_window_tool and a scratch folder as $1 $2 $3)
#
#   source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
#   xvfb_begin "$@"                      # own X server, fresh settings, traps
#   app_start                            # starts the program; APP_PID is its id
#   w=$(wait_window "Tapforge")          # id of the visible window titled exactly so
#   click_at "$w" 40 60                  # left click at x, y pixels inside the window
#   open_context_menu "$w" 40 60         # right click there, until the program's menu is up
#   click_units "$w" 95 114 7 51 77 14   # click the centre of a control at x, y, w, h
#                                        #   dialog units of a 95 x 114 unit dialog
#   send_keys "$w" Escape                # focus the window, then press keys (xdotool names)
#   type_text "$XVFB_SCRATCH/a.svg"      # types the text where the keyboard focus is
#   raise_window "$w"                    # puts the window above the others
#   move_window "$w" 700 0               # move it out of the way of the others
#   close_window "$w"                    # the close box (WM_DELETE_WINDOW)
#   wait_gone "$w"                       # until the window is unmapped or destroyed
#   scroll "$w" 100 100 5                # mouse wheel: 5 clicks down over x, y
#   app_alive                            # the program still runs
#   program_window_count                 # how many of its windows are on the
#                                        #   screen (menus, message boxes too)
#   wait_app_ended                       # until the program has ended
#   wait_file "$XVFB_SCRATCH/a.svg"      # until the file exists and is not empty
#   screenshot "$XVFB_SCRATCH/x.png"     # the whole screen as PNG
#   wait_screen_settled a.png            # until the screen stops changing; saves it as a.png
#   wait_screen_change a.png b.png       # until the screen differs from a.png by more
#                                        #   than a blinking caret and settles; saves b.png
#   screens_differ a.png b.png           # they differ by more than a blinking caret
#   xvfb_pass                            # ends the program; report
#
# Every step that waits gives up after XVFB_TIMEOUT seconds (default 10) and
# fails the test with a message and a screenshot in the scratch folder.
set -euo pipefail

XVFB_TIMEOUT=${XVFB_TIMEOUT:-10}
APP_PID=
XVFB_SERVER_PID=

# xvfb_begin PROGRAM X_WINDOW_TOOL SCRATCH_FOLDER
xvfb_begin() {
    XVFB_PROGRAM=$1
    XVFB_TOOL=$2
    XVFB_SCRATCH=$3
    rm -rf "$XVFB_SCRATCH" && mkdir -p "$XVFB_SCRATCH"
    trap xvfb_end EXIT
    _start_x_server
    # A user who never ran the program: settings of its own.
    export XDG_CONFIG_HOME=$XVFB_SCRATCH/config
    unset QT_QPA_PLATFORM
}

# Starts an X server that a client has been seen to connect to. A server that
# does not come up or refuses that client is replaced by a new one, a few
# times at most: the program would only abort on it.
XVFB_SERVER_ATTEMPTS=3

_start_x_server() {
    local attempt
    for attempt in $(seq "$XVFB_SERVER_ATTEMPTS"); do
        _try_x_server && return
        echo "X server $attempt of $XVFB_SERVER_ATTEMPTS did not start or refused a client:" >&2
        cat "$XVFB_SCRATCH/xvfb.err" >&2
        _stop_x_server
    done
    echo "FAIL: none of $XVFB_SERVER_ATTEMPTS X servers could be connected to" >&2
    exit 1
}

# Starts Xvfb on a display number it picks itself (-displayfd): tests of other
# builds may start servers at the same moment, and a number chosen beforehand
# (as xvfb-run -a does) can be taken by one of them in between. The server
# writes the number once it accepts connections. -noreset: by default the
# server resets whenever its last client leaves and drops the clients that
# connect meanwhile; the xdotool calls that look for the first window come and
# go while the program is still starting, and a program that connected during
# such a reset aborted with "could not connect to display".
_try_x_server() {
    local number_file=$XVFB_SCRATCH/display-number
    rm -f "$number_file"
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp \
        3>"$number_file" 2>"$XVFB_SCRATCH/xvfb.err" &
    XVFB_SERVER_PID=$!
    _number_written() { [ -s "$number_file" ]; }
    xvfb_until _number_written || return 1
    export DISPLAY=:$(tr -d '[:space:]' <"$number_file")
    xdpyinfo >/dev/null 2>>"$XVFB_SCRATCH/xvfb.err"
}

_stop_x_server() {
    if [ -n "$XVFB_SERVER_PID" ]; then
        kill "$XVFB_SERVER_PID" 2>/dev/null || true
        wait "$XVFB_SERVER_PID" 2>/dev/null || true
        XVFB_SERVER_PID=
    fi
}

xvfb_end() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
    _stop_x_server
}

xvfb_fail() {
    echo "FAIL: $*" >&2
    "$XVFB_TOOL" screenshot "$XVFB_SCRATCH/failure.png" 2>/dev/null &&
        echo "screen at the failure: $XVFB_SCRATCH/failure.png" >&2
    exit 1
}

xvfb_pass() {
    echo "PASS: $(basename "$0")"
}

# app_start [ARGS...]: starts the program in the scratch folder.
app_start() {
    (cd "$XVFB_SCRATCH" && exec "$XVFB_PROGRAM" "$@") 2>"$XVFB_SCRATCH/program.err" &
    APP_PID=$!
}

app_alive() {
    kill -0 "$APP_PID" 2>/dev/null
}

wait_app_ended() {
    _ended() { ! app_alive; }
    xvfb_until _ended || xvfb_fail "the program did not end"
}

wait_file() {
    xvfb_until test -s "$1" || xvfb_fail "no file $1 was written"
}

# Polls `command...` every 0.1 s until it succeeds or XVFB_TIMEOUT passes.
xvfb_until() {
    local tries=$((XVFB_TIMEOUT * 10))
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

_visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

# wait_window TITLE: prints the id of the visible window titled exactly TITLE
# (a regular expression) once it is on the screen.
wait_window() {
    local id=
    _found() { id=$(_visible_window "$1"); [ -n "$id" ]; }
    xvfb_until _found "$1" || xvfb_fail "no window titled '$1' appeared"
    echo "$id"
}

# wait_no_window TITLE: until no visible window has that title.
wait_no_window() {
    _absent() { [ -z "$(_visible_window "$1")" ]; }
    xvfb_until _absent "$1" || xvfb_fail "the window titled '$1' stayed"
}

# wait_gone WINDOW: until the window is unmapped or destroyed.
wait_gone() {
    _gone() { ! xwininfo -id "$1" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; }
    xvfb_until _gone "$1" || xvfb_fail "window $1 stayed on the screen"
}

# window_shown WINDOW: the window is on the screen now.
window_shown() {
    xwininfo -id "$1" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null
}

focus_window() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
}

# send_keys WINDOW KEY...: gives WINDOW the focus and presses the keys in turn.
send_keys() {
    local window=$1; shift
    focus_window "$window"
    xdotool key --delay 50 "$@"
}

# click_at WINDOW X Y [BUTTON]: a click (left unless BUTTON: 3 is the right
# button) at X, Y pixels from the window's top left.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

# How many of the program's windows are on the screen, menus and message boxes
# included.
program_window_count() {
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l
}

# open_context_menu WINDOW X Y: a right click at X, Y pixels inside the
# window, then waits until the menu it opens is on the screen.
open_context_menu() {
    local before
    before=$(program_window_count)
    click_at "$1" "$2" "$3" 3
    _menu_up() { [ "$(program_window_count)" -gt "$before" ]; }
    xvfb_until _menu_up || xvfb_fail "no menu opened on the right button"
}

# type_text TEXT: types TEXT where the keyboard focus is; TEXT may begin
# with a minus sign.
type_text() {
    xdotool type --delay 30 -- "$1"
}

# click_units WINDOW DIALOG_W DIALOG_H X Y W H: a left click at the centre of
# a control placed at X, Y with size W x H in dialog units, in a dialog whose
# template is DIALOG_W x DIALOG_H units (the window's size gives the scale).
click_units() {
    local window=$1 dw=$2 dh=$3 x=$4 y=$5 w=$6 h=$7
    eval "$(xdotool getwindowgeometry --shell "$window")"
    click_at "$window" $(((2 * x + w) * WIDTH / (2 * dw))) $(((2 * y + h) * HEIGHT / (2 * dh)))
}

# scroll WINDOW X Y CLICKS: turns the mouse wheel down (positive) or up over X, Y.
scroll() {
    local button=5 clicks=$4
    [ "$clicks" -ge 0 ] || { button=4; clicks=$((-clicks)); }
    xdotool mousemove --window "$1" "$2" "$3" click --repeat "$clicks" --delay 30 "$button"
}

# move_window WINDOW X Y: puts the window's top left at X, Y of the screen
# (Xvfb has no window manager to keep windows from covering each other).
move_window() {
    xdotool windowmove --sync "$1" "$2" "$3" >/dev/null
}

# Without a window manager nothing raises a window that is clicked.
raise_window() {
    xdotool windowraise "$1"
}

close_window() {
    "$XVFB_TOOL" close "$1" || xvfb_fail "could not ask window $1 to close"
}

screenshot() {
    "$XVFB_TOOL" screenshot "$1" || xvfb_fail "could not save the screen to $1"
}

# How many pixels of the screen may change while nothing happens: the caret
# of an edit blinks.
XVFB_CARET_PIXELS=100

# wait_screen_change BEFORE_PNG AFTER_PNG: waits until the screen differs from
# BEFORE_PNG by more than a blinking caret, then until it has settled (two
# grabs in a row alike), and saves the settled screen as AFTER_PNG.
wait_screen_change() {
    "$XVFB_TOOL" change "$1" "$2" "$XVFB_TIMEOUT" "$XVFB_CARET_PIXELS" ||
        xvfb_fail "the screen did not change from $1, or did not settle"
}

# wait_screen_settled PNG: waits until two screen grabs in a row are alike (up
# to a blinking caret), and saves the last as PNG.
wait_screen_settled() {
    "$XVFB_TOOL" settle "$1" "$XVFB_TIMEOUT" "$XVFB_CARET_PIXELS" ||
        xvfb_fail "the screen kept changing"
}

# screens_differ A_PNG B_PNG: the two screenshots differ by more than a caret.
screens_differ() {
    [ "$("$XVFB_TOOL" differ "$1" "$2")" -gt "$XVFB_CARET_PIXELS" ]
}

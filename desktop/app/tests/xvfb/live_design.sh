# Live design in Remez FIR. With Live unchecked, typing a lowpass opens nothing
# and writes no log until Design, which shows the display in the dialog's place.
# Checking Live opens the plot window beside the dialog at once, without Design;
# an invalid entry titles it stale and a valid one fresh again, which only a
# new design does; the log stays as Design last wrote it until Design is
# pressed again, which then leaves the plot where it is instead of opening the
# display. Unchecking Live takes the plot away. Then long designs: edits while
# one runs, Cancel during a live design and the close box during a design,
# each of which ends without a log or a window coming up.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
log=$XVFB_SCRATCH/FIRDesignLog.txt
app_start
launcher=$(wait_window Tapforge)
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")

# Live unchecked: the edits alone design nothing.
type_remez_lowpass "$remez"
[ -z "$(_visible_window "Lumen Data")" ] || xvfb_fail "a plot opened without Design while Live is off"
[ ! -e "$log" ] || xvfb_fail "a log was written without Design while Live is off"
press_remez "$remez" Design
display=$(wait_window Lumen)
wait_gone "$remez"
close_window "$display"
wait_gone "$display"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the display"
designed=$(md5sum <"$log")

# Live checked: the plot of the lowpass comes up beside the dialog.
press_remez "$remez" Live
plot=$(wait_window "Lumen Data")
window_shown "$remez" || xvfb_fail "the Remez dialog left the screen for the live plot"
eval "$(xdotool getwindowgeometry --shell "$remez" | sed 's/^/REMEZ_/')"
eval "$(xdotool getwindowgeometry --shell "$plot" | sed 's/^/PLOT_/')"
if [ $((PLOT_X)) -lt $((REMEZ_X + REMEZ_WIDTH)) ] && [ $((PLOT_X + PLOT_WIDTH)) -gt $((REMEZ_X)) ]; then
    xvfb_fail "the plot ($PLOT_X+$PLOT_WIDTH) stands over the dialog ($REMEZ_X+$REMEZ_WIDTH)"
fi

# Each edit redesigns: stale while the stop edge is no number, fresh again after.
type_remez_cell "$remez" 2 From 0.35x
wait_window "Lumen Data \(stale\)" >/dev/null
send_keys "$remez" BackSpace
wait_window "Lumen Data" >/dev/null
type_remez_cell "$remez" 2 To 0.7
wait_window "Lumen Data \(stale\)" >/dev/null
type_remez_cell "$remez" 2 To 0.5
wait_window "Lumen Data" >/dev/null
[ "$(md5sum <"$log")" = "$designed" ] || xvfb_fail "a live redesign wrote the log"

# Design with Live checked writes the log of the edited lowpass; the plot stays.
press_remez "$remez" Design
_log_rewritten() { [ "$(md5sum <"$log")" != "$designed" ]; }
xvfb_until _log_rewritten || xvfb_fail "Design with Live checked wrote no log"
grep -a -q "0.350000" "$log" || xvfb_fail "the log is not the edited design's"
window_shown "$remez" || xvfb_fail "Design with Live checked hid the dialog"
window_shown "$plot" || xvfb_fail "Design with Live checked closed the plot"
[ -z "$(_visible_window Lumen)" ] || xvfb_fail "Design with Live checked opened the display dialog"

designed=$(md5sum <"$log")

# Long designs: 512 taps, ten bands, grid density 64, which the alternate
# designer takes a good part of a second over. Edits while one runs stop it
# and design anew; live designs tell nothing (their notices go nowhere).
long=$XVFB_SCRATCH/long.fir
printf '%s\r\n' \
    'T#1' \
    'L#512' \
    'G#64' \
    'B#10' \
    'Band  1#  0           0.041       1           1         ' \
    'Band  2#  0.051       0.092       0           1         ' \
    'Band  3#  0.102       0.143       1           1         ' \
    'Band  4#  0.153       0.194       0           1         ' \
    'Band  5#  0.204       0.245       1           1         ' \
    'Band  6#  0.255       0.296       0           1         ' \
    'Band  7#  0.306       0.347       1           1         ' \
    'Band  8#  0.357       0.398       0           1         ' \
    'Band  9#  0.408       0.449       1           1         ' \
    'Band 10#  0.459       0.5         0           1         ' >"$long"
press_remez "$remez" Load
choose_file Open "$long"
press_remez "$remez" Alternate
type_remez_cell "$remez" 2 From 0.052
type_remez_cell "$remez" 2 From 0.051
wait_window "Lumen Data" >/dev/null
[ "$(program_window_count)" -eq 2 ] || xvfb_fail "a live design brought up a message"

# A close during a live design: Cancel right after an edit takes the dialog
# and its plot away, and nothing of the running design comes up afterwards.
type_remez_cell "$remez" 2 From 0.052
press_remez "$remez" Cancel
wait_gone "$remez"
wait_gone "$plot"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
sleep 1
[ "$(program_window_count)" -eq 1 ] || xvfb_fail "a window came up after the dialog closed"
[ "$(md5sum <"$log")" = "$designed" ] || xvfb_fail "a live design wrote the log"

# A close during a design: the close box right after Design ends the request
# with the dialog; no log is written, nothing is shown. The close reaches the
# program after the click, while the design (a good part of a second) runs.
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")
plot=$(wait_window "Lumen Data")
press_remez "$remez" Live
wait_gone "$plot"
press_remez "$remez" Alternate
press_remez "$remez" Design
close_window "$remez"
wait_gone "$remez"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after the close during a design"
sleep 1
[ "$(program_window_count)" -eq 1 ] || xvfb_fail "a window or message came up after the close"
[ "$(md5sum <"$log")" = "$designed" ] || xvfb_fail "a design stopped by the close replaced the log"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

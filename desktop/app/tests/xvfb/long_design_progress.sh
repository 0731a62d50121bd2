# Designs of thousands of taps in Remez FIR (a heavy test: seconds of design).
# 64,001 typed: Design brings up the long designer's progress window, taller
# than the classic's for its pass line and Cancel; Cancel takes it away with no
# display and the log of the last design as it was. Shortest's Cancel does the
# same for a search of tens of thousands of taps. With Live checked, typing
# 16,001 taps keeps the last plot titled stale while the long design runs, and
# shows the new design fresh when it is done.
XVFB_TIMEOUT=60
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
log=$XVFB_SCRATCH/FIRDesignLog.txt
app_start
launcher=$(wait_window Tapforge)
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")
wait_gone "$launcher"
# 0.2 + 4.6 / 64001: a transition of a few bins, as long filters have.
type_remez_lowpass "$remez" 0.200072
press_remez "$remez" Design
display=$(wait_window Lumen)
close_window "$display"
wait_gone "$display"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the display"
designed=$(md5sum <"$log")

type_remez_length "$remez" 64001
press_remez "$remez" Design
progress=$(wait_window Tapforge)
eval "$(xdotool getwindowgeometry --shell "$progress")"
# 186 x 100 dialog units; the classic's window is 186 x 73.
[ $((HEIGHT * 186)) -gt $((WIDTH * 90)) ] ||
    xvfb_fail "the progress window ($WIDTH x $HEIGHT) is not the long designer's"
click_units "$progress" 186 100 68 78 50 14
wait_gone "$progress"
window_shown "$remez" || xvfb_fail "Cancel in the progress window took the Remez dialog away"
sleep 1
[ -z "$(_visible_window Lumen)" ] || xvfb_fail "a cancelled design was displayed"
[ "$(program_window_count)" -eq 1 ] || xvfb_fail "a window or message came up after Cancel"
[ "$(md5sum <"$log")" = "$designed" ] || xvfb_fail "the cancelled design replaced the log"
[ "$(ls -A "$XVFB_SCRATCH" | grep -c FIRDesignLog)" -eq 1 ] ||
    xvfb_fail "a file was left beside the log: $(ls -A "$XVFB_SCRATCH")"

# Shortest on targets that need some 37,000 taps at this transition: the
# search's window, owned by the dialog, takes the click on its Cancel, and
# nothing changes.
type_remez_length "$remez" 35
type_remez_cell "$remez" 1 Target 0.1dB
type_remez_cell "$remez" 2 Target 60dB
press_remez "$remez" Shortest
search=$(wait_window Tapforge)
click_units "$search" 186 86 68 64 50 14
wait_gone "$search"
sleep 1
[ "$(program_window_count)" -eq 1 ] || xvfb_fail "a window or message came up after the search's Cancel"
[ "$(md5sum <"$log")" = "$designed" ] || xvfb_fail "the cancelled search wrote the log"
type_remez_cell "$remez" 1 Target ""
type_remez_cell "$remez" 2 Target ""

# Live: the 35-tap plot first, then 16001 typed.
press_remez "$remez" Live
plot=$(wait_window "Lumen Data")
type_remez_length "$remez" 16001
wait_window "Lumen Data \(stale\)" >/dev/null
window_shown "$plot" || xvfb_fail "the plot went while the long design ran"
wait_window "Lumen Data" >/dev/null
[ "$(md5sum <"$log")" = "$designed" ] || xvfb_fail "a live design wrote the log"

press_remez "$remez" Cancel
wait_gone "$remez"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

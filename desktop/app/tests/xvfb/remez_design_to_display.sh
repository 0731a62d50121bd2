# The launcher opens Remez FIR; a two-band lowpass is typed in and designed; the
# display and its plot window come up with the design dialog hidden; closing the
# display brings the design dialog back, Cancel brings the launcher back, and the
# program keeps running until Quit.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
app_start
launcher=$(wait_window Tapforge)

press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")
wait_gone "$launcher"
type_remez_lowpass "$remez"
press_remez "$remez" Design

display=$(wait_window Lumen)
wait_window "Lumen Data" >/dev/null
wait_gone "$remez"
[ -s "$XVFB_SCRATCH/FIRDesignLog.txt" ] || xvfb_fail "no design log in the working folder"

close_window "$display"
wait_gone "$display"
wait_no_window "Lumen Data"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the display"
app_alive || xvfb_fail "the program ended with the display"

press_remez "$remez" Cancel
wait_gone "$remez"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
app_alive || xvfb_fail "the program ended with the Remez dialog"

press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

# The launcher opens Remez FIR; a two-band lowpass is typed in and designed; the
# display and its plot window come up with the design dialog hidden; closing the
# display brings the design dialog back, Cancel brings the launcher back, and the
# program keeps running until Quit.
source "$(dirname "$0")/../../../test_support/xvfb/xvfb_driver.sh"
source "$(dirname "$0")/remez_lowpass.sh"
xvfb_begin "$@"
app_start
remez_lowpass_design
launcher=$LAUNCHER remez=$REMEZ display=$DISPLAY_DLG
xvfb_until bash -c "! xwininfo -id $remez | grep -q 'Map State: IsViewable'" ||
    xvfb_fail "the Remez dialog stayed on the screen beside the display"
[ -s "$XVFB_SCRATCH/FIRDesignLog.txt" ] || xvfb_fail "no design log in the working folder"

close_window "$display"
wait_gone "$display"
wait_no_window "Lumen Data"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the display"
app_alive || xvfb_fail "the program ended with the display"

click_units "$remez" 319 269 259 24 50 14  # Cancel
wait_gone "$remez"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
app_alive || xvfb_fail "the program ended with the Remez dialog"

click_units "$launcher" 95 114 7 7 77 14  # Quit
xvfb_until bash -c "! kill -0 $APP_PID 2>/dev/null" || xvfb_fail "Quit did not end the program"
xvfb_pass

# The launcher opens Remez FIR; a two-band lowpass is typed in and designed; the
# display and its plot window come up with the design dialog hidden; closing the
# display brings the design dialog back, Cancel brings the launcher back, and the
# program keeps running until Quit.
source "$(dirname "$0")/../../../test_support/xvfb/xvfb_driver.sh"
xvfb_begin "$@"
app_start
launcher=$(wait_window Tapforge)

click_units "$launcher" 95 114 7 80 77 14  # Remez FIR
remez=$(wait_window "Remez FIR")
wait_gone "$launcher"

# Number of Bands: its slider to 2.
click_units "$remez" 319 269 66 87 144 15
send_keys "$remez" Home Right
# type_into X Y TEXT: replaces the text of the band field at x, y dialog units.
type_into() {
    click_units "$remez" 319 269 "$1" "$2" 48 14
    xdotool key --delay 30 ctrl+a
    xdotool type --delay 30 "$3"
}
type_into 113 115 0.2  # Band 01 To
type_into 165 115 1    # Band 01 Value
type_into 61 129 0.3   # Band 02 From
type_into 113 129 0.5  # Band 02 To
click_units "$remez" 319 269 259 7 50 14  # Design

display=$(wait_window Lumen)
wait_window "Lumen Data" >/dev/null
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

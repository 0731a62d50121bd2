# Long filters in Remez FIR, as a user types them. "Alternate" then "Long" then
# "Alternate" leaves the alternate designer checked alone: its log (no pass
# lines of the classic's or the long designer's) says so. 4096 typed into the
# length's box, where the slider cannot go, designs at that length with the long
# designer (its log has a line per pass): the display comes up, and Save then
# writes L#4096.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
log=$XVFB_SCRATCH/FIRDesignLog.txt
spec=$XVFB_SCRATCH/long.fir
app_start
launcher=$(wait_window Tapforge)
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")
type_remez_lowpass "$remez"

# Checking one designer's box clears the other's.
press_remez "$remez" Alternate
press_remez "$remez" Long
press_remez "$remez" Alternate
press_remez "$remez" Design
display=$(wait_window Lumen)
close_window "$display"
wait_gone "$display"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the display"
[ -s "$log" ] || xvfb_fail "no design log"
! grep -a -q -e "Iteration" -e ";PASS" "$log" || xvfb_fail "Alternate then Long then Alternate did not design with the alternate designer alone"

# A length beyond the slider, typed, with a transition of 4.6 / 4096 (at so
# many taps, 0.2 to 0.3 would make the optimum's deviation underflow).
type_remez_cell "$remez" 2 From 0.201123
type_remez_length "$remez" 4096
press_remez "$remez" Design
display=$(wait_window Lumen)
close_window "$display"
wait_gone "$display"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the long design"
grep -a -q "FILTER LENGTH = 4096" "$log" || xvfb_fail "the log is not that of 4096 taps"
grep -a -q "^;PASS " "$log" || xvfb_fail "4096 taps were not designed by the long designer"
press_remez "$remez" Save
choose_file "Save As" "$spec"
wait_file "$spec"
grep -q '^L#4096$' "$spec" || xvfb_fail "the design of 4096 typed taps saved $(grep '^L#' "$spec")"

press_remez "$remez" Cancel
wait_gone "$remez"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

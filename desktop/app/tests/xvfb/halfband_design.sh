# "Half-band Lowpass" chosen in Remez FIR's Kind list as a user chooses it: the
# band table becomes the lowpass 0-0.2 / 0.3-0.5 by itself; 23 taps typed in
# and designed. The log holds the half-band's taps as written: the centre
# exactly 0.5 and every tap at an even distance from it exactly 0. Save keeps
# the kind as a "#Kind halfband" line beside the filter type 1, and
# tapforge-cli designs the saved file to the same log.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
cli=$4
shot=$XVFB_SCRATCH
log=$shot/FIRDesignLog.txt
app_start
launcher=$(wait_window Tapforge)
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")
choose_remez_kind "$remez" 2
type_remez_length "$remez" 23
press_remez "$remez" Design
display=$(wait_window Lumen)
close_window "$display"
wait_gone "$display"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the design"

# The full-precision taps after the log's last "#" line, h[0] .. h[22].
taps=$(tr -d '\r' <"$log" | awk '/^;#+$/ { n = 0; next } /^;/ { next } NF { t[n++] = $1 } END { for (i = 0; i < n; i++) print t[i] }')
[ "$(echo "$taps" | wc -l)" -eq 23 ] || xvfb_fail "the log does not hold 23 taps: $taps"
echo "$taps" | awk '
    { d = NR - 12; if (d < 0) d = -d }
    d == 0 && $1 != "5.00000000000000E-01" { print "centre", $1; bad = 1 }
    d > 0 && d % 2 == 0 && $1 != "0.00000000000000E+00" { print "tap", NR - 1, $1; bad = 1 }
    d % 2 == 1 && $1 == "0.00000000000000E+00" { print "odd tap", NR - 1, "zero"; bad = 1 }
    END { exit bad }' >"$shot/bad_taps" || xvfb_fail "not a half-band's taps: $(cat "$shot/bad_taps")"
tr -d '\r' <"$log" | grep -q '^;LOWER BAND EDGE *0.000000 *0.300000' ||
    xvfb_fail "the kind did not fill the band table's stop edge 0.3"

press_remez "$remez" Save
choose_file "Save As" "$shot/halfband.fir"
wait_file "$shot/halfband.fir"
grep -qx 'T#1' "$shot/halfband.fir" || xvfb_fail "Save did not write the filter type 1"
grep -qx '#Kind halfband' "$shot/halfband.fir" || xvfb_fail "Save lost the kind"
"$cli" --log "$shot/cli.log" "$shot/halfband.fir" >/dev/null ||
    xvfb_fail "tapforge-cli refused the saved file"
cmp -s "$shot/cli.log" "$log" || xvfb_fail "tapforge-cli's log of the saved file differs from the dialog's"

press_remez "$remez" Cancel
wait_gone "$remez"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

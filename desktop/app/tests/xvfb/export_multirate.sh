# A 16-bit Remez lowpass exported twice from the plot window's right-button
# menu: a .csv with a polyphase bank of 4 phases, whose rows interleave back to
# the design log's taps (35 taps: the last phase ends in one padding zero), and
# a Verilog decimator by 2.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
app_start
LAUNCHER=$(wait_window Tapforge)
press_launcher "$LAUNCHER" Remez
remez=$(wait_window "Remez FIR")
type_remez_lowpass "$remez"
click_units "$remez" $REMEZ_W $REMEZ_H 66 67 144 15  # Bit width: its slider to 16
send_keys "$remez" Home Right Right Right Right Right Right Right Right Right Right Right Right \
    Right Right Right Right
press_remez "$remez" Design
display=$(wait_window Lumen)
plot=$(wait_window "Lumen Data")
move_window "$plot" 420 0

export_as() {
    open_context_menu "$plot" 200 200
    xdotool key --delay 50 Down Down Return
    choose_file "Save As" "$1"
}

bank=$XVFB_SCRATCH/bank.csv
export_as "$bank"
answer_export_options 4
wait_file "$bank"
[ "$(head -1 "$bank" | tr -d '\r')" = "phase,index,tap" ] || xvfb_fail "no polyphase header"
log=$(tr -d '\r ' < "$XVFB_SCRATCH/FIRDesignLog.txt")
separator=$(echo "$log" | grep -n '^;#\{47\}$' | tail -1 | cut -d: -f1)
[ -n "$separator" ] || xvfb_fail "no coefficient lines in the design log"
logged=$(echo "$log" | tail -n +$((separator + 2)))
[ "$(echo "$logged" | wc -l)" -eq 35 ] || xvfb_fail "the log holds no 35 taps"
# Row (phase p, index k) is tap p + 4k; sorted by that, without the padding.
interleaved=$(tail -n +2 "$bank" | tr -d '\r ' |
    awk -F, '{ print $1 + 4 * $2, $3 }' | sort -n | awk '$1 < 35 { print $2 }')
[ "$interleaved" = "$logged" ] || xvfb_fail "the phases do not interleave to the log's taps"
[ "$(tail -n +2 "$bank" | wc -l)" -eq 36 ] || xvfb_fail "the bank is not 4 phases of 9"

decimator=$XVFB_SCRATCH/halfrate.v
export_as "$decimator"
answer_export_options Decimator 2
wait_file "$decimator"
grep -q '^module halfrate' "$decimator" || xvfb_fail "no module halfrate"
grep -q 'x_valid' "$decimator" || xvfb_fail "the module takes no input strobe"
grep -qi 'decimat' "$decimator" || xvfb_fail "the module is no decimator"
app_alive || xvfb_fail "the program ended with the exports"
xvfb_pass

# A user at a 48 kHz system: "kHz" chosen in the Remez dialog's unit list, the
# rate 48 typed, and the lowpass 0-9.6 kHz / 14.4-24 kHz typed in kHz. Its log
# equals that of the same lowpass typed normalised (0-0.2 / 0.3-0.5) once the
# rate is cleared: 9.6 kHz at 48 kHz is exactly 0.2. Save keeps the rate (in
# Hz) and the normalised edges; Load brings the rate and the kHz back. The
# plot of a design at the rate labels its frequency axis up to 24000 Hz.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
shot=$XVFB_SCRATCH
log=$shot/FIRDesignLog.txt
app_start
launcher=$(wait_window Tapforge)
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")

# The rate's box and unit list, right of the sliders' value boxes.
type_remez_rate() { type_into_units "$remez" $REMEZ_W $REMEZ_H 250 45 38 14 "$1"; }
clear_remez_rate() {
    click_units "$remez" $REMEZ_W $REMEZ_H 250 45 38 14
    xdotool key --delay 30 ctrl+a BackSpace
}

# design_and_close [PICTURE.svg]: designs, saves the plot's picture when asked,
# and closes the display.
design_and_close() {
    press_remez "$remez" Design
    display=$(wait_window Lumen)
    if [ $# -eq 1 ]; then
        plot=$(wait_window "Lumen Data")
        send_keys "$plot" ctrl+s
        choose_file "Save As" "$1"
        wait_file "$1"
    fi
    close_window "$display"
    wait_gone "$display"
    xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the design"
}

choose_list_item "$remez" $REMEZ_W $REMEZ_H 290 45 30 2  # kHz
type_remez_rate 48
click_units "$remez" $REMEZ_W $REMEZ_H 66 87 144 15  # Number of Bands: its slider to 2
send_keys "$remez" Home Right
type_remez_cell "$remez" 1 To 9.6
type_remez_cell "$remez" 1 Value 1
type_remez_cell "$remez" 2 From 14.4
type_remez_cell "$remez" 2 To 24
design_and_close "$shot/khz.svg"
cp "$log" "$shot/khz.log"
last_label=$(grep -o '>[^<]*</text>' "$shot/khz.svg" | tail -1)
[ "$last_label" = "> 2.4e+04</text>" ] ||
    xvfb_fail "the plot's frequency axis does not end at half the rate: $last_label"
tr -d '\r' <"$log" | grep -q '^;LOWER BAND EDGE *0.000000 *0.300000' ||
    xvfb_fail "the kHz edges did not reach the designer as 0.2 and 0.3: $(tr -d '\r' <"$log" | grep 'BAND EDGE')"

press_remez "$remez" Save
choose_file "Save As" "$shot/khz.fir"
wait_file "$shot/khz.fir"
grep -qx '#SampleRate 48000' "$shot/khz.fir" || xvfb_fail "Save lost the rate"
tr -d '\r' <"$shot/khz.fir" | grep -q '^Band  1# *0 *0.2 ' || xvfb_fail "Save did not keep band 1 normalised"

# The rate cleared, the same lowpass typed normalised: the same log.
clear_remez_rate
type_remez_lowpass "$remez"
design_and_close
cmp -s "$shot/khz.log" "$log" || xvfb_fail "the log of the kHz design differs from the normalised one's"

# Load brings the rate and the kHz edges back.
press_remez "$remez" Load
choose_file "Open" "$shot/khz.fir"
design_and_close
cmp -s "$shot/khz.log" "$log" || xvfb_fail "the loaded design's log differs from the kHz design's"

press_remez "$remez" Cancel
wait_gone "$remez"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

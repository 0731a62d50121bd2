# After a Remez design, the plot window's "Filter a Signal..." (its fifth
# entry) runs a 16-bit WAV file of the user's through the taps into a .csv file:
# the file holds numpy's convolution of the input with the design log's taps,
# cut to the input's length, and the picture saved next draws the input's and
# the output's spectra. Then, with 16-bit taps of length 1025 over a long
# file, Cancel in the progress window stops the run: the message says so and
# no output file is written.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
python=/usr/bin/python3

# write_wav PATH FRAMES: mono 16-bit noise at 48 kHz.
write_wav() {
    "$python" - "$1" "$2" <<'EOF' || xvfb_fail "cannot write the WAV fixture $1"
import sys, wave
import numpy as np
samples = np.random.default_rng(26).integers(-16384, 16384, int(sys.argv[2]), dtype="<i2")
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(48000)
    out.writeframes(samples.tobytes())
EOF
}

# filter_signal_from_menu INPUT OUTPUT: the menu entry and both file dialogs.
filter_signal_from_menu() {
    open_context_menu "$plot" 200 200
    xdotool key --delay 50 Down Down Down Down Down Return
    choose_file "Open" "$1"
    choose_file "Save As" "$2"
}

app_start
design_remez_lowpass
launcher=$LAUNCHER remez=$REMEZ display=$DISPLAY_DLG plot=$PLOT
move_window "$plot" 420 0

input=$XVFB_SCRATCH/noise.wav
output=$XVFB_SCRATCH/noise-filtered.csv
write_wav "$input" 20000
filter_signal_from_menu "$input" "$output"
wait_file "$output"

# The taps: the log's coefficient lines, after its last line of ';' and 47 '#'.
log=$(tr -d '\r ' < "$XVFB_SCRATCH/FIRDesignLog.txt")
separator=$(echo "$log" | grep -n '^;#\{47\}$' | tail -1 | cut -d: -f1)
[ -n "$separator" ] || xvfb_fail "no coefficient lines in the design log"
echo "$log" | tail -n +$((separator + 2)) > "$XVFB_SCRATCH/taps.txt"
"$python" - "$input" "$output" "$XVFB_SCRATCH/taps.txt" <<'EOF' || xvfb_fail "the filtered file is not the input through the taps"
import sys, wave
import numpy as np
with wave.open(sys.argv[1], "rb") as f:
    x = np.frombuffer(f.readframes(f.getnframes()), dtype="<i2") / 32768.0
taps = np.loadtxt(sys.argv[3])
lines = open(sys.argv[2]).read().splitlines()
assert lines[0] == "ch1", lines[0]
y = np.array([float(line) for line in lines[1:]])
expected = np.convolve(x, taps)[: len(x)]
assert len(y) == len(x), (len(y), len(x))
# The log prints the taps to about seven digits.
error = np.max(np.abs(y - expected))
assert error < 1e-5, error
EOF

send_keys "$plot" ctrl+s
choose_file "Save As" "$XVFB_SCRATCH/spectra.svg"
wait_file "$XVFB_SCRATCH/spectra.svg"
for drawn in '<line class="input"' '<line class="output"' '>Input<' '>Output<'; do
    grep -q "$drawn" "$XVFB_SCRATCH/spectra.svg" || xvfb_fail "the picture lacks $drawn"
done

# A second design, 1025 taps of 16 bits: the exact integer sum over 30
# million frames runs far longer than it takes to press Cancel.
close_window "$display"
wait_gone "$display"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the display"
click_units "$remez" $REMEZ_W $REMEZ_H 66 67 144 15  # Bitwidth: its slider
send_keys "$remez" Home
for ((bits = 0; bits < 16; bits++)); do xdotool key Right; done
type_remez_length "$remez" 1025
press_remez "$remez" Design
display=$(wait_window Lumen)
plot=$(wait_window "Lumen Data")
move_window "$plot" 420 0

long=$XVFB_SCRATCH/long.wav
cancelled=$XVFB_SCRATCH/cancelled.wav
write_wav "$long" 30000000
filter_signal_from_menu "$long" "$cancelled"
# The progress window is titled as the launcher is.
progress=
_progress_up() {
    progress=$(xdotool search --onlyvisible --name '^Tapforge$' 2>/dev/null | grep -vx "$launcher" | head -1)
    [ -n "$progress" ]
}
xvfb_until _progress_up || xvfb_fail "no progress window came up"
click_units "$progress" 186 74 68 52 50 14  # Cancel
wait_gone "$progress"
message=
_message_up() {
    message=$(xdotool search --onlyvisible --name '^Tapforge$' 2>/dev/null | grep -vx "$launcher" | head -1)
    [ -n "$message" ]
}
xvfb_until _message_up || xvfb_fail "no message after Cancel"
send_keys "$message" Return
wait_gone "$message"
[ ! -e "$cancelled" ] || xvfb_fail "Cancel left $cancelled"
ls "$XVFB_SCRATCH" | grep -q '^cancelled' && xvfb_fail "Cancel left a part of the output"
app_alive || xvfb_fail "the program ended with the cancelled run"
rm -f "$long"
xvfb_pass

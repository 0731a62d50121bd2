# After a Remez design, the plot window's right-button menu exports the taps:
# "Export Coefficients As..." (its second entry), a .csv name typed into the
# file dialog, "Export Options" taken as it comes (no phases), and the file
# holds the design log's coefficient lines.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
app_start
design_remez_lowpass
plot=$PLOT
# Xvfb has no window manager: keep the display dialog off the plot.
move_window "$plot" 420 0

open_context_menu "$plot" 200 200
xdotool key --delay 50 Down Down Return
exported=$XVFB_SCRATCH/lowpass.csv
choose_file "Save As" "$exported"
answer_export_options 1
wait_file "$exported"

# The log's coefficient lines follow its last line of ';' and 47 '#', and a ';' line.
log=$(tr -d '\r ' < "$XVFB_SCRATCH/FIRDesignLog.txt")
separator=$(echo "$log" | grep -n '^;#\{47\}$' | tail -1 | cut -d: -f1)
[ -n "$separator" ] || xvfb_fail "no coefficient lines in the design log"
logged=$(echo "$log" | tail -n +$((separator + 2)))
taps=$(tail -n +2 "$exported" | cut -d, -f2 | tr -d '\r ')
[ "$taps" = "$logged" ] || xvfb_fail "the exported taps differ from the log's: $taps"
app_alive || xvfb_fail "the program ended with the export"
xvfb_pass

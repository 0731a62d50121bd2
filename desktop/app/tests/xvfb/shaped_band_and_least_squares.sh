# A CIC compensator typed into Remez FIR as a user types it: the lowpass 0-0.2
# / 0.3-0.5 with targets is designed flat first, then with "cic 8 1 4" in band
# 1's Shape field. The plot picture each design saves (Ctrl+S) shows the mask:
# flat, its pass-band limits are level lines; shaped, they rise across the pass
# band as the droop of the CIC (8 sin(pi f / 8) / sin(pi f))^4 does, by 2.3 dB
# at 0.2, and the verdict says the shaped design meets its targets, which it
# cannot against a flat band. Then "Least squares" is chosen in the Method list
# and designed, and Save keeps the method and the shape.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
shot=$XVFB_SCRATCH
log=$shot/FIRDesignLog.txt
app_start
launcher=$(wait_window Tapforge)
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")
type_remez_lowpass "$remez"
type_remez_length "$remez" 61
type_remez_cell "$remez" 2 Weight 10
type_remez_cell "$remez" 1 Target 0.1dB
type_remez_cell "$remez" 2 Target 60dB

# design_to_picture NAME: Design, the plot's picture saved as NAME.svg, the
# display closed again.
design_to_picture() {
    local picture=$shot/$1.svg display plot
    press_remez "$remez" Design
    display=$(wait_window Lumen)
    plot=$(wait_window "Lumen Data")
    send_keys "$plot" ctrl+s
    choose_file "Save As" "$picture"
    wait_file "$picture"
    close_window "$display"
    wait_no_window "Lumen Data"
    xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the display"
}

# pass_band_limits PICTURE: the points "x y" of the mask's pass-band limits in
# PICTURE, left to right: the ends of its limit lines within 30 pixels of the
# highest (the stop band's limit, 60 dB down, lies far below them).
pass_band_limits() {
    sed -n 's/.*<line class="limit" x1="\([^"]*\)" y1="\([^"]*\)" x2="\([^"]*\)" y2="\([^"]*\)".*/\1 \2\n\3 \4/p' "$1" |
        sort -n -k1,1 -k2,2 | awk '
            { x[NR] = $1; y[NR] = $2; if (NR == 1 || $2 < top) top = $2 }
            END { for (i = 1; i <= NR; i++) if (y[i] < top + 30) print x[i], y[i] }'
}

# The flat band: every pass-band limit a level line.
design_to_picture flat
grep -q '>Meets all targets' "$shot/flat.svg" || xvfb_fail "the flat design does not meet its targets"
limits=$(pass_band_limits "$shot/flat.svg")
[ -n "$limits" ] || xvfb_fail "flat.svg draws no pass-band mask"
[ "$(echo "$limits" | awk '{ print $2 }' | sort -u | wc -l)" -le 2 ] ||
    xvfb_fail "the flat pass band's mask is not level: $limits"

# The CIC shape: the limits rise (y falls) from the band's start to its end,
# never falling back, by the droop's 2.3 dB: some pixels at this scale.
type_remez_cell "$remez" 1 Shape "cic 8 1 4"
design_to_picture cic
grep -q '>Meets all targets' "$shot/cic.svg" ||
    xvfb_fail "the CIC compensator's verdict is not that it meets its targets: $(grep -o '>[A-Z][^<]*' "$shot/cic.svg" | tail -1)"
limits=$(pass_band_limits "$shot/cic.svg")
echo "$limits" | awk '
    NR == 1 { first = $2; lowest = $2 }
    { if ($2 > lowest + 1) bad = 1; if ($2 < lowest) lowest = $2; last = $2 }
    END { exit !(bad == 0 && first - last >= 2) }' ||
    xvfb_fail "the CIC compensator's mask does not rise across the pass band: $limits"

# Least squares: Grid-Density, Long and Alternate are the equiripple method's.
choose_remez_method "$remez" 2
press_remez "$remez" Design
display=$(wait_window Lumen)
close_window "$display"
wait_gone "$display"
xvfb_until window_shown "$remez" || xvfb_fail "the Remez dialog did not come back after the least-squares design"
tr -d '\r' <"$log" | grep -x ';DESIGN METHOD: LEAST SQUARES' >/dev/null ||
    xvfb_fail "the design log is not that of a least-squares design"
press_remez "$remez" Save
choose_file "Save As" "$shot/cic.fir"
wait_file "$shot/cic.fir"
grep -qx '#Method least-squares' "$shot/cic.fir" || xvfb_fail "Save lost the method"
grep -qx '#Shape 1 cic 8 1 4' "$shot/cic.fir" || xvfb_fail "Save lost band 1's shape"

press_remez "$remez" Cancel
wait_gone "$remez"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

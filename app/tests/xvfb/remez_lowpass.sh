# Shared steps of the Xvfb tests that start from a design (source after the
# driver): remez_lowpass_design opens Remez FIR from the launcher, types a
# two-band lowpass (0 to 0.2 passband, 0.3 to 0.5 stopband) and presses
# Design. Sets LAUNCHER and REMEZ to their window ids, and DISPLAY_DLG to the
# display dialog's once it and its plot window are on the screen.
remez_lowpass_design() {
    LAUNCHER=$(wait_window Tapforge)
    click_units "$LAUNCHER" 95 114 7 80 77 14  # Remez FIR
    REMEZ=$(wait_window "Remez FIR")
    wait_gone "$LAUNCHER"

    # Number of Bands: its slider to 2.
    click_units "$REMEZ" 319 269 66 87 144 15
    send_keys "$REMEZ" Home Right
    _type_band_field 113 115 0.2  # Band 01 To
    _type_band_field 165 115 1    # Band 01 Value
    _type_band_field 61 129 0.3   # Band 02 From
    _type_band_field 113 129 0.5  # Band 02 To
    click_units "$REMEZ" 319 269 259 7 50 14  # Design

    DISPLAY_DLG=$(wait_window Lumen)
    wait_window "Lumen Data" >/dev/null
}

# _type_band_field X Y TEXT: replaces the text of the band field at x, y dialog units.
_type_band_field() {
    click_units "$REMEZ" 319 269 "$1" "$2" 48 14
    xdotool key --delay 30 ctrl+a
    xdotool type --delay 30 "$3"
}

# Requirements typed into both design dialogs and one press on Shortest: the
# plot shows the targets' mask with the verdict that they are met, the length
# the dialog then holds is the one tapforge-cli --minimum-length finds for the
# same specification, and the targets go through Save and Load. The fourth
# argument is tapforge-cli.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
cli=$4
xvfb_begin "$@"
shot=$XVFB_SCRATCH
app_start
launcher=$(wait_window Tapforge)

# shortest_to_display PRESS DIALOG TAG: presses Shortest with PRESS (press_remez
# or press_window) in DIALOG, saves the plot window's picture with Ctrl+S as
# TAG.svg and checks that it shows the mask, all met; then closes the display.
shortest_to_display() {
    local press=$1 dialog=$2 picture=$shot/$3.svg display plot
    "$press" "$dialog" Shortest
    display=$(wait_window Lumen)
    plot=$(wait_window "Lumen Data")
    wait_gone "$dialog"
    send_keys "$plot" ctrl+s
    choose_file "Save As" "$picture"
    wait_file "$picture"
    grep -q '<line class="limit"' "$picture" || xvfb_fail "$3.svg draws no mask"
    grep -q 'line.limit{stroke:#0060c0}' "$picture" || xvfb_fail "$3.svg's mask is not blue"
    ! grep -q 'class="breach"' "$picture" || xvfb_fail "$3.svg marks breaches of a shortest design"
    grep -q '>Meets all targets' "$picture" || xvfb_fail "$3.svg has no verdict that all targets are met"
    close_window "$display"
    wait_no_window "Lumen Data"
    xvfb_until window_shown "$dialog" || xvfb_fail "the design dialog did not come back after the display"
}

# save_spec PRESS DIALOG FILE: the dialog's Save through the file dialog.
save_spec() {
    "$1" "$2" Save
    choose_file "Save As" "$3"
    wait_file "$3"
}

# load_spec PRESS DIALOG FILE: the dialog's Load through the file dialog; a
# message box (the file could not be opened) would be up once the screen settles.
load_spec() {
    local windows
    windows=$(program_window_count)
    "$1" "$2" Load
    choose_file Open "$3"
    wait_screen_settled "$shot/loaded-$(basename "$3").png"
    [ "$(program_window_count)" -eq "$windows" ] ||
        xvfb_fail "Load of $(basename "$3") brought up a message"
}

spec_length() {
    sed -n 's/^L#\([0-9]*\).*/\1/p' "$1"
}

# cli_minimum_length FILE: the length tapforge-cli --minimum-length finds for
# the specification in FILE (its designs' logs go nowhere).
cli_minimum_length() {
    (cd "$shot" && "$cli" --minimum-length "$1" 2>&1 >/dev/null) |
        sed -n 's/^Minimum: \([0-9]*\) taps.*/\1/p'
}

# expect_cli_length FILE: FILE's length is the one the CLI finds for FILE.
expect_cli_length() {
    local shown found
    shown=$(spec_length "$1")
    found=$(cli_minimum_length "$1")
    [ -n "$found" ] || xvfb_fail "tapforge-cli found no minimum length for $1"
    [ "$shown" = "$found" ] ||
        xvfb_fail "the dialog holds $shown taps for $(basename "$1"), tapforge-cli finds $found"
    echo "$(basename "$1"): $shown taps, as tapforge-cli finds"
}

# expect_logged LINE: the design log holds LINE, so the display showed that design.
expect_logged() {
    # grep reads to the end (no -q): with pipefail, a grep that left early would
    # end tr by SIGPIPE and fail the pipeline though the line is there.
    tr -d '\r' <"$shot/FIRDesignLog.txt" | grep -xF -- "$1" >/dev/null ||
        xvfb_fail "the design log has no line '$1': the display showed another design"
}

# expect_last_lines FILE LINE...: FILE ends with these lines.
expect_last_lines() {
    local file=$1
    shift
    [ "$(tail -n $# "$file" | tr -d '\r')" = "$(printf '%s\n' "$@")" ] ||
        xvfb_fail "$(basename "$file") does not end with the lines $*"
}

# Remez FIR: the lowpass with 0.1 dB of ripple and 60 dB of attenuation.
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")
type_remez_lowpass "$remez" 0.25
type_remez_cell "$remez" 1 Target 0.1dB
type_remez_cell "$remez" 2 Target 60dB
shortest_to_display press_remez "$remez" remez
save_spec press_remez "$remez" "$shot/shortest.fir"
grep -q '^Band  2#  0.25 ' "$shot/shortest.fir" || xvfb_fail "shortest.fir lost the typed stop band"
expect_last_lines "$shot/shortest.fir" "#Target 1 0.1dB" "#Target 2 60dB"
expect_cli_length "$shot/shortest.fir"
expect_logged ";FILTER LENGTH = $(spec_length "$shot/shortest.fir")"

# A fresh opening of Remez FIR: a specification without targets, then the one
# saved. Shortest reads the Target fields, so it finds the length again only
# when Load has filled them; saved again, the specification is what it was.
press_remez "$remez" Cancel
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
press_launcher "$launcher" Remez
remez=$(wait_window "Remez FIR")
printf 'T#1\nL#35\nG#16\nB#2\nBand  1#  0  0.2  1  1\nBand  2#  0.3  0.5  0  1\n' \
    >"$shot/no-targets.fir"
load_spec press_remez "$remez" "$shot/no-targets.fir"
load_spec press_remez "$remez" "$shot/shortest.fir"
shortest_to_display press_remez "$remez" remez-loaded
save_spec press_remez "$remez" "$shot/loaded.fir"
cmp -s "$shot/shortest.fir" "$shot/loaded.fir" ||
    xvfb_fail "Load, Shortest and Save changed the specification: $(diff "$shot/shortest.fir" "$shot/loaded.fir")"
press_remez "$remez" Cancel
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"

# Window FIR: a Kaiser lowpass with a transition of 0.05 and 60 dB in the stop band.
press_launcher "$launcher" Window
wfir=$(wait_window "Window FIR")
choose_list_item "$wfir" 313 290 93 52 134 6  # Window-Type: Kaiser
type_window_target "$wfir" Transition 0.05
type_window_target "$wfir" Stop 60dB
shortest_to_display press_window "$wfir" window
save_spec press_window "$wfir" "$shot/shortest.wfir"
grep -q '^W#6' "$shot/shortest.wfir" || xvfb_fail "shortest.wfir is no Kaiser design"
[ "$(spec_length "$shot/shortest.wfir")" = 85 ] ||
    xvfb_fail "Shortest gave $(spec_length "$shot/shortest.wfir") taps, not 85"
expect_last_lines "$shot/shortest.wfir" "#Target transition 0.05" "#Target stop 60dB"
expect_cli_length "$shot/shortest.wfir"
expect_logged ";KAISER WINDOW: LENGTH = 85"

press_window "$wfir" Cancel
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Window FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

# The display after a Remez FIR design in the real program, driven as a user
# would while the display dialog runs modally: the plot window's right-button
# menu and Ctrl+S save the picture through the file dialog (SVG and PNG), its
# View submenu shows the zeros and Hold draws the design as the reference; X Max
# typed key by key as 2, 20, 200, 2000 ends corrected to 1023 (the picture is
# the same as before); Y1 Min typed key by key as -60 brings up no message on
# its lone minus sign and ends as the bottom of the magnitude panel; "More..."
# opens a log viewer that scrolls with Ctrl+End and stays after the display is
# cancelled, until its close box.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
shot=$XVFB_SCRATCH
app_start
design_remez_lowpass
launcher=$LAUNCHER remez=$REMEZ display=$DISPLAY_DLG plot=$PLOT
move_window "$display" 900 0  # beside the plot window
eval "$(xdotool getwindowgeometry --shell "$plot")"
plot_x=$((WIDTH / 2)) plot_y=$((HEIGHT / 2))

# save_picture_from_menu FILE: the plot window's "Save Picture As..." into FILE.
save_picture_from_menu() {
    open_context_menu "$plot" "$plot_x" "$plot_y"
    xdotool key Down Return
    choose_file "Save As" "$1"
    wait_file "$1"
}

save_picture_from_menu "$shot/before.svg"
grep -q '<svg' "$shot/before.svg" || xvfb_fail "before.svg is no SVG document"

# X Max: 200 is taken as typed (the plot changes), the fourth key makes 2000,
# which is corrected to the last point, 1023: the first picture again.
wait_screen_settled "$shot/x-max-1023.png"
type_into_units "$display" 266 151 33 123 48 14 200
wait_screen_change "$shot/x-max-1023.png" "$shot/x-max-200.png"
xdotool key End 0
send_keys "$plot" ctrl+s
choose_file "Save As" "$shot/after.svg"
wait_file "$shot/after.svg"
cmp -s "$shot/before.svg" "$shot/after.svg" || xvfb_fail "X Max 2000 did not end as 1023"

# Y1 Min -60, typed key by key: the lone "-" waits for its digits. Once the
# picture saved after the last key is written, every key has been handled; a
# message box would still be up (or, being modal, would have kept the picture
# from being saved), so the program's windows must come back to those before.
windows=$(program_window_count)
type_into_units "$display" 266 151 103 107 48 14 -60
send_keys "$plot" ctrl+s
choose_file "Save As" "$shot/y1-min-60.svg"
wait_file "$shot/y1-min-60.svg"
_same_windows() { [ "$(program_window_count)" -eq "$windows" ]; }
xvfb_until _same_windows || xvfb_fail "a window stayed up after -60 was typed into Y1 Min"
grep -q '>  -60.00<' "$shot/y1-min-60.svg" ||
    xvfb_fail "the magnitude panel does not reach down to -60 dB"

save_picture_from_menu "$shot/picture.png"
[ "$(head -c 4 "$shot/picture.png" | tail -c 3)" = PNG ] || xvfb_fail "picture.png is no PNG image"

# The menu after Save and Export: the "View" submenu (Response, Impulse, Step,
# Zeros, Group delay), opened with the Right key, then "Hold as Reference".
open_context_menu "$plot" "$plot_x" "$plot_y"
menus=$(program_window_count)
xdotool key Down Down Down Right
_submenu_up() { [ "$(program_window_count)" -gt "$menus" ]; }
xvfb_until _submenu_up || xvfb_fail "the View submenu did not open"
xdotool key Down Down Down Return
send_keys "$plot" ctrl+s
choose_file "Save As" "$shot/zeros.svg"
wait_file "$shot/zeros.svg"
grep -q '>Zeros in the z-plane<' "$shot/zeros.svg" || xvfb_fail "View > Zeros did not show the zeros"
open_context_menu "$plot" "$plot_x" "$plot_y"
xdotool key Down Down Down Down Return
send_keys "$plot" ctrl+s
choose_file "Save As" "$shot/held.svg"
wait_file "$shot/held.svg"
grep -q '>Reference: 35 taps, equiripple bandpass<' "$shot/held.svg" ||
    xvfb_fail "Hold as Reference did not draw the design as the reference"

raise_window "$display"
press_display "$display" More
viewer=$(wait_window Tapforge)  # the launcher is hidden meanwhile
move_window "$viewer" 0 500
click_at "$viewer" 200 150
wait_screen_settled "$shot/viewer-top.png"
send_keys "$viewer" ctrl+End
wait_screen_change "$shot/viewer-top.png" "$shot/viewer-end.png"

raise_window "$display"
press_display "$display" Cancel
wait_gone "$display"
wait_no_window "Lumen Data"
xvfb_until window_shown "$remez" || xvfb_fail "Remez FIR did not come back after the display"
window_shown "$viewer" || xvfb_fail "the log viewer went with the display"

close_window "$viewer"
wait_gone "$viewer"
app_alive || xvfb_fail "the program ended with the log viewer"
window_shown "$remez" || xvfb_fail "Remez FIR went with the log viewer"
press_remez "$remez" Cancel
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

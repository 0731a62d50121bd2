# Zoom and read-out in the real program with real mouse and key input, after a
# Remez lowpass design: hovering over the magnitude panel puts the read-out
# under the panels and Right moves it (the screen changes, the saved picture
# does not); a rectangle dragged on the magnitude panel zooms the picture, a
# double-click gives back the very picture of before; the wheel zooms, and
# Home zooms out to that picture again; the zoomed picture's first x label is
# no longer 0.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
shot=$XVFB_SCRATCH
app_start
design_remez_lowpass
launcher=$LAUNCHER remez=$REMEZ display=$DISPLAY_DLG plot=$PLOT
move_window "$display" 900 0  # beside the plot window
eval "$(xdotool getwindowgeometry --shell "$plot")"
# The picture's frame (no window manager: the client is the whole window).
left=$((WIDTH / 8 < 70 ? WIDTH / 8 : 70))
plot_width=$((WIDTH - 2 * left))
plot_height=$((HEIGHT - 40))
inset=$((plot_height / 16 < 20 ? plot_height / 16 : 20))
magnitude_top=$inset magnitude_bottom=$((plot_height / 2 - inset))

# save_picture FILE: Ctrl+S in the plot window, into FILE.
save_picture() {
    send_keys "$plot" ctrl+s
    choose_file "Save As" "$1"
    wait_file "$1"
}
# first_x_label SVG: the index label at the left end of the axis, which the
# painter puts 0.4 of a font height left of the plotting area.
first_x_label() {
    grep -o "translate($((left - 4 * (left / 8) / 10)) [^>]*>[^<]*<" "$1" | head -1 |
        sed 's/.*>\(.*\)</\1/' | tr -d ' '
}

save_picture "$shot/before.svg"
[ "$(first_x_label "$shot/before.svg")" = 0.00 ] || xvfb_fail "the full range does not start at 0"

# Hover: the read-out line appears under the panels; Right moves it a bin.
xdotool mousemove --window "$plot" $((left + plot_width / 2)) $((magnitude_top + 40))
wait_screen_settled "$shot/no-readout.png"
xdotool mousemove --window "$plot" $((left + plot_width / 2 + 20)) $((magnitude_top + 40))
wait_screen_change "$shot/no-readout.png" "$shot/readout.png"
send_keys "$plot" Right
wait_screen_change "$shot/readout.png" "$shot/readout-right.png"
save_picture "$shot/hovered.svg"
cmp -s "$shot/before.svg" "$shot/hovered.svg" || xvfb_fail "the read-out went into the picture"

# A rectangle from a quarter to half the width, on the magnitude panel.
xdotool mousemove --window "$plot" $((left + plot_width / 4)) $((magnitude_top + 30)) \
    mousedown 1 \
    mousemove --window "$plot" $((left + plot_width / 3)) $((magnitude_top + 60)) \
    mousemove --window "$plot" $((left + plot_width / 2)) $((magnitude_bottom - 30)) \
    mouseup 1
wait_screen_change "$shot/readout-right.png" "$shot/zoomed.png"
save_picture "$shot/zoomed.svg"
label=$(first_x_label "$shot/zoomed.svg")
[ -n "$label" ] && [ "$label" != 0.00 ] || xvfb_fail "the zoomed picture still starts at '$label'"

xdotool mousemove --window "$plot" $((left + plot_width / 2)) $((magnitude_top + 40)) click --repeat 2 1
wait_screen_change "$shot/zoomed.png" "$shot/unzoomed.png"
save_picture "$shot/unzoomed.svg"
cmp -s "$shot/before.svg" "$shot/unzoomed.svg" || xvfb_fail "the double-click did not zoom out"

# The wheel zooms about the cursor; Home zooms out.
scroll "$plot" $((left + plot_width / 2)) $((magnitude_top + 40)) -2
wait_screen_change "$shot/unzoomed.png" "$shot/wheeled.png"
save_picture "$shot/wheeled.svg"
cmp -s "$shot/before.svg" "$shot/wheeled.svg" && xvfb_fail "the wheel did not zoom"
send_keys "$plot" Home
save_picture "$shot/home.svg"
cmp -s "$shot/before.svg" "$shot/home.svg" || xvfb_fail "Home did not zoom out"

raise_window "$display"
press_display "$display" Cancel
wait_gone "$display"
xvfb_until window_shown "$remez" || xvfb_fail "Remez FIR did not come back after the display"
press_remez "$remez" Cancel
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Remez FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

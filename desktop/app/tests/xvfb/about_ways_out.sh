# The launcher's right-button menu opens About, and About is left each way a
# user can (OK, Enter, Escape, its close box): every time the launcher stays
# and the program keeps running.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
app_start
launcher=$(wait_window Tapforge)
# The right button on the launcher's face, right of its buttons.
eval "$(xdotool getwindowgeometry --shell "$launcher")"
face_x=$((WIDTH - 5)) face_y=$((HEIGHT / 4))

for way in ok enter escape closebox; do
    open_context_menu "$launcher" "$face_x" "$face_y"
    xdotool key Down Return                # its one entry, "About Tapforge..."
    about=$(wait_window "About Tapforge")
    case $way in
        ok) click_units "$about" 235 55 178 7 50 14 ;;
        enter) send_keys "$about" Return ;;
        escape) send_keys "$about" Escape ;;
        closebox) close_window "$about" ;;
    esac
    wait_gone "$about"
    window_shown "$launcher" || xvfb_fail "the launcher went when About was left by $way"
    app_alive || xvfb_fail "the program ended when About was left by $way"
    echo "About left by $way: launcher stays"
done

press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

# The launcher opens Settings and Settings is closed each way a user can (OK,
# Enter, Escape, its close box): every time the launcher comes back and the
# program keeps running; Quit then ends it.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
app_start
launcher=$(wait_window Tapforge)

for way in ok enter escape closebox; do
    press_launcher "$launcher" Settings
    settings=$(wait_window Settings)
    wait_gone "$launcher"  # the launcher hides while Settings runs
    case $way in
        ok) click_units "$settings" 316 92 259 21 50 14 ;;
        enter) send_keys "$settings" Return ;;
        escape) send_keys "$settings" Escape ;;
        closebox) close_window "$settings" ;;
    esac
    wait_gone "$settings"
    xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Settings closed by $way"
    app_alive || xvfb_fail "the program ended when Settings was closed by $way"
    echo "Settings closed by $way: launcher back"
done

press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

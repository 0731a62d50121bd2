# The help is usable while the launcher (a modal dialog) waits, and from inside
# Settings: it opens at the right section, scrolls with the wheel and Page Down,
# follows a link, closes with its close box, and opens again on the next request.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
shot=$XVFB_SCRATCH

app_start
launcher=$(wait_window Tapforge)
press_launcher "$launcher" Help
help=$(wait_window "Tapforge Help")
move_window "$help" 660 0  # off the launcher
app_alive || xvfb_fail "the program ended when the help opened"
wait_screen_settled "$shot/opened.png"

# Each step fails the test when the help's view does not change.
scroll "$help" 200 200 5
wait_screen_change "$shot/opened.png" "$shot/wheel.png"
send_keys "$help" Next Next
wait_screen_change "$shot/wheel.png" "$shot/page-down.png"

# Back to the contents at the top, then to its second link ("Settings") and along it.
send_keys "$help" Home
wait_screen_change "$shot/page-down.png" "$shot/top.png"
send_keys "$help" Tab Tab Return
wait_screen_change "$shot/top.png" "$shot/link.png"
screens_differ "$shot/opened.png" "$shot/link.png" || xvfb_fail "the link led back to the first section"

close_window "$help"
wait_no_window "Tapforge Help"
window_shown "$launcher" || xvfb_fail "the launcher went with the help"
app_alive || xvfb_fail "the program ended with the help"

# F1 inside Settings opens the help again, and it scrolls while Settings waits.
press_launcher "$launcher" Settings
settings=$(wait_window Settings)
send_keys "$settings" F1
help=$(wait_window "Tapforge Help")
move_window "$help" 660 0
wait_screen_settled "$shot/from-settings.png"
scroll "$help" 200 200 5
wait_screen_change "$shot/from-settings.png" "$shot/from-settings-wheel.png"
send_keys "$settings" Escape
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Settings"

# Quit ends the program and takes the help with it.
press_launcher "$launcher" Quit
wait_app_ended
wait_no_window "Tapforge Help"
xvfb_pass

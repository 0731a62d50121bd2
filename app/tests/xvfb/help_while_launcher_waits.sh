# The help is usable while the launcher (a modal dialog) waits, and from inside
# Settings: it opens at the right section, scrolls with the wheel and Page Down,
# follows a link, closes with its close box, and opens again on the next request.
source "$(dirname "$0")/../../../test_support/xvfb/xvfb_driver.sh"
xvfb_begin "$@"
shot=$XVFB_SCRATCH

# Two screenshots differ: the help window's view changed.
view_changed() { ! cmp -s "$1" "$2"; }

app_start
launcher=$(wait_window Tapforge)
click_units "$launcher" 95 114 7 35 77 14  # &Help
help=$(wait_window "Tapforge Help")
move_window "$help" 660 0  # off the launcher
app_alive || xvfb_fail "the program ended when the help opened"
sleep 0.5 && screenshot "$shot/opened.png"

scroll "$help" 200 200 5
sleep 0.5 && screenshot "$shot/wheel.png"
view_changed "$shot/opened.png" "$shot/wheel.png" || xvfb_fail "the wheel did not scroll the help"

send_keys "$help" Next Next
sleep 0.5 && screenshot "$shot/page-down.png"
view_changed "$shot/wheel.png" "$shot/page-down.png" || xvfb_fail "Page Down did not scroll the help"

# Back to the contents at the top, then to its second link ("Settings") and along it.
send_keys "$help" ctrl+Home
sleep 0.5 && screenshot "$shot/top.png"
send_keys "$help" Tab Tab Return
sleep 0.5 && screenshot "$shot/link.png"
view_changed "$shot/top.png" "$shot/link.png" || xvfb_fail "following a link changed nothing"
view_changed "$shot/opened.png" "$shot/link.png" || xvfb_fail "the link led back to the first section"

close_window "$help"
wait_no_window "Tapforge Help"
window_shown "$launcher" || xvfb_fail "the launcher went with the help"
app_alive || xvfb_fail "the program ended with the help"

# F1 inside Settings opens the help again, and it scrolls while Settings waits.
click_units "$launcher" 95 114 7 51 77 14  # Settings
settings=$(wait_window Settings)
send_keys "$settings" F1
help=$(wait_window "Tapforge Help")
move_window "$help" 660 0
sleep 0.5 && screenshot "$shot/from-settings.png"
scroll "$help" 200 200 5
sleep 0.5 && screenshot "$shot/from-settings-wheel.png"
view_changed "$shot/from-settings.png" "$shot/from-settings-wheel.png" ||
    xvfb_fail "the help opened from Settings did not scroll"
send_keys "$settings" Escape
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Settings"

# Quit ends the program and takes the help with it.
click_units "$launcher" 95 114 7 7 77 14
xvfb_until bash -c "! kill -0 $APP_PID 2>/dev/null" || xvfb_fail "Quit did not end the program"
wait_no_window "Tapforge Help"
xvfb_pass

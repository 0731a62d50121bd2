# The packaged tapforge, run from the unpacked package: the launcher comes up,
# and Help opens the document installed in share/tapforge/ with the packaged
# viewer (the unpacked bin/ holds no document, so it cannot come from there).
#   bash launcher_from_package.sh ROOT/usr/bin/tapforge X_WINDOW_TOOL SCRATCH
source "$(dirname "$0")/../../desktop/testing/xvfb_driver.sh"
source "$(dirname "$0")/../../desktop/testing/program_steps.sh"
xvfb_begin "$@"
bin=$(dirname "$XVFB_PROGRAM")
[ ! -e "$bin/tapforge.html" ] || xvfb_fail "a help document lies beside the packaged program"

app_start
launcher=$(wait_window Tapforge)
press_launcher "$launcher" Help
# The window's title is the document's own, so the document was read.
help=$(wait_window "Tapforge Help")
move_window "$help" 660 0  # off the launcher
viewer=$(pgrep -P "$APP_PID" -x tapforge-help) || xvfb_fail "no help viewer runs under the program"
[ "$(readlink "/proc/$viewer/exe")" = "$(readlink -f "$bin/tapforge-help")" ] ||
    xvfb_fail "the help viewer is not the packaged one: $(readlink "/proc/$viewer/exe")"
close_window "$help"
wait_no_window "Tapforge Help"

press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

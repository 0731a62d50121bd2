# The launcher opens Window FIR. Design, on the first-opening specification,
# brings up the display with the dialog hidden; "Window" brings it up again
# with the window's values instead (another picture); Load through the real
# file dialog reads a Kaiser bandpass whose design the log then holds. Each
# time the display closes the dialog comes back; Cancel brings the launcher
# back and the program runs until Quit.
source "$(dirname "$0")/../../../testing/xvfb_driver.sh"
source "$(dirname "$0")/../../../testing/program_steps.sh"
xvfb_begin "$@"
shot=$XVFB_SCRATCH
log=$XVFB_SCRATCH/FIRDesignLog.txt
app_start
launcher=$(wait_window Tapforge)

press_launcher "$launcher" Window
wfir=$(wait_window "Window FIR")
wait_gone "$launcher"

# show_display BUTTON: presses BUTTON, waits for the display over the hidden
# dialog, saves the screen as BUTTON.png, and closes the display again.
show_display() {
    press_window "$wfir" "$1"
    local display
    display=$(wait_window Lumen)
    wait_window "Lumen Data" >/dev/null
    wait_gone "$wfir"
    wait_screen_settled "$shot/$1.png"
    close_window "$display"
    wait_no_window "Lumen Data"
    xvfb_until window_shown "$wfir" || xvfb_fail "Window FIR did not come back after $1"
    app_alive || xvfb_fail "the program ended with the display of $1"
}

show_display Design
[ -s "$log" ] || xvfb_fail "no design log in the working folder"
show_display Window
screens_differ "$shot/Design.png" "$shot/Window.png" ||
    xvfb_fail "the window values looked like the filter's response"

printf 'T#3\nL#101\nW#6\nC#0.25\nO#0.1\nH#0.2\nR#30\nS#0.05\nA#0.5\nK#60\n' >"$shot/kaiser.wfir"
press_window "$wfir" Load
choose_file Open "$shot/kaiser.wfir"
show_display Design
grep -q '^;KAISER WINDOW: LENGTH = 101' "$log" || xvfb_fail "the loaded specification was not designed"

press_window "$wfir" Cancel
wait_gone "$wfir"
xvfb_until window_shown "$launcher" || xvfb_fail "launcher not back after Window FIR closed"
press_launcher "$launcher" Quit
wait_app_ended
xvfb_pass

# Steps through the desktop program's own windows for the Xvfb tests, on top
# of xvfb_driver.sh (source that first). Each press_* function clicks a button
# where its dialog's template puts it:
#
#   press_launcher "$launcher" Remez     # Quit, Help, Settings, Remez, Window
#   press_remez "$remez" Design          # Design, Cancel, Load, Save, Live,
#                                        #   Alternate and Long (the check boxes),
#                                        #   Shortest, Fewest bits
#   type_remez_length "$remez" 4096      # the filter length's box
#   press_window "$wfir" Window          # Design, Cancel, Load, Save, Window
#   press_display "$display" More        # OK, Cancel, Help, More
#   type_remez_lowpass "$remez" [0.25]   # two bands: 0-0.2 pass, 0.3 (or the
#                                        #   edge given) to 0.5 stop
#   type_remez_cell "$remez" 2 Target 60dB  # band 2's edit in a column (From, To,
#                                        #   Value, Weight, Shape, Target)
#   choose_remez_method "$remez" 2       # Method: 1 Equiripple, 2 Least squares
#   choose_remez_kind "$remez" 2         # Kind: 1 General, 2 Half-band Lowpass,
#                                        #   3 Half-band Highpass, 4 Nyquist
#   type_window_target "$wfir" Stop 60dB # Transition, Stop or Pass target
#   choose_list_item "$wfir" 313 290 93 52 134 6  # the 6th item of the drop-down
#                                        #   list at x, y, width (dialog units)
#   choose_file "Open" "$path"           # answers the file dialog titled so
#   answer_export_options 4              # Export Options: a coefficient file's
#                                        #   phases, or for .v/.vhd the rate
#   answer_export_options Decimator 2    #   (Single rate, Decimator,
#                                        #   Interpolator) and its factor

# _press WINDOW DIALOG_W DIALOG_H NAME NAME:X:Y:W:H...
_press() {
    local window=$1 dw=$2 dh=$3 name=$4 place
    shift 4
    for place in "$@"; do
        if [ "${place%%:*}" = "$name" ]; then
            IFS=: read -r _ x y w h <<<"$place"
            click_units "$window" "$dw" "$dh" "$x" "$y" "$w" "$h"
            return
        fi
    done
    xvfb_fail "no button $name in this dialog"
}

press_launcher() {
    _press "$1" 95 114 "$2" Quit:7:7:77:14 Help:7:35:77:14 Settings:7:51:77:14 \
        Remez:7:80:77:14 Window:7:96:77:14
}

# The Remez dialog's size in dialog units.
REMEZ_W=447
REMEZ_H=293

press_remez() {
    _press "$1" $REMEZ_W $REMEZ_H "$2" Design:327:7:50:14 Cancel:327:24:50:14 \
        Load:327:60:50:14 Save:327:79:50:14 Shortest:389:7:50:14 "Fewest bits:389:67:50:14" \
        Live:391:26:32:10 Alternate:212:9:44:10 Long:260:9:30:10
}

press_window() {
    _press "$1" 313 290 "$2" Design:256:7:50:14 Cancel:256:24:50:14 Load:256:60:50:14 \
        Save:256:79:50:14 Window:256:148:50:14 Shortest:256:166:50:14 \
        "Fewest bits:256:97:50:14" Live:258:116:32:10
}

press_display() {
    _press "$1" 266 151 "$2" OK:209:7:50:14 Cancel:209:24:50:14 Help:209:43:50:14 \
        More:209:62:50:14
}

# type_into_units WINDOW DIALOG_W DIALOG_H X Y W H TEXT: replaces the text of
# the edit at X, Y, W, H dialog units by TEXT.
type_into_units() {
    click_units "$1" "$2" "$3" "$4" "$5" "$6" "$7"
    xdotool key --delay 30 ctrl+a
    type_text "$8"
}

# Band rows 1 to 10 of the Remez dialog: their edits' tops, in dialog units.
REMEZ_ROW_Y=(139 153 167 180 194 208 222 236 250 264)

type_remez_cell() {
    local remez=$1 row=$2 column=$3 text=$4 x w=48
    case $column in
        From) x=61 ;; To) x=113 ;; Value) x=165 ;; Weight) x=217 ;; Shape) x=269 w=64 ;;
        Target) x=337 ;;
        *) xvfb_fail "no column $column in the band rows" ;;
    esac
    type_into_units "$remez" $REMEZ_W $REMEZ_H "$x" "${REMEZ_ROW_Y[row - 1]}" "$w" 14 "$text"
}

type_remez_length() {
    type_into_units "$1" $REMEZ_W $REMEZ_H 211 29 32 14 "$2"
}

choose_remez_method() {
    choose_list_item "$1" $REMEZ_W $REMEZ_H 72 107 134 "$2"
}

choose_remez_kind() {
    choose_list_item "$1" $REMEZ_W $REMEZ_H 234 107 90 "$2"
}

type_remez_lowpass() {
    local remez=$1 stop_edge=${2:-0.3}
    click_units "$remez" $REMEZ_W $REMEZ_H 66 87 144 15  # Number of Bands: its slider to 2
    send_keys "$remez" Home Right
    type_remez_cell "$remez" 1 To 0.2
    type_remez_cell "$remez" 1 Value 1
    type_remez_cell "$remez" 2 From "$stop_edge"
    type_remez_cell "$remez" 2 To 0.5
}

type_window_target() {
    local y
    case $2 in
        Transition) y=237 ;; Stop) y=253 ;; Pass) y=269 ;;
        *) xvfb_fail "no target $2 in Window FIR" ;;
    esac
    type_into_units "$1" 313 290 179 "$y" 48 14 "$3"
}

# choose_list_item WINDOW DIALOG_W DIALOG_H X Y W ITEM: opens the drop-down list
# at X, Y (its template's height is that of the opened list; closed it is
# about 12 units high) and picks its ITEM-th entry with the keyboard.
choose_list_item() {
    local window=$1 before keys=(Home) item
    before=$(program_window_count)
    click_units "$window" "$2" "$3" "$4" "$5" "$6" 12
    _list_open() { [ "$(program_window_count)" -gt "$before" ]; }
    xvfb_until _list_open || xvfb_fail "the drop-down list did not open"
    for ((item = 1; item < $7; item++)); do keys+=(Down); done
    xdotool key --delay 50 "${keys[@]}" Return
    _list_closed() { [ "$(program_window_count)" -eq "$before" ]; }
    xvfb_until _list_closed || xvfb_fail "the drop-down list stayed open"
}

# design_remez_lowpass: from the launcher, opens Remez FIR, types the lowpass
# and presses Design; sets LAUNCHER, REMEZ, DISPLAY_DLG and PLOT to the window
# ids once the display and its plot window are up.
design_remez_lowpass() {
    LAUNCHER=$(wait_window Tapforge)
    press_launcher "$LAUNCHER" Remez
    REMEZ=$(wait_window "Remez FIR")
    type_remez_lowpass "$REMEZ"
    press_remez "$REMEZ" Design
    DISPLAY_DLG=$(wait_window Lumen)
    PLOT=$(wait_window "Lumen Data")
}

# choose_file TITLE PATH: once the file dialog titled TITLE is up, types the
# full path into its name field (which has the focus) and accepts it.
choose_file() {
    local dialog
    dialog=$(wait_window "$1")
    focus_window "$dialog"
    type_text "$2"
    xdotool key Return
    wait_gone "$dialog"
}

# answer_export_options PHASES, or answer_export_options RATE [FACTOR]: once
# "Export Options" is up, types the phases into the field that has the focus
# (a coefficient file's), or picks the rate in the list that has the focus (an
# HDL file's) and types its factor into the next field; then OK with Enter.
answer_export_options() {
    local dialog keys=()
    dialog=$(wait_window "Export Options")
    focus_window "$dialog"
    case $1 in
        Single) ;;
        Decimator) keys=(Home Down) ;;
        Interpolator) keys=(Home Down Down) ;;
        *)
            xdotool key --delay 30 ctrl+a
            type_text "$1"
            ;;
    esac
    if [ ${#keys[@]} -gt 0 ]; then
        xdotool key --delay 50 "${keys[@]}" Tab ctrl+a
        type_text "$2"
    fi
    xdotool key Return
    wait_gone "$dialog"
}

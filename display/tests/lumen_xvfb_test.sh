#!/usr/bin/env bash
# Drives the real display dialog, plot window and log viewer with synthetic
# input on an X server (run under xvfb-run): X Max typed key by key, the plot
# window's right-button menu and Ctrl+S while the dialog runs modally,
# "More..." and scrolling in the viewer, then Cancel.
#   lumen_xvfb_test.sh LUMEN_PROBE
set -euo pipefail
probe=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; echo "--- probe output:" >&2; cat "$work/out" >&2; exit 1; }

# Waits until a visible window whose name matches $1 exists; prints its id.
window_named() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  fail "no window named $1"
}

# The screen position the probe printed for a control ("control ID X Y") or the plot.
position() { awk -v what="$1" '$0 ~ "^" what " -?[0-9]+ -?[0-9]+$" { print $(NF-1), $NF }' "$work/out"; }
click_at() { xdotool mousemove --sync $1 click "${2:-1}"; }
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# Saves the picture through the file dialog that has just opened.
save_as() {
  window_named '^Save As$' > /dev/null
  xdotool type --delay 20 "$1"
  xdotool key Return
  for _ in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.1; done
  fail "no picture written to $1"
}

"$probe" "$work/log.txt" > "$work/out" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q '^ready$' "$work/out" && break; sleep 0.1; done
grep -q '^ready$' "$work/out" || fail "the display dialog did not open"

# X Max, key by key: 2, 20 and 200 are taken, 2000 becomes 1023.
click_at "$(position 'control 1030')"
xdotool key ctrl+a
xdotool type --delay 50 2000

# The plot window answers while the dialog is modal: its menu, then Ctrl+S.
before=$(visible_windows)
click_at "$(position plot)" 3
for _ in $(seq 100); do [ "$(visible_windows)" -gt "$before" ] && break; sleep 0.1; done
[ "$(visible_windows)" -gt "$before" ] || fail "no menu on the right button"
xdotool key Down Return
save_as "$work/picture.svg"
grep -q '<svg' "$work/picture.svg" || fail "picture.svg is no SVG document"
xdotool windowfocus --sync "$(window_named '^Lumen Data$')"
xdotool key ctrl+s
save_as "$work/picture.png"
[ "$(head -c 4 "$work/picture.png" | tail -c 3)" = PNG ] || fail "picture.png is no PNG image"

# "More..." opens a viewer that can be used while the dialog runs. Without a
# window manager nothing raises a window that is clicked, so the dialog is
# raised above the plot window first.
xdotool windowraise "$(window_named '^Lumen$')"
click_at "$(position 'control 1000')"
viewer=$(window_named '^Tapforge$')
xdotool mousemove --sync --window "$viewer" 200 200 click 1
xdotool windowfocus --sync "$viewer"
xdotool key ctrl+End

xdotool windowraise "$(window_named '^Lumen$')"
click_at "$(position 'control 2')"
wait "$pid" || fail "the probe failed"
pid=

grep -q '^plot window destroyed$' "$work/out" || fail "the plot window outlived the dialog"
grep -q '^saved xMin 0 xMax 1023$' "$work/out" || fail "X Max was not corrected to 1023"
grep -q '^kept viewers 1$' "$work/out" || fail "the viewer did not outlive the dialog"
grep -Eq '^viewer visible, ([0-9]+) characters, cursor at \1$' "$work/out" ||
  fail "the viewer was not visible, or did not take Ctrl+End"
echo "PASS"

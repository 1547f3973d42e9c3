#!/usr/bin/env bash
# Works the controls of scenes/Probes/Controls through a real window, and watches the pixels answer.
# Usage: real_window.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb.sh"
start_screen 540 960

"$program" --data-dir "$work/data" --content tests/content --scene Probes/Controls &
game=$!
backdrop=101828 lit=30d070 hint=405070 field=202c44

until_true pixel_is 2 2 $backdrop
window=$(xdotool search --sync --name '^Velotrax$')
xdotool windowfocus --sync "$window"

echo "A tap turns the toggle on."
until_true pixel_is 270 216 $field
xdotool mousemove 270 216 click 1
until_true pixel_is 270 216 $lit

echo "A drag fills the slider."
until_true pixel_is 380 324 $field
xdotool mousemove 100 324 mousedown 1 mousemove 250 324 mousemove 420 324 mouseup 1
until_true pixel_is 380 324 $lit

echo "Typing takes the hint out of the input field, and erasing brings it back."
until_true pixel_is 440 432 $hint
xdotool mousemove 270 432 click 1 type a
until_true pixel_is 440 432 $field
xdotool key BackSpace
until_true pixel_is 440 432 $hint

echo "It plays on after being out of sight, and the tap that brings it back counts."
xdotool windowunmap --sync "$window" windowmap --sync "$window"
until_true pixel_is 270 216 $lit
# The tap comes hard on the focus, as when a click brings the window forward: the game reads the two together.
xdotool windowfocus --sync "$window" mousemove 270 216 click 1
until_true pixel_is 270 216 $field

echo "Asked to end, it ends well."
kill -TERM $game
wait $game

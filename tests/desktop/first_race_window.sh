#!/usr/bin/env bash
# A new player's way from the first launch to the start of the first race, in the real window, by the mouse alone:
# the China edition's login, its simulated phone dialogs, the Start button and the tutorial's first tap.
# Usage: first_race_window.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb.sh"
start_screen 540 960

# OpenAL's wave writer stands in for a speaker, so that what the game plays can be read back.
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$work/sound.wav" >"$work/alsoft.conf"
export ALSOFT_CONF=$work/alsoft.conf

"$program" --data-dir "$work/data" --size 540x960 &
game=$!

# tap_when X Y RRGGBB WHAT: waits for the button that has this colour at this point, and clicks it.
tap_when() {
    echo "$4"
    until_true pixel_near "$1" "$2" "$3"
    # A dialog slides in, and a button is not there until it has stopped.
    sleep 0.3
    xdotool mousemove "$1" "$2" click 1
}

blue=1d75d4 orange=ffa01e phone=1f6fe5
tap_when 150 743 $blue "The login screen offers TapTap."
tap_when 150 641 $orange "The terms are agreed to."
tap_when 150 563 $phone "The simulated TapTap app authorises the game."
tap_when 150 453 $phone "The real-name check is answered as an adult."
tap_when 150 689 $orange "Start is pressed."
tap_when 150 527 $phone "The storage permission is accepted."

echo "The tutorial loads, and waits for a tap."
pill=1c2336
until_true pixel_near 270 278 $pill
sleep 0.3
xdotool mousemove 270 278 click 1

echo "The countdown begins, and then the road moves under the camera."
until_true eval '! pixel_near 270 278 $pill'
before=$(pixel 60 600)$(pixel 480 600)$(pixel 270 150)
sleep 5
moved() { [[ $(pixel 60 600)$(pixel 480 600)$(pixel 270 150) != "$before" ]]; }
until_true moved

echo "The race is heard."
# After the header, a silent recording holds nothing but zero bytes.
heard() {
    local start
    start=$(grep -obUa data "$work/sound.wav" 2>/dev/null | head -1 | cut -d: -f1)
    [[ -n $start && -n $(tail -c +$((start + 9)) "$work/sound.wav" | tr -d '\000' | head -c 1 | od -An) ]]
}
until_true heard

echo "Asked to end, it ends well."
kill -TERM $game
wait $game

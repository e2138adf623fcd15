#!/usr/bin/env bash
# real_display_test.sh ORVEL STORY
# Plays the example story in the real program, on an X display of its own with a German keyboard: types
# commands with umlauts, saves, restores, exports the text to see what happened, and quits.
set -euo pipefail
orvel=$1
story=$2

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
cd "$folder"
export HOME=$folder XDG_CONFIG_HOME=$folder/config XDG_CACHE_HOME=$folder/cache XDG_RUNTIME_DIR=$folder
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
# The message bus library, which Qt loads, keeps a buffer to the end; so does the desktop services object of
# newer Qt versions on X. Only the full stacks of the slower unwinding tie all of its pieces to it.
printf '%s\n' leak:libdbus leak:QGenericUnixServices >foreign-leaks
export LSAN_OPTIONS=suppressions=$folder/foreign-leaks:fast_unwind_on_malloc=0

# Nothing here depends on how fast the machine is: each step waits for the effect of the one before.
await() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Waited in vain for: $*" >&2; exit 1; }
        sleep 0.05
    done
}

has_focus() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }
# The pop-up list of a file dialog's name field holds the keyboard for a moment after the dialog has closed.
shows_one_window() { [[ $(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l) == 1 ]]; }

# Waits until the window of that title may have the keys.
await_keys_for() {
    await has_focus "$1"
    [[ $1 != silvester.orvel ]] || await shows_one_window
}

# Types a line into the window of that title.
enter() {
    await_keys_for "$1"
    xdotool type "$2"
    xdotool key Return
}

press() {
    await_keys_for silvester.orvel
    xdotool key "$@"
}

status=0
DISPLAY= "$orvel" 2>complaint || status=$?
[[ $status == 1 ]]
[[ $(<complaint) == 'Orvel kann kein Fenster öffnen: Es braucht eine grafische Oberfläche.' ]]

Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>display 2>/dev/null &
await test -s display
export DISPLAY=:$(<display)
setxkbmap de
openbox --startup "touch $folder/managed" &>/dev/null &
await test -e managed

"$orvel" "$story" &
program=$!

enter silvester.orvel "w.öffne die Truhe.speichern"
enter "Spielstand speichern" "Stück"
enter silvester.orvel "nimm Schlüssel.laden"
enter "Datei oeffnen" "stück"
enter silvester.orvel "nimm Schlüssel"
enter silvester.orvel "schließe die Truhe"
press alt+d Up Up Up Up Return
enter "Text speichern" "verlauf"
# A write that fails midway is reported, and leaves both the program and the earlier file alive.
await test -s verlauf.txt
prlimit --pid $program --fsize=100:
press alt+d Up Up Up Up Return
enter "Text speichern" "verlauf"
await has_focus Bestätigung
xdotool key alt+j
enter Warnung ""
press alt+d b
await has_focus Bestätigung
xdotool key alt+n
await has_ended $program
wait $program

cat verlauf.txt
# The key can be taken twice only because the saved game put it back into the open chest.
[[ $(grep -c '^Du nimmst den schweren Schlüssel' verlauf.txt) == 2 ]]
grep -q '^>schließe die Truhe' verlauf.txt
[[ -s config/OrvelInterpreter/orvel.ini ]]

#!/usr/bin/env bash
# ktflinko-start, the menu's and the log-in's way to start the bar: which
# folder it starts ktflinko in, that ktflinko gets no arguments, and that odd
# folder names stay names. A stand-in ktflinko on the search path writes down
# where it was started and with how many arguments.
set -euo pipefail
starter=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin" "$tmp/hier"
cat >"$tmp/bin/ktflinko" <<'SKRIPT'
#!/bin/sh
pwd >"$KTF_MARKE"
echo "$#" >>"$KTF_MARKE"
SKRIPT
chmod 755 "$tmp/bin/ktflinko"

fehler=0
falsch() { echo "FAIL $1: $2"; fehler=1; }

# starte <home> <XDG_CONFIG_HOME, or - for unset> [arguments for the launcher...]
# Runs the launcher from $tmp/hier, so a relative folder would land there.
starte() {
    local heim=$1 xdg=$2
    shift 2
    local optionen=(-C "$tmp/hier")
    local setzen=(HOME="$heim" PATH="$tmp/bin:/usr/bin:/bin" KTF_MARKE="$tmp/marke")
    if [ "$xdg" = - ]; then optionen+=(-u XDG_CONFIG_HOME); else setzen+=(XDG_CONFIG_HOME="$xdg"); fi
    rm -f "$tmp/marke"
    env "${optionen[@]}" "${setzen[@]}" sh "$starter" "$@"
}

# fall <name> <home> <XDG_CONFIG_HOME or -> <folder expected> [launcher arguments...]
fall() {
    local name=$1 heim=$2 xdg=$3 erwartet=$4
    shift 4
    mkdir -p "$heim"
    if ! starte "$heim" "$xdg" "$@"; then falsch "$name" "launcher failed"; return; fi
    if [ ! -f "$tmp/marke" ]; then falsch "$name" "ktflinko was not started"; return; fi
    local ordner anzahl
    { read -r ordner; read -r anzahl; } <"$tmp/marke"
    [ "$ordner" = "$erwartet" ] || falsch "$name" "started in '$ordner', not '$erwartet'"
    [ "$anzahl" = 0 ] || falsch "$name" "ktflinko got $anzahl arguments"
    if [ -n "$(ls -A "$tmp/hier")" ]; then
        falsch "$name" "left files in the current folder: $(ls -A "$tmp/hier")"
        find "$tmp/hier" -mindepth 1 -delete
    fi
}

h=$tmp/heim
fall "XDG_CONFIG_HOME unset" "$h" - "$h/.config/ktflinko"
fall "folder there already" "$h" - "$h/.config/ktflinko"
fall "XDG_CONFIG_HOME absolute" "$h" "$tmp/konfig" "$tmp/konfig/ktflinko"
fall "XDG_CONFIG_HOME empty" "$tmp/heim2" "" "$tmp/heim2/.config/ktflinko"
fall "XDG_CONFIG_HOME relative is ignored" "$tmp/heim3" "konfig" "$tmp/heim3/.config/ktflinko"
fall "launcher arguments are not passed on" "$h" - "$h/.config/ktflinko" -x "--foo" "KtFlinko.ini"
# Blanks, quotes, ; and command substitutions are only characters of a name.
seltsam="$tmp/h ' \" ; \$(touch $tmp/geschehen) \`touch $tmp/geschehen\`"
fall "odd home folder name" "$seltsam" - "$seltsam/.config/ktflinko"
[ ! -e "$tmp/geschehen" ] || falsch "odd home folder name" "a command in the name ran"

# A settings folder that cannot be made: the launcher fails, the bar does not
# start somewhere else instead.
touch "$tmp/datei"
if starte "$tmp/datei" - 2>/dev/null; then falsch "folder cannot be made" "launcher succeeded"; fi
[ ! -e "$tmp/marke" ] || falsch "folder cannot be made" "ktflinko was started in $(head -n1 "$tmp/marke")"

[ "$fehler" = 0 ] && echo "ktflinko-start: all cases passed"
exit "$fehler"

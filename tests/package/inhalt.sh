#!/usr/bin/env bash
# The built package: exactly the files a desktop needs, dependencies found
# from the binary's libraries, and what lintian, desktop-file-validate and
# appstreamcli say about it.
set -euo pipefail
deb=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FAIL: $*"; fehler=1; }

# Every file and link in the package; directories only as they hold these.
dpkg-deb --fsys-tarfile "$deb" | tar -t -v | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 ($7 == "->" ? " -> " $8 : "") }' \
    | sort >"$tmp/ist"
sort >"$tmp/soll" <<'LISTE'
usr/bin/ktflinko
usr/bin/ktflinko-start
usr/share/applications/ktflinko.desktop
usr/share/doc/ktflinko/changelog.gz
usr/share/doc/ktflinko/copyright
usr/share/icons/hicolor/128x128/apps/ktflinko.png
usr/share/icons/hicolor/16x16/apps/ktflinko.png
usr/share/icons/hicolor/32x32/apps/ktflinko.png
usr/share/icons/hicolor/48x48/apps/ktflinko.png
usr/share/icons/hicolor/64x64/apps/ktflinko.png
usr/share/man/man1/ktflinko-start.1.gz -> ktflinko.1.gz
usr/share/man/man1/ktflinko.1.gz
usr/share/metainfo/de.ktflinko.ktflinko.metainfo.xml
usr/share/pixmaps/ktflinko.xpm
LISTE
diff -u "$tmp/soll" "$tmp/ist" || falsch "file list differs (- expected, + in the package)"

# Depends comes from dpkg-shlibdeps: the C library and Qt's widgets at least.
abh=$(dpkg-deb -f "$deb" Depends)
for bib in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
    [[ ", $abh," == *", $bib "* || ", $abh," == *", $bib,"* ]] || falsch "Depends lacks $bib: $abh"
done

dpkg-deb -x "$deb" "$tmp/wurzel"
w=$tmp/wurzel

# The icon theme's sizes, each square and with transparency.
for g in 16 32 48 64 128; do
    art=$(file -b "$w/usr/share/icons/hicolor/${g}x${g}/apps/ktflinko.png")
    [[ $art == "PNG image data, $g x $g, 8-bit/color RGBA"* ]] || falsch "${g}px icon is: $art"
done

# The menu entry starts programs that the package installs.
for schluessel in Exec TryExec; do
    programm=$(sed -n "s/^$schluessel=\([^ ]*\).*/\1/p" "$w/usr/share/applications/ktflinko.desktop")
    [ -x "$w/usr/bin/$programm" ] || falsch "$schluessel names '$programm', which the package does not install in /usr/bin"
done

desktop-file-validate "$w/usr/share/applications/ktflinko.desktop" || falsch "desktop-file-validate"
appstreamcli validate --no-net "$w/usr/share/metainfo/de.ktflinko.ktflinko.metainfo.xml" \
    || falsch "appstreamcli validate"

# The manual page renders without a complaint from groff.
man_fehler=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$w/usr/share/man/man1/ktflinko.1.gz" 2>&1 >/dev/null)
[ -z "$man_fehler" ] || falsch "man page: $man_fehler"

# Lintian: errors fail, warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb" || falsch "lintian reports errors"

[ "$fehler" = 0 ] && echo "package contents: all checks passed"
exit "$fehler"

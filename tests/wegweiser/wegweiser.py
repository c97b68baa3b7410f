#!/usr/bin/env python3
"""The README's table "Where things are" leads to the code: every file a row
names is there below src/, and every name written after a file (a function, a
class, a member) stands in that file. A row that leads to the wrong file fails
here, not in a newcomer's afternoon.

usage: wegweiser.py SOURCE_DIR
"""
import os
import re
import sys

wurzel = sys.argv[1]
with open(os.path.join(wurzel, "README.md"), encoding="utf-8") as f:
    text = f.read()
anfang = text.index("### Where things are")
ende = text.index("\n### ", anfang + 1)
zeilen = [z for z in text[anfang:ende].splitlines() if z.startswith("| ") and not z.startswith("| Behaviour")]
if len(zeilen) < 10:
    sys.exit("README: the table 'Where things are' has %d rows; it was not found whole" % len(zeilen))

fehler = []
for zeile in zeilen:
    zellen = [z.strip() for z in zeile.strip("|").split("|")]
    verhalten, wo = zellen[0], zellen[1]
    datei = None
    ordner = None
    for wort in re.findall(r"`([^`]+)`", wo):
        if re.search(r"\.(cpp|h)$", wort):
            if "/" in wort:
                ordner = os.path.dirname(wort)
                datei = wort
            elif ordner:
                datei = os.path.join(ordner, wort)
            else:
                fehler.append("%s: %s names no folder" % (verhalten, wort))
                continue
            if not os.path.isfile(os.path.join(wurzel, "src", datei)):
                fehler.append("%s: src/%s is not there" % (verhalten, datei))
                datei = None
            continue
        # A file the program reads or writes ("KtFlinko-Tasten.ini") is no
        # name in the code.
        if "." in wort or "-" in wort:
            continue
        # Names after a file stand in it: "Klasse::Name" by its last part.
        for name in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", wort.split("::")[-1]):
            if datei is None:
                continue
            with open(os.path.join(wurzel, "src", datei), encoding="utf-8") as f:
                if not re.search(r"\b%s\b" % re.escape(name), f.read()):
                    fehler.append("%s: %s is not in src/%s" % (verhalten, name, datei))

for f in fehler:
    print("FAIL:", f)
if fehler:
    sys.exit(1)
print("PASS: %d rows, every file there and every name in its file" % len(zeilen))

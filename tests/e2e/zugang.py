#!/usr/bin/env python3
"""What a screen reader is told of the bar, asked through AT-SPI as Orca asks.

Run on a private session bus (dbus-run-session), which starts the
accessibility bus and its registry on demand, on an X display:

    dbus-run-session -- python3 zugang.py path/to/ktflinko

The bar starts in a temp folder with slot 1 set, slot 2 set to a program
that is not there yet and the others unset. Before anything points at it or
clicks it, the bar must be a tool bar named "KT-Flinko", and each slot
button named by its caption and described by what it starts. Once the
program is there, a launch (pressed as a screen reader presses) brings
slot 2's description up to date without anything pointing at it. A missing AT-SPI stack is a failure, not a skip: the test
command installs it.
"""

import os
import subprocess
import sys
import tempfile
import time


def fehler(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError) as e:
    fehler("no AT-SPI client (python3-gi, gir1.2-atspi-2.0): %s" % e)

if not os.environ.get("DISPLAY"):
    fehler("needs an X display (the test command runs this under Xvfb)")
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    fehler("needs a session bus: run under dbus-run-session")

programm = os.path.abspath(sys.argv[1])


def einstellungen(*slots):
    # The 30 lines of defaults with the slots' folders, programs and names.
    zeilen = ["Kein Start-Programm definiert!"] * 12 + ["Frei"] * 6 + ["0"] * 5 + ["1"] + ["0"] * 5 + ["450"]
    for n, (verzeichnis, datei, name) in enumerate(slots):
        zeilen[n], zeilen[6 + n], zeilen[12 + n] = verzeichnis, datei, name
    return ("\r\n".join(zeilen) + "\r\n").encode("cp1252")


def als_dos(pfad):
    return "C:" + pfad.replace("/", "\\").upper()


def warte(was, frage, sekunden=10):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        antwort = frage()
        if antwort:
            return antwort
        time.sleep(0.1)
    fehler(was)


def kinder(objekt):
    return [objekt.get_child_at_index(i) for i in range(objekt.get_child_count())]


def nachfahren(objekt):
    for kind in kinder(objekt):
        yield kind
        yield from nachfahren(kind)


def anwendung(pid):
    desktop = Atspi.get_desktop(0)
    for app in kinder(desktop):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except gi.repository.GLib.GError:
            pass  # an application that went away meanwhile
    return None


with tempfile.TemporaryDirectory() as ordner:
    ordner = os.path.realpath(ordner)
    skript = os.path.join(ordner, "Schreiber.sh")
    with open(skript, "w") as f:
        f.write("#!/bin/sh\n")
    os.chmod(skript, 0o755)
    with open(os.path.join(ordner, "KtFlinko.ini"), "wb") as f:
        # Slot 2's program is not there yet: its description names it as
        # the settings spell it, until it comes.
        f.write(einstellungen((als_dos(ordner), als_dos(skript), "Schreiber"),
                              (als_dos(ordner), als_dos(os.path.join(ordner, "neu.sh")), "Neu")))

    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    bar = subprocess.Popen([programm], cwd=ordner, env=umgebung)
    try:
        Atspi.init()
        app = warte("the bar never showed up on the accessibility bus", lambda: anwendung(bar.pid))
        leiste = warte("no tool bar named KT-Flinko among the program's windows",
                       lambda: next((k for k in kinder(app)
                                     if k.get_role() == Atspi.Role.TOOL_BAR and k.get_name() == "KT-Flinko"), None))
        knoepfe = warte("the tool bar has no buttons",
                        lambda: {k.get_name(): k for k in nachfahren(leiste) if k.get_role() == Atspi.Role.PUSH_BUTTON})

        # Each slot's key follows once the bar holds it, a moment after its
        # first frame; the descriptions follow without anything pointing.
        erwartet = {
            "Schreiber": skript + " (Super+1)",                  # slot 1: the file its click starts
            "Neu": os.path.join(ordner, "NEU.SH") + " (Super+2)",  # slot 2: as the settings spell it
            "Frei": "Kein Start-Programm definiert! (Super+6)",  # slots 3 to 6, no program: the last one counts
            "Beenden": "",
        }
        for name, beschreibung in erwartet.items():
            if name not in knoepfe:
                fehler("no button %r among %r" % (name, sorted(knoepfe)))

            def stimmt(k=knoepfe[name], b=beschreibung):
                k.clear_cache()
                return k.get_description() == b
            warte("button %r is never described as %r" % (name, beschreibung), stimmt)

        with open(os.path.join(ordner, "neu.sh"), "w") as f:
            f.write("#!/bin/sh\n")
        knoepfe["Schreiber"].do_action(0)

        def beschreibung_neu():
            knoepfe["Neu"].clear_cache()
            return knoepfe["Neu"].get_description() == os.path.join(ordner, "neu.sh") + " (Super+2)"
        warte("slot 2's description never followed its program after the launch", beschreibung_neu)
        print("PASS: tool bar %r, buttons %s" % (leiste.get_name(), sorted(knoepfe)))
    finally:
        bar.terminate()
        bar.wait(10)

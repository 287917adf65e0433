"""Shortcuts: "Symbol auf dem Desktop (Bildschirm)" chosen from the keyboard in the real menu places a desktop
entry on the desktop that starts the program copy, and chosen again removes it. The copy lies in a folder whose
name the entry has to quote and escape."""

import glob
import os
import stat
import subprocess
import time
import unittest

from e2e_geruest import TintoraFall, lies_bis

# "&Menü": the entry is the tenth (separators are skipped; the first entry is selected as the menu opens).
DESKTOP_EINTRAG = ["alt+m"] + ["Down"] * 9 + ["Return"]

STRING_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}


def zeichenkette(wert):
    """A string value without its escapes (\\s \\n \\t \\r \\\\)."""
    text = ""
    i = 0
    while i < len(wert):
        if wert[i] == "\\":
            text += STRING_ESCAPES[wert[i + 1]]
            i += 2
        else:
            text += wert[i]
            i += 1
    return text


def exec_argumente(wert):
    """The arguments of an Exec value as a desktop environment reads them: the string escapes first, then the
    quoting (a backslash in double quotes before " ` $ \\ stands for that character), and %% for %."""
    text = zeichenkette(wert)
    argumente = []
    i = 0
    while i < len(text):
        if text[i] == " ":
            i += 1
            continue
        argument = ""
        if text[i] == '"':
            i += 1
            while text[i] != '"':
                if text[i] == "\\":
                    i += 1
                argument += text[i]
                i += 1
            i += 1
        else:
            while i < len(text) and text[i] != " ":
                argument += text[i]
                i += 1
        argumente.append(argument.replace("%%", "%"))
    return argumente


def eintrag(datei, gruppe="[Desktop Entry]"):
    """The keys of one group of a desktop entry (an action's group has keys of the same names)."""
    werte = {}
    in_gruppe = False
    with open(datei, encoding="utf-8") as f:
        for zeile in f.read().splitlines():
            if zeile.startswith("["):
                in_gruppe = zeile == gruppe
                continue
            name, gleich, wert = zeile.partition("=")
            if gleich and in_gruppe:
                werte[name] = wert
    return werte


class Verknuepfungen(TintoraFall):
    PROGRAMMORDNER = 'Meine Programme (100% "$HOME")'

    def tasten(self, *tasten):
        """Presses keys one after the other, with a pause in which the menu can open."""
        for taste in tasten:
            self.lauf.xdotool("key", "--clearmodifiers", taste)
            time.sleep(0.2)

    def desktop_dateien(self):
        return glob.glob(os.path.join(self.lauf.umgebung["HOME"], "Desktop", "*.desktop"))

    def test_symbol_auf_dem_desktop_an_und_aus(self):
        self.assertEqual(self.desktop_dateien(), [])
        self.tasten(*DESKTOP_EINTRAG)
        dateien = lies_bis(self.desktop_dateien, lambda d: len(d) == 1, 5)
        self.assertEqual(len(dateien), 1, "one desktop entry on the desktop:\n" + self.lauf.programm_log())
        datei = dateien[0]

        werte = eintrag(datei)
        self.assertEqual(werte.get("Type"), "Application")
        self.assertEqual(werte.get("Name"), "Tintora")
        self.assertEqual(exec_argumente(werte["Exec"]), [self.lauf.programm], werte["Exec"])
        aktion = eintrag(datei, "[Desktop Action Pipette]")
        self.assertEqual(werte.get("Actions"), "Pipette;")
        self.assertEqual(aktion.get("Name"), "Farbe vom Bildschirm aufnehmen")
        self.assertEqual(exec_argumente(aktion["Exec"]), [self.lauf.programm, "--pick", "--copy"], aktion["Exec"])
        self.assertEqual(zeichenkette(werte["Path"]), os.path.dirname(self.lauf.programm))
        self.assertTrue(os.stat(datei).st_mode & stat.S_IXUSR, "a launcher on the desktop is executable")
        symbol = os.path.join(self.lauf.umgebung["XDG_DATA_HOME"], "icons", "hicolor", "scalable", "apps",
                              werte["Icon"] + ".svg")
        self.assertTrue(os.path.isfile(symbol), symbol)
        # Debian's validator (desktop-file-utils) accepts what the program wrote, quoting and escapes included.
        pruefung = subprocess.run(["desktop-file-validate", datei], capture_output=True, text=True, timeout=10)
        self.assertEqual(pruefung.returncode, 0, pruefung.stdout + pruefung.stderr)

        self.tasten(*DESKTOP_EINTRAG)
        self.assertEqual(lies_bis(self.desktop_dateien, lambda d: not d, 5), [])


if __name__ == "__main__":
    unittest.main()

"""Palette files: the memo colours exported through "&Extras" > "Palette exportieren..." come back through
"Palette importieren..." as the same colours and names, appended to the memo file; a .gpl written by the
command line follows GIMP's loader rules."""

import os
import re
import subprocess
import time
import unittest

from e2e_geruest import WERKZEUG_ZEIT, TintoraFall, lies_bis

MERKZEILEN = [b"51,102,153,Himmel", b"255,128,0,Gr\xfcn-Orange", b"0,0,0,RGB-Farbe"]
MERKBYTES = b"Tintora Kopf\r\n" + b"\r\n".join(MERKZEILEN) + b"\r\n"


def gimp_palette_pruefen(bytes_):
    """The rules GIMP's palette loader applies; gives the colours and names, raises AssertionError."""
    assert b"\r" not in bytes_, "nur LF als Zeilenende"
    assert bytes_.startswith(b"GIMP Palette\n"), "die erste Zeile ist genau 'GIMP Palette'"
    zeilen = bytes_.decode("utf-8").split("\n")
    assert zeilen[-1] == "", "die letzte Zeile endet mit LF"
    farben = []
    for nummer, zeile in enumerate(zeilen[1:-1], start=2):
        if zeile.startswith("Name:"):
            continue
        if zeile.startswith("Columns:"):
            spalten = int(zeile[len("Columns:"):].strip())
            assert 0 <= spalten <= 256, f"Zeile {nummer}: Columns {spalten}"
            continue
        if zeile.startswith("#") or not zeile.strip():
            continue
        treffer = re.match(r"^[ \t]*(\d+)[ \t]+(\d+)[ \t]+(\d+)(?:[ \t]+(.*))?$", zeile)
        assert treffer, f"Zeile {nummer} ist keine Farbzeile: {zeile!r}"
        werte = tuple(int(treffer.group(i)) for i in (1, 2, 3))
        assert all(0 <= w <= 255 for w in werte), f"Zeile {nummer}: {werte}"
        farben.append((werte, treffer.group(4) or ""))
    return farben


class Palettendateien(TintoraFall):
    def merkpfad(self):
        return os.path.join(os.path.dirname(self.lauf.programm), "Farben.txt")

    def merkdatei(self):
        with open(self.merkpfad(), "rb") as f:
            return f.read()

    def tasten(self, *tasten):
        for taste in tasten:
            self.lauf.xdotool("key", "--clearmodifiers", taste)
            time.sleep(0.4)

    def tippen(self, text):
        self.lauf.xdotool("type", "--delay", "15", text)
        time.sleep(0.3)

    def extras(self, n):
        """Opens "&Extras" and chooses its n-th entry (from 1; the separator is skipped by the keys)."""
        self.lauf.xdotool("windowfocus", "--sync", self.lauf.fenster_id)
        self.tasten("alt+e", *(["Down"] * (n - 1)), "Return")

    def test_export_und_import_im_fenster(self):
        with open(self.merkpfad(), "wb") as f:
            f.write(MERKBYTES)
        ziel = os.path.join(self.lauf.ordner, "Export.gpl")
        # "Palette exportieren...": the choice (the memo colours are offered first), then the file dialog,
        # whose name field has the focus.
        self.extras(3)
        self.tasten("Return")
        time.sleep(0.5)
        self.tasten("ctrl+a")
        self.tippen(ziel)
        self.tasten("Return")
        lies_bis(lambda: os.path.exists(ziel), lambda da: da, WERKZEUG_ZEIT)
        with open(ziel, "rb") as f:
            farben = gimp_palette_pruefen(f.read())
        self.assertEqual(farben, [((51, 102, 153), "Himmel"), ((255, 128, 0), "Grün-Orange"),
                                  ((0, 0, 0), "RGB-Farbe")])

        # "Palette importieren...": the same file comes back at the end of the memo file.
        self.extras(4)
        time.sleep(0.5)
        self.tasten("ctrl+a")
        self.tippen(ziel)
        self.tasten("Return")
        neu = lies_bis(self.merkdatei, lambda b: len(b) > len(MERKBYTES), WERKZEUG_ZEIT)
        self.assertTrue(neu.startswith(MERKBYTES), neu)
        self.assertEqual(neu[len(MERKBYTES):], b"\r\n".join(MERKZEILEN) + b"\r\n")
        self.tasten("Return")  # the message that says how many were added

    def test_gpl_von_der_kommandozeile_folgt_gimps_regeln(self):
        with open(self.merkpfad(), "wb") as f:
            f.write(MERKBYTES)
        ziel = os.path.join(self.lauf.ordner, "Kommandozeile.gpl")
        ergebnis = subprocess.run([self.lauf.programm, "--export-palette", ziel], env=self.lauf.umgebung,
                                  capture_output=True, timeout=WERKZEUG_ZEIT, check=False)
        self.assertEqual(ergebnis.returncode, 0, ergebnis.stderr.decode(errors="replace"))
        with open(ziel, "rb") as f:
            inhalt = f.read()
        self.assertEqual(inhalt.split(b"\n")[0], b"GIMP Palette")
        self.assertEqual(len(gimp_palette_pruefen(inhalt)), 3)
        falsch = subprocess.run([self.lauf.programm, "--export-palette", ziel[:-4] + ".png"],
                                env=self.lauf.umgebung, capture_output=True, timeout=WERKZEUG_ZEIT, check=False)
        self.assertEqual(falsch.returncode, 2)
        self.assertIn("Palettenformat", falsch.stderr.decode())


if __name__ == "__main__":
    unittest.main()

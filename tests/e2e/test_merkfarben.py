"""Memo colours and presets: a colour remembered with "M" is in the palette of the next run, a click on its field
makes it current, and a preset makes its colour current."""

import os
import unittest

from e2e_geruest import TintoraFall, hex_farbe, lies_bis

KOPF_ANFANG = b"Tintora "


class Merkfarben(TintoraFall):
    def assertZeigt(self, name, code, wann):
        farbe = hex_farbe(code)
        gesehen = lies_bis(lambda: self.lauf.farben_in(name, 3), lambda f: f == {farbe}, 5)
        self.assertEqual(gesehen, {farbe}, f"{name} {wann}")

    def merkdatei(self):
        pfad = os.path.join(os.path.dirname(self.lauf.programm), "Farben.txt")
        try:
            with open(pfad, "rb") as f:
                return f.read()
        except OSError:
            return b""

    def test_gemerkte_farbe_steht_im_naechsten_lauf_in_der_palette(self):
        self.lauf.tippe_in("Text5", "1E90FF")
        self.assertZeigt("Farbprobe", "1E90FF", "nach der Eingabe")
        self.lauf.klicke("LabelMerken")
        zeilen = self.merkdatei().split(b"\r\n")
        self.assertTrue(zeilen[0].startswith(KOPF_ANFANG), zeilen[0])
        self.assertEqual(zeilen[1:], [b"30,144,255,RGB-Farbe", b""])

        self.neu_starten()
        self.lauf.tippe_in("Text5", "000000")
        self.assertZeigt("Farbprobe", "000000", "nach der zweiten Eingabe")
        # The "W" opens the palette over the editor; its one field fills the whole area.
        self.lauf.klicke("W2")
        self.lauf.zeiger_weg()
        self.assertZeigt("Picture3", "1E90FF", "im Feld der Merkfarbe")
        self.lauf.klicke("Picture3")
        self.lauf.zeiger_weg()
        self.assertZeigt("Farbprobe", "1E90FF", "nach dem Klick auf das Feld")

    def test_eine_vorgabe_macht_ihre_farbe_zur_aktuellen(self):
        self.lauf.klicke("F1(7)")
        self.lauf.zeiger_weg()
        self.assertZeigt("Farbprobe", "C89664", "nach dem Klick auf Braun")


if __name__ == "__main__":
    unittest.main()

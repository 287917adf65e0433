"""The colour editor on the real screen: a typed hexadecimal code colours the sample, and the copy controls put
the code on the X clipboard."""

import time
import unittest

from e2e_geruest import TintoraFall, hex_farbe, lies_bis


class HexEingabe(TintoraFall):
    def test_getippter_code_faerbt_die_farbprobe_genau(self):
        # Codes whose components differ, so that a swapped or dropped component shows; with and without "#".
        for eingabe, code in (("1E90FF", "1E90FF"), ("#c71585", "C71585"), ("0A0B0C", "0A0B0C")):
            with self.subTest(eingabe=eingabe):
                self.lauf.tippe_in("Text5", eingabe)
                self.lauf.zeiger_weg()
                farbe = hex_farbe(code)
                farben = lies_bis(lambda: self.lauf.farben_in("Farbprobe"), lambda f: f == {farbe}, 5)
                self.assertEqual(farben, {farbe}, f"Farbprobe nach der Eingabe {eingabe}")


class Kopieren(TintoraFall):
    # Each control copies the hexadecimal code of the current colour; OKB shows only while the pointer is on
    # its idle twin OK.
    STEUERELEMENTE = (("Label1", None, "1E90FF"), ("Image6", None, "FF8000"), ("OKB", "OK", "00C0A0"))

    def test_kopiersteuerelemente_legen_den_code_in_die_zwischenablage(self):
        for steuerelement, zuerst_zeigen, code in self.STEUERELEMENTE:
            with self.subTest(steuerelement=steuerelement):
                self.lauf.tippe_in("Text5", code)
                # Something else on the clipboard first, so an old copy does not count.
                self.lauf.zwischenablage_setzen("alt")
                if zuerst_zeigen:
                    self.lauf.zeige_auf(zuerst_zeigen)
                    time.sleep(0.2)
                self.lauf.klicke(steuerelement)
                text = lies_bis(self.lauf.zwischenablage, lambda t: t == code, 5)
                self.assertEqual(text, code, f"Zwischenablage nach einem Klick auf {steuerelement}")
                self.lauf.zeiger_weg()


if __name__ == "__main__":
    unittest.main()

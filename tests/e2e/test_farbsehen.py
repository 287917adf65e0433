"""The simulated colour vision: "&Extras" > "Farbsehen simulieren" > "Deuteranopie" chosen with the keyboard in
the real menu; the colour sample is painted in the simulated colour while the code the program copies stays the
true one; the choice is in the settings file and still on after a restart."""

import time
import unittest

from e2e_geruest import TintoraFall, hex_farbe, lies_bis

CODE = "336699"
WAHR = hex_farbe(CODE)
# #336699 as a deuteranope sees it (Machado et al. 2009, severity 1, in linear light), computed separately.
DEUTERANOPIE = (66, 95, 152)


class Farbsehen(TintoraFall):
    def farbprobe_zeigt(self, farbe):
        self.lauf.zeiger_weg()
        farben = lies_bis(lambda: self.lauf.farben_in("Farbprobe"), lambda f: f == {farbe}, 5)
        self.assertEqual(farben, {farbe}, f"die Farbprobe zeigt nicht {farbe}")

    def kopierter_code(self):
        """The code that a click on the copy label puts on the clipboard."""
        self.lauf.zwischenablage_setzen("alt")
        self.lauf.klicke("Label1")
        return lies_bis(self.lauf.zwischenablage, lambda t: t != "alt", 5)

    def deuteranopie_waehlen(self):
        """Alt+E opens "&Extras", "s" its submenu "Farbsehen &simulieren", "d" chooses "&Deuteranopie"."""
        self.lauf.zeiger_weg()
        self.lauf.xdotool("windowfocus", "--sync", self.lauf.fenster_id)
        for taste in ("alt+e", "s", "d"):
            time.sleep(0.4)
            self.lauf.xdotool("key", "--clearmodifiers", taste)
        time.sleep(0.3)

    def test_deuteranopie_wird_gemalt_der_code_bleibt_und_die_wahl_ueberdauert_den_neustart(self):
        self.lauf.tippe_in("Text5", CODE)
        self.farbprobe_zeigt(WAHR)

        self.deuteranopie_waehlen()
        self.farbprobe_zeigt(DEUTERANOPIE)
        self.assertEqual(self.kopierter_code(), CODE)
        einstellungen = lies_bis(self.lauf.einstellungen, lambda t: "Farbsehen=Deuteranopie" in t, 5)
        self.assertIn("Farbsehen=Deuteranopie", einstellungen)

        self.neu_starten()
        self.lauf.tippe_in("Text5", CODE)
        self.farbprobe_zeigt(DEUTERANOPIE)
        self.assertEqual(self.kopierter_code(), CODE)


if __name__ == "__main__":
    unittest.main()

"""Palette memories: a row of pots saved under a title through the real input box comes back after a restart,
while the working colours have changed in between."""

import time
import unittest

from e2e_geruest import BREIT, WEISS, TintoraFall, hex_farbe, lies_bis

TITEL = "Herbst Laub"
GEMERKT = ((0, "1E90FF"), (3, "C71585"))
SPAETER = "2E8B57"  # dropped into pot 0 after the save: a working colour only


class Merkspeicher(TintoraFall):
    def ausfahren(self):
        self.lauf.klicke("Pfeil")
        self.assertEqual(self.lauf.breite_bis(lambda b: b == BREIT), BREIT)

    def ablegen(self, n, code):
        self.lauf.tippe_in("Text5", code)
        self.lauf.klicke(f"Topf({n})")

    def tasten(self, *tasten):
        """Presses keys one after the other, with a pause in which a menu or a box can open."""
        for taste in tasten:
            self.lauf.xdotool("key", "--clearmodifiers", taste)
            time.sleep(0.3)

    def topf_farbe(self, n, code):
        self.lauf.zeiger_weg()
        return lies_bis(lambda: self.lauf.farben_in(f"Topf({n})"), lambda f: f == {hex_farbe(code)}, 3)

    def test_gemerkte_reihe_kommt_nach_dem_neustart_wieder(self):
        self.ausfahren()
        for n, code in GEMERKT:
            self.ablegen(n, code)

        # "&Bearbeiten" > "Farbtopfreihe merken in..." > "1. Merkspeicher", then the title box.
        # The box proposes the memory's caption; the title replaces it.
        self.tasten("alt+b", "Down", "Right", "Return", "ctrl+a")
        self.lauf.xdotool("type", "--delay", "20", TITEL)
        self.tasten("Return")
        einstellungen = lies_bis(self.lauf.einstellungen, lambda t: "Farbtopf9" in t, 5)
        self.assertIn(f"NameMerkspeicher1={TITEL}", einstellungen)

        self.ablegen(0, SPAETER)
        self.neu_starten()
        self.ausfahren()
        self.assertEqual(self.topf_farbe(0, SPAETER), {hex_farbe(SPAETER)}, "the working colour after the restart")

        # "&Bearbeiten" > "Öffnen..." > "1. Merkspeicher".
        self.tasten("alt+b", "Right", "Return")
        for n, code in GEMERKT:
            self.assertEqual(self.topf_farbe(n, code), {hex_farbe(code)},
                             f"Topf({n}) shows the memory; settings:\n{self.lauf.einstellungen()}")
        self.assertEqual(self.lauf.farben_in("Topf(1)"), {WEISS})


if __name__ == "__main__":
    unittest.main()

"""Colour pots: a colour dropped into a pot is there again after the program was ended and started anew."""

import unittest

from e2e_geruest import BREIT, WEISS, TintoraFall, hex_farbe


class Farbtoepfe(TintoraFall):
    ABLAGEN = ((0, "1E90FF"), (3, "C71585"))

    def ausfahren(self):
        self.lauf.klicke("Pfeil")
        self.assertEqual(self.lauf.breite_bis(lambda b: b == BREIT), BREIT)

    def assertToepfe(self, wann):
        self.lauf.zeiger_weg()
        for n, code in self.ABLAGEN:
            self.assertEqual(self.lauf.farben_in(f"Topf({n})"), {hex_farbe(code)},
                             f"Topf({n}) {wann}; Einstellungen:\n{self.lauf.einstellungen()}")
        # A pot nobody dropped into keeps its white.
        self.assertEqual(self.lauf.farben_in("Topf(1)"), {WEISS}, f"Topf(1) {wann}")

    def test_abgelegte_farben_stehen_nach_dem_neustart_in_ihren_toepfen(self):
        self.ausfahren()
        for n, code in self.ABLAGEN:
            self.lauf.tippe_in("Text5", code)
            self.lauf.klicke(f"Topf({n})")
        self.assertToepfe("nach dem Ablegen")

        self.neu_starten()
        self.ausfahren()
        self.assertToepfe("nach dem Neustart")


if __name__ == "__main__":
    unittest.main()

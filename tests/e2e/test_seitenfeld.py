"""The side panel slides out and in with the arrows, and a click stops a slide half-way."""

import time
import unittest

from e2e_geruest import BREIT, SCHMAL, WEISS, TintoraFall


class Seitenfeld(TintoraFall):
    def ausfahren(self, **wo):
        self.lauf.klicke("Pfeil", **wo)
        breite = self.lauf.breite_bis(lambda b: b == BREIT)
        self.assertEqual(breite, BREIT, f"Breite nach einem Klick auf Pfeil {wo or ''}")

    def test_pfeil_faehrt_aus_und_pfeilb_faehrt_ein(self):
        self.assertEqual(self.lauf.fensterbreite(), SCHMAL)
        self.ausfahren()
        # The side panel is there: its first colour pot shows white.
        self.lauf.zeiger_weg()
        self.assertEqual(self.lauf.farben_in("Topf(0)"), {WEISS})
        self.lauf.klicke("PfeilB")
        breite = self.lauf.breite_bis(lambda b: b == SCHMAL)
        self.assertEqual(breite, SCHMAL, "Breite nach einem Klick auf PfeilB")

    def test_klick_am_linken_rand_des_pfeils_faehrt_aus(self):
        # Two pixels inside the arrow's left edge, at its middle height.
        self.ausfahren(dx=2)


class SchiebenAnhalten(TintoraFall):
    def test_klick_waehrend_des_ausfahrens_haelt_das_fenster_an(self):
        self.lauf.klicke("Pfeil")
        # The slide has begun (it takes eight steps of 60 ms); a click on the panel's background stops it.
        angefangen = self.lauf.breite_bis(lambda b: b > SCHMAL, zeit=2)
        self.assertGreater(angefangen, SCHMAL, "das Ausfahren hat nicht begonnen")
        self.lauf.klicke("Frame6Farbe", dx=5, dy=5)
        time.sleep(0.5)
        angehalten = self.lauf.fensterbreite()
        self.assertGreater(angehalten, SCHMAL)
        self.assertLess(angehalten, BREIT, "das Fenster fuhr trotz des Klicks ganz aus")
        time.sleep(0.5)
        self.assertEqual(self.lauf.fensterbreite(), angehalten, "das Fenster fuhr nach dem Klick weiter")
        # From there PfeilB slides the panel in again.
        self.lauf.klicke("PfeilB")
        breite = self.lauf.breite_bis(lambda b: b == SCHMAL)
        self.assertEqual(breite, SCHMAL, "Breite nach einem Klick auf PfeilB")


if __name__ == "__main__":
    unittest.main()

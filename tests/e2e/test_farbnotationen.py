"""The colour sample's context menu: a right click on the sample (the label in front of it takes the click)
opens "Kopieren als" with every notation, and "Farbe aus Text..." makes a typed CSS colour current."""

import time
import unittest

from e2e_geruest import TintoraFall, hex_farbe, lies_bis


class Farbnotationen(TintoraFall):
    def tasten(self, *tasten):
        """Presses keys one after the other, with a pause in which a menu or a box can open."""
        for taste in tasten:
            self.lauf.xdotool("key", "--clearmodifiers", taste)
            time.sleep(0.3)

    def assertProbe(self, code, wann):
        farbe = hex_farbe(code)
        self.lauf.zeiger_weg()
        gesehen = lies_bis(lambda: self.lauf.farben_in("Farbprobe", 3), lambda f: f == {farbe}, 5)
        self.assertEqual(gesehen, {farbe}, f"die Farbprobe {wann}")

    def kontextmenue(self):
        self.lauf.klicke("Farbprobe", knopf=3)
        time.sleep(0.4)

    def test_kopieren_als_oklch(self):
        self.lauf.tippe_in("Text5", "336699")
        self.assertProbe("336699", "nach der Eingabe")
        self.kontextmenue()
        # "Kopieren als" is the first entry; its list opens with the first notation chosen, OKLCH is the 11th.
        self.tasten("Down", "Right", *(["Down"] * 10), "Return")
        text = lies_bis(self.lauf.zwischenablage, lambda t: t.startswith("oklch("), 5)
        self.assertEqual(text, "oklch(0.4993 0.0987 250.43)")

    def test_farbe_aus_text(self):
        self.kontextmenue()
        self.tasten("Down", "Down", "Return", "ctrl+a")
        self.lauf.xdotool("type", "--delay", "20", "oklch(0.628 0.2577 29.23)")
        self.tasten("Return")
        self.assertProbe("FF0000", "nach oklch() aus dem Text")
        self.kontextmenue()
        self.tasten("Down", "Down", "Return", "ctrl+a")
        self.lauf.xdotool("type", "--delay", "20", "RebeccaPurple")
        self.tasten("Return")
        self.assertProbe("663399", "nach dem Namen aus dem Text")


if __name__ == "__main__":
    unittest.main()

"""The average colour of an area, in linear light: a left drag over the picture view, Shift with a drag in the
screen loupe, `Tintora --pick --average N`, and the command line's refusal of a bad N."""

import math
import subprocess
import unittest

from e2e_geruest import BREIT, TintoraFall, WERKZEUG_ZEIT, lies_bis
import test_bildschirmpipette as pipette
from test_bildschirmpipette import TAFEL, hex_code, tafelfarbe


def _licht(v):
    c = v / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


# The program keeps the light of each component as a whole number of 0 to 65535.
LICHT = [round(_licht(v) * 65535) for v in range(256)]


def mittelwert(farben):
    """The average of RGB colours in linear light: each component to light, the mean, back through the sRGB
    curve, rounded once (a half up)."""
    farben = list(farben)
    ergebnis = []
    for k in range(3):
        licht = sum(LICHT[f[k]] for f in farben) / len(farben) / 65535
        c = 12.92 * licht if licht <= 0.0031308 else 1.055 * licht ** (1 / 2.4) - 0.055
        ergebnis.append(min(255, max(0, math.floor(c * 255 + 0.5))))
    return tuple(ergebnis)


class FlaecheInDerAnsicht(TintoraFall):
    def test_ziehen_nimmt_den_mittelwert_der_gezeigten_pixel(self):
        self.lauf.klicke("Pfeil")
        self.assertEqual(self.lauf.breite_bis(lambda b: b == BREIT), BREIT)
        self.ruhige_ansicht("Picture2")
        links, oben, breite, hoehe = self.lauf.orte.rechteck("Picture2")
        # Away from the text sample in the view's top left corner.
        x0, y0 = links + int(breite * 0.55), oben + int(hoehe * 0.6)
        x1, y1 = links + int(breite * 0.9), oben + int(hoehe * 0.9)
        bereich = (x0, y0, x1 + 1, y1 + 1)
        vorher = self.lauf.bildschirm(bereich)
        erwartet = mittelwert(vorher.getdata())
        self.assertNotEqual(len(set(vorher.getdata())), 1, "the area should hold more than one colour")
        self.assertNotEqual(erwartet, vorher.getpixel((x1 - x0, y1 - y0)), "a click would take another colour")

        self.lauf.xdotool("mousemove", str(x0), str(y0), "mousedown", "1")
        self.lauf.xdotool("mousemove", str(x0 + 20), str(y0 + 20))
        self.lauf.xdotool("mousemove", str(x1), str(y1))
        waehrend = lies_bis(lambda: self.lauf.bildschirm(bereich), lambda b: b.tobytes() != vorher.tobytes(), 3)
        self.assertNotEqual(waehrend.tobytes(), vorher.tobytes(), "the rectangle shows while dragging")
        self.lauf.xdotool("mouseup", "1")
        self.lauf.zeiger_weg()
        gesehen = lies_bis(lambda: self.lauf.farben_in("Farbprobe"), lambda f: f == {erwartet}, 3)
        self.assertEqual(gesehen, {erwartet}, "the colour sample shows the area's average")
        nachher = lies_bis(lambda: self.lauf.bildschirm(bereich), lambda b: b.tobytes() == vorher.tobytes(), 3)
        self.assertEqual(nachher.tobytes(), vorher.tobytes(), "the rectangle is gone after the release")


class FlaecheAufDerKommandozeile(pipette.PipetteAufDerKommandozeile):
    # Only the cases of this file; the inherited ones run in test_bildschirmpipette.
    test_klick_bei_massstab_1 = None
    test_jedes_physische_pixel_bei_200_und_150_prozent = None
    test_esc_bricht_ab = None
    test_copy_haelt_die_zwischenablage_bis_ein_anderer_sie_nimmt = None

    def test_average_nimmt_das_quadrat_um_das_pixel(self):
        x, y = TAFEL[0] + 100, TAFEL[1] + 60
        for seite, (dx0, dx1) in ((5, (-2, 2)), (4, (-2, 1))):
            with self.subTest(seite=seite):
                code, aus, fehler = self.picken([("mousemove", str(x), str(y)), ("click", "1")],
                                                argumente=("--pick", "--average", str(seite)))
                farben = [tafelfarbe(x + i, y + j) for i in range(dx0, dx1 + 1) for j in range(dx0, dx1 + 1)]
                self.assertEqual((code, aus), (0, hex_code(mittelwert(farben)) + "\n"), fehler)

    def test_umschalt_ziehen_in_der_lupe(self):
        x0, y0 = TAFEL[0] + 30, TAFEL[1] + 40
        x1, y1 = TAFEL[0] + 90, TAFEL[1] + 70
        code, aus, fehler = self.picken([("mousemove", str(x0), str(y0)), ("keydown", "shift"),
                                         ("mousedown", "1"), ("mousemove", str(x1), str(y1)), ("mouseup", "1"),
                                         ("keyup", "shift")])
        farben = [tafelfarbe(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)]
        self.assertEqual((code, aus), (0, hex_code(mittelwert(farben)) + "\n"), fehler)

    def test_average_null_ist_ein_falscher_aufruf(self):
        prozess = subprocess.run([self.lauf.programm, "--pick", "--average", "0"], env=self.lauf.umgebung,
                                 stdin=subprocess.DEVNULL, capture_output=True, timeout=WERKZEUG_ZEIT)
        self.assertEqual(prozess.returncode, 2)
        self.assertEqual(prozess.stdout, b"")
        self.assertIn("--average braucht eine ganze Zahl von 1 bis 10000, nicht '0'.", prozess.stderr.decode())


if __name__ == "__main__":
    unittest.main()

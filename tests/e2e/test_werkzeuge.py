"""The tools panel: its symbol opens it, the slider with "R" recolours the red channel of the picture in the
picture view, "Abbrechen" closes it."""

import math
import struct
import time
import unittest

from e2e_geruest import BREIT, TintoraFall, lies_bis

# The tool labels' back colours (R, G, B, S, W) as the screen shows them.
LABELFARBEN = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (0, 0, 0), (255, 255, 255)]


def einfach(wert):
    """A number rounded to single precision."""
    return struct.unpack("f", struct.pack("f", wert))[0]


def tabelle(q):
    """The brightness table of slider value q, computed here on its own: e^(q/50)/5 in single precision,
    i times that factor in single precision, at most 255, rounded half to even."""
    faktor = einfach(math.exp(min(q, 200) / 50) / 5)
    return [round(min(einfach(i * faktor), 255.0)) for i in range(256)]


class Werkzeuge(TintoraFall):
    def labelfarben(self):
        bild = self.lauf.bildschirm()
        farben = []
        for n in range(len(LABELFARBEN)):
            # The caption stands at the left: the right end shows the back colour.
            links, oben, breite, hoehe = self.lauf.orte.rechteck(f"Label10({n})")
            farben.append(bild.getpixel((links + breite - 5, oben + hoehe // 2))[:3])
        return farben

    def oeffnen(self):
        # Over the idle symbol its active twin comes up; a click on that opens the panel.
        self.lauf.zeige_auf("ImageW")
        time.sleep(0.2)
        self.lauf.klicke("ImageWB")
        self.lauf.zeiger_weg()
        farben = lies_bis(self.labelfarben, lambda f: f == LABELFARBEN, 5)
        self.assertEqual(farben, LABELFARBEN, "die Werkzeugleiste ist nicht zu sehen")

    def labelzeile(self):
        """The screen picture of the band where the tool labels lie when the panel is open."""
        links, oben, _, hoehe = self.lauf.orte.rechteck("Label10(0)")
        rechts = sum(self.lauf.orte.rechteck("Label10(7)")[0:3:2])
        return self.lauf.bildschirm((links, oben, rechts, oben + hoehe))

    def test_das_werkzeugsymbol_oeffnet_und_abbrechen_schliesst(self):
        self.ruhige_ansicht("FrameW")
        vorher = self.labelzeile()
        self.assertNotEqual(self.labelfarben(), LABELFARBEN)
        self.oeffnen()
        self.lauf.klicke("CommandW(3)")
        self.lauf.zeiger_weg()
        # The colour editor is seen again where the tool labels were.
        nachher = lies_bis(self.labelzeile, lambda b: b.tobytes() == vorher.tobytes(), 5)
        self.assertEqual(nachher.tobytes(), vorher.tobytes(), "nach Abbrechen ist der Farbeditor nicht wieder zu sehen")
        self.assertNotEqual(self.labelfarben(), LABELFARBEN)

    def test_loslassen_des_reglers_mit_r_faerbt_das_bild_der_ansicht_um(self):
        self.lauf.klicke("Pfeil")
        self.assertEqual(self.lauf.breite_bis(lambda b: b == BREIT), BREIT)
        self.ruhige_ansicht("Picture2")
        self.oeffnen()
        # Opening runs "Original": the view shows the picture in its own size.
        vorher = self.ruhige_ansicht("Picture2")

        self.lauf.klicke("CommandW(0)")
        # A drag of the slider's thumb from its start to about a third of the way; the release applies "R".
        links, oben, breite, hoehe = self.lauf.orte.rechteck("SliderW")
        y = oben + hoehe // 2
        self.lauf.xdotool("mousemove", str(links + 6), str(y), "mousedown", "1")
        for x in range(links + 10, links + breite // 3, 10):
            self.lauf.xdotool("mousemove", str(x), str(y))
        self.lauf.xdotool("mouseup", "1")
        self.lauf.zeiger_weg()
        nachher = lies_bis(lambda: self.ruhige_ansicht("Picture2"), lambda b: b.tobytes() != vorher.tobytes(), 5)
        self.assertNotEqual(nachher.tobytes(), vorher.tobytes(), "das Bild der Ansicht hat sich nicht geändert")

        # Every pixel of the lower half (away from the text sample) keeps green and blue, and its red went
        # through one and the same table.
        punkte = [(x, y) for x in range(5, vorher.width - 5, 7) for y in range(vorher.height // 2, vorher.height - 5, 7)]
        paare = [(vorher.getpixel(p)[:3], nachher.getpixel(p)[:3]) for p in punkte]
        for (r, g, b), (r2, g2, b2) in paare:
            self.assertEqual((g2, b2), (g, b))
        passend = [q for q in range(256) if all(tabelle(q)[alt[0]] == neu[0] for alt, neu in paare)]
        self.assertTrue(passend, "kein Reglerwert erklärt das neue Rot")
        self.assertTrue(any(alt[0] != neu[0] for alt, neu in paare), "das Rot blieb überall gleich")


if __name__ == "__main__":
    unittest.main()

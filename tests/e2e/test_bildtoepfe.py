"""Picture pots and the pipette: a pot's click shows its picture large, a click in the view takes a colour."""

import os
import unittest

from PIL import Image

from e2e_geruest import BREIT, TintoraFall, lies_bis

# A picture of four plain quarters, so that a place on the screen tells which part of the picture is there.
VIERTEL = {
    "links_oben": (200, 30, 40),
    "rechts_oben": (30, 160, 60),
    "links_unten": (20, 50, 210),
    "rechts_unten": (240, 220, 20),
}


def viertelbild(pfad, breite=200, hoehe=160):
    bild = Image.new("RGB", (breite, hoehe))
    for x in range(breite):
        for y in range(hoehe):
            teil = ("links" if x < breite // 2 else "rechts") + "_" + ("oben" if y < hoehe // 2 else "unten")
            bild.putpixel((x, y), VIERTEL[teil])
    bild.save(pfad)


class Bildtoepfe(TintoraFall):
    def ausfahren(self):
        self.lauf.klicke("Pfeil")
        self.assertEqual(self.lauf.breite_bis(lambda b: b == BREIT), BREIT)
        # At the end of the slide the picture is stretched over the view once more: wait until it stands.
        self.ruhige_ansicht("Picture2")

    def test_klick_auf_einen_bildtopf_zeigt_ihn_gross(self):
        # Pot 3 gets a picture file of one's own through the settings file, as the program stores a choice.
        pfad = os.path.join(self.lauf.ordner, "eigene Bilder", "Viertel Ü.png")
        os.makedirs(os.path.dirname(pfad))
        viertelbild(pfad)
        os.makedirs(os.path.dirname(self.lauf.einstellungsdatei), exist_ok=True)
        with open(self.lauf.einstellungsdatei, "w", encoding="utf-8") as f:
            f.write(f"[Optionen]\nBild3={pfad}\n")
        self.neu_starten()
        self.ausfahren()
        self.lauf.zeiger_weg()
        # The pot shows its picture from the top left corner: the upper left quarter.
        self.assertNurFarbe("Bild(3)", VIERTEL["links_oben"], rand=3)

        self.lauf.klicke("Bild(3)")
        self.lauf.zeiger_weg()
        links, oben, breite, hoehe = self.lauf.orte.rechteck("Picture2")
        mitte_rechts_unten = (links + int(breite * 0.75), oben + int(hoehe * 0.75))
        lies_bis(lambda: self.lauf.bildschirm().getpixel(mitte_rechts_unten), lambda f: f == VIERTEL["rechts_unten"], 3)
        bild = self.lauf.bildschirm()
        # Stretched over the whole view: each quarter of the view shows its quarter of the picture.
        for teil, (fx, fy) in {"links_oben": (0.15, 0.4), "rechts_oben": (0.75, 0.25),
                               "links_unten": (0.25, 0.75), "rechts_unten": (0.75, 0.75)}.items():
            punkt = (links + int(breite * fx), oben + int(hoehe * fy))
            self.assertEqual(bild.getpixel(punkt), VIERTEL[teil], f"{teil} bei {punkt}")

    def test_linksklick_in_die_ansicht_macht_die_farbe_des_punkts_aktuell(self):
        self.ausfahren()
        links, oben, breite, hoehe = self.lauf.orte.rechteck("Picture2")
        # Away from the text sample in the view's top left corner.
        for fx, fy in ((0.8, 0.85), (0.3, 0.7), (0.6, 0.95)):
            punkt = (links + int(breite * fx), oben + int(hoehe * fy))
            self.lauf.zeiger_weg()
            farbe = self.lauf.bildschirm().getpixel(punkt)
            self.lauf.klicke_bei(*punkt)
            self.lauf.zeiger_weg()
            gesehen = lies_bis(lambda: self.lauf.farben_in("Farbprobe"), lambda f: f == {farbe}, 3)
            self.assertEqual(gesehen, {farbe}, f"die Farbprobe nach dem Klick bei {punkt}")


if __name__ == "__main__":
    unittest.main()

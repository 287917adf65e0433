"""The screen-wide pipette: "&Extras" > "Farbe vom Bildschirm aufnehmen" in the window and `Tintora --pick` on
the command line, picking from a window of known colours through the program's own loupe (the cases' X server
has no desktop portal), at scale 1 and at QT_SCALE_FACTOR=2, with the arrow keys and with Esc."""

import os
import select
import subprocess
import time
import unittest

from e2e_geruest import (E2eFehler, TintoraFall, WERKZEUG_ZEIT, _mit_dem_test_enden, lies_bis, prozess_beenden,
                         warte_bis)

# The colour chart (tests/e2e/farbtafel.cpp) stands with its top left here; its pixel (x, y) has the colour
# (x, y, 128).
TAFEL = (600, 150)
LUPENTITEL = "^Farbe vom Bildschirm aufnehmen$"


def tafelfarbe(x, y):
    """The colour of the screen pixel x, y on the chart."""
    return (x - TAFEL[0], y - TAFEL[1], 128)


def hex_code(farbe):
    return "".join(f"{k:02X}" for k in farbe)


def farbtafelpfad():
    pfad = os.environ.get("TINTORA_FARBTAFEL")
    if not pfad:
        pfad = os.path.join(os.path.dirname(__file__), "..", "..", "build", "release", "tests", "tintora_farbtafel")
    return os.path.abspath(pfad)


class Tafel:
    """Shows the colour chart on the case's display and waits until it is drawn."""

    @staticmethod
    def zeigen(lauf):
        umgebung = dict(lauf.umgebung)
        umgebung.pop("QT_SCALE_FACTOR", None)
        prozess = subprocess.Popen([farbtafelpfad(), str(TAFEL[0]), str(TAFEL[1])], env=umgebung,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=_mit_dem_test_enden)
        lauf.hilfsprozesse.append(prozess)
        probe = (TAFEL[0] + 37, TAFEL[1] + 91)
        warte_bis(lambda: lauf.bildschirm().getpixel(probe) == tafelfarbe(*probe), WERKZEUG_ZEIT,
                  "die Farbtafel ist gezeichnet")


def lupe_sichtbar(lauf):
    try:
        return bool(lauf.xdotool("search", "--onlyvisible", "--name", LUPENTITEL).split())
    except E2eFehler:
        return False  # xdotool search ends with 1 when nothing is found


def warte_auf_lupe(lauf):
    warte_bis(lambda: lupe_sichtbar(lauf), WERKZEUG_ZEIT, "die Bildschirmlupe erscheint")


class PipetteImFenster(TintoraFall):
    def setUp(self):
        super().setUp()
        Tafel.zeigen(self.lauf)

    def aufnehmen(self, *schritte):
        """Ctrl+Shift+P in the window, then the given xdotool steps over the loupe."""
        self.lauf.xdotool("windowfocus", "--sync", self.lauf.fenster_id)
        self.lauf.xdotool("key", "--clearmodifiers", "ctrl+shift+p")
        warte_auf_lupe(self.lauf)
        for schritt in schritte:
            self.lauf.xdotool(*schritt)
        warte_bis(lambda: not lupe_sichtbar(self.lauf), WERKZEUG_ZEIT, "die Lupe schließt sich")
        self.lauf.zeiger_weg()

    def probe(self, farbe):
        farben = lies_bis(lambda: self.lauf.farben_in("Farbprobe"), lambda f: f == {farbe}, 5)
        self.assertEqual(farben, {farbe}, "die Farbprobe zeigt nicht die aufgenommene Farbe")

    def test_klick_nimmt_die_farbe_unter_dem_zeiger(self):
        x, y = TAFEL[0] + 100, TAFEL[1] + 60
        self.aufnehmen(("mousemove", str(x), str(y)), ("click", "1"))
        self.probe(tafelfarbe(x, y))

    def test_pfeiltasten_und_eingabe(self):
        x, y = TAFEL[0] + 100, TAFEL[1] + 60
        self.aufnehmen(("mousemove", str(x), str(y)), ("key", "Right", "Right", "Right", "shift+Down", "Up"),
                       ("key", "Return"))
        self.probe(tafelfarbe(x + 3, y + 9))

    def test_esc_aendert_nichts(self):
        x, y = TAFEL[0] + 20, TAFEL[1] + 30
        self.aufnehmen(("mousemove", str(x), str(y)), ("click", "1"))
        self.probe(tafelfarbe(x, y))
        self.aufnehmen(("mousemove", str(x + 50), str(y + 50)), ("key", "Escape"))
        self.probe(tafelfarbe(x, y))


class PipetteAufDerKommandozeile(TintoraFall):
    MIT_FENSTER = False

    def setUp(self):
        super().setUp()
        Tafel.zeigen(self.lauf)

    def starte(self, *argumente, massstab=None):
        umgebung = dict(self.lauf.umgebung)
        if massstab is not None:
            umgebung["QT_SCALE_FACTOR"] = str(massstab)
        prozess = subprocess.Popen([self.lauf.programm, *argumente], env=umgebung, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   preexec_fn=_mit_dem_test_enden)
        self.addCleanup(prozess_beenden, prozess)
        return prozess

    def picken(self, schritte, massstab=None, argumente=("--pick",)):
        prozess = self.starte(*argumente, massstab=massstab)
        warte_auf_lupe(self.lauf)
        for schritt in schritte:
            self.lauf.xdotool(*schritt)
        aus, fehler = prozess.communicate(timeout=WERKZEUG_ZEIT)
        return prozess.returncode, aus.decode(), fehler.decode()

    def test_klick_bei_massstab_1(self):
        x, y = TAFEL[0] + 100, TAFEL[1] + 60
        code, aus, fehler = self.picken([("mousemove", str(x), str(y)), ("click", "1")])
        self.assertEqual((code, aus), (0, hex_code(tafelfarbe(x, y)) + "\n"), fehler)

    def test_jedes_physische_pixel_bei_200_und_150_prozent(self):
        # At 200 % a logical pixel covers four physical ones, at 150 % two and a quarter; every physical pixel
        # must be reachable, with the pointer and with the arrow keys.
        x, y = TAFEL[0] + 101, TAFEL[1] + 63
        for massstab in (2, 1.5):
            with self.subTest(massstab=massstab):
                code, aus, fehler = self.picken([("mousemove", str(x), str(y)), ("click", "1")], massstab=massstab)
                self.assertEqual((code, aus), (0, hex_code(tafelfarbe(x, y)) + "\n"), fehler)
                code, aus, fehler = self.picken(
                    [("mousemove", str(x), str(y)), ("key", "Right", "shift+Down", "Return")], massstab=massstab)
                self.assertEqual((code, aus), (0, hex_code(tafelfarbe(x + 1, y + 10)) + "\n"), fehler)

    def test_esc_bricht_ab(self):
        code, aus, _ = self.picken([("mousemove", "700", "200"), ("key", "Escape")])
        self.assertEqual((code, aus), (1, ""))

    def test_copy_haelt_die_zwischenablage_bis_ein_anderer_sie_nimmt(self):
        x, y = TAFEL[0] + 10, TAFEL[1] + 200
        prozess = self.starte("--pick", "--copy", "--format", "rgb")
        warte_auf_lupe(self.lauf)
        self.lauf.xdotool("mousemove", str(x), str(y), "click", "1")
        erwartet = "RGB({}, {}, {})".format(*tafelfarbe(x, y))
        bereit, _, _ = select.select([prozess.stdout], [], [], WERKZEUG_ZEIT)
        self.assertTrue(bereit, "nichts ausgegeben")
        self.assertEqual(prozess.stdout.readline().decode(), erwartet + "\n")
        self.assertEqual(lies_bis(self.lauf.zwischenablage, lambda t: t == erwartet, 5), erwartet)
        time.sleep(0.5)
        self.assertIsNone(prozess.poll(), "das Programm endete, bevor ein anderes die Zwischenablage nahm")
        self.lauf.zwischenablage_setzen("anders")
        self.assertEqual(prozess.wait(timeout=WERKZEUG_ZEIT), 0)


if __name__ == "__main__":
    unittest.main()

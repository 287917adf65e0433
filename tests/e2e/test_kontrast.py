"""The contrast check: "&Extras" > "Kontrast prüfen..." opened by clicks in the real menu, the window's sample
showing the current colour on the background, and the ratio and verdicts following a background colour typed
in CSS notation, read from the screen."""

import time
import unittest

from e2e_geruest import E2eFehler, TintoraFall, WERKZEUG_ZEIT, lies_bis, warte_bis

FENSTERTITEL = "^Kontrast prüfen$"

# The verdicts' back colours (src/colour/kontrastfenster.h): passed, failed.
BESTANDEN = (0x1B, 0x5E, 0x20)
NICHT = (0xB7, 0x1C, 0x1C)
G, R = "bestanden", "nicht bestanden"

TEXTFARBE = (118, 118, 118)  # #767676: 4.54 on white, 4.62 on black, 3.83 on the cream below
CREME = (250, 236, 180)
CREME_CSS = "rgb(250 236 180)"

# The verdicts in the window's order: AA and AAA for normal text, AA and AAA for large text, 3 : 1 for other
# elements.
AUF_WEISS = [G, R, G, G, G]
AUF_SCHWARZ = [G, R, G, G, G]
AUF_CREME = [R, R, G, R, G]
AUF_GRAU = [R, R, R, R, R]


def laeufe(werte, luecke):
    """The runs of true values in a list, joined across gaps up to `luecke`: [(first, last)]."""
    ergebnis = []
    for i, an in enumerate(werte):
        if not an:
            continue
        if ergebnis and i - ergebnis[-1][1] <= luecke:
            ergebnis[-1][1] = i
        else:
            ergebnis.append([i, i])
    return [tuple(lauf) for lauf in ergebnis]


def dunkel(farbe):
    return sum(farbe) < 300


def flaechen(bild, farbe, mindestens=400):
    """The connected areas of exactly `farbe` with at least `mindestens` pixels, as (left, top, right, bottom)."""
    breite, hoehe = bild.size
    pixel = bild.load()
    gesehen = set()
    ergebnis = []
    for y in range(hoehe):
        for x in range(breite):
            if (x, y) in gesehen or pixel[x, y] != farbe:
                continue
            stapel = [(x, y)]
            gesehen.add((x, y))
            punkte = 0
            links, oben, rechts, unten = x, y, x, y
            while stapel:
                px, py = stapel.pop()
                punkte += 1
                links, oben, rechts, unten = min(links, px), min(oben, py), max(rechts, px), max(unten, py)
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < breite and 0 <= ny < hoehe and (nx, ny) not in gesehen and pixel[nx, ny] == farbe:
                        gesehen.add((nx, ny))
                        stapel.append((nx, ny))
            if punkte >= mindestens:
                ergebnis.append((links, oben, rechts, unten))
    return ergebnis


class Kontrast(TintoraFall):
    # --- the menu, by clicks --------------------------------------------------------------------------------

    def fenster_von(self, muster):
        """The ids of the program's visible windows whose name matches, except the main window."""
        try:
            ids = self.lauf.xdotool("search", "--onlyvisible", "--pid", str(self.lauf.prozess.pid), "--name",
                                    muster).split()
        except E2eFehler:
            return []  # xdotool search ends with 1 when nothing is found
        return [i for i in ids if i != self.lauf.fenster_id]

    def geometrie(self, fenster):
        werte = dict(zeile.split("=", 1) for zeile in self.lauf.xdotool("getwindowgeometry", "--shell",
                                                                       fenster).splitlines())
        return int(werte["X"]), int(werte["Y"]), int(werte["WIDTH"]), int(werte["HEIGHT"])

    def offenes_menue(self):
        """The pop-up of an open menu: a window of the program smaller than the screen."""
        for fenster in self.fenster_von(""):
            _, _, breite, hoehe = self.geometrie(fenster)
            if breite < 1000 and hoehe < 800:
                return fenster
        return None

    def kontrast_pruefen_klicken(self):
        """Clicks "&Extras", the third title of the menu bar, then the second entry of its menu. The titles
        and entries are found on the screen as runs of dark text."""
        x, y, breite, _ = self.lauf.fenstergeometrie()
        hoehe = self.lauf.orte.menue
        leiste = self.lauf.bildschirm((x, y, x + breite, y + hoehe))
        spalten = [any(dunkel(leiste.getpixel((i, j))) for j in range(hoehe)) for i in range(breite)]
        titel = laeufe(spalten, 6)
        self.assertGreaterEqual(len(titel), 4, f"die Titel der Menüleiste: {titel}")
        links, rechts = titel[2]
        self.lauf.klicke_bei(x + (links + rechts) // 2, y + hoehe // 2)

        menue = warte_bis(self.offenes_menue, WERKZEUG_ZEIT, "das Menü „Extras“ öffnet sich")
        time.sleep(0.3)  # drawn
        mx, my, mbreite, mhoehe = self.geometrie(menue)
        bild = self.lauf.bildschirm((mx, my, mx + mbreite, my + mhoehe))
        zeilen = [any(dunkel(bild.getpixel((i, j))) for i in range(mbreite)) for j in range(mhoehe)]
        eintraege = laeufe(zeilen, 3)
        self.assertGreaterEqual(len(eintraege), 2, f"die Einträge des Menüs: {eintraege}")
        oben, unten = eintraege[1]
        self.lauf.klicke_bei(mx + 40, my + (oben + unten) // 2)

    # --- the contrast window ------------------------------------------------------------------------------

    def kontrastfenster(self):
        ids = self.fenster_von(FENSTERTITEL)
        return ids[0] if ids else None

    def bild(self):
        x, y, breite, hoehe = self.geometrie(self.dialog)
        return self.lauf.bildschirm((x, y, x + breite, y + hoehe))

    @staticmethod
    def urteile(bild):
        """The verdicts as the window shows them: its areas of the two back colours, row by row."""
        felder = [(oben, links, G) for links, oben, _, _ in flaechen(bild, BESTANDEN)]
        felder += [(oben, links, R) for links, oben, _, _ in flaechen(bild, NICHT)]
        felder.sort(key=lambda f: (f[0] // 5, f[1]))
        return [urteil for _, _, urteil in felder]

    @staticmethod
    def urteile_oben(bild):
        return min(oben for farbe in (BESTANDEN, NICHT) for _, oben, _, _ in flaechen(bild, farbe))

    def urteile_bis(self, erwartet):
        return lies_bis(lambda: self.urteile(self.bild()), lambda u: u == erwartet, 5)

    def eingeben(self, text):
        """Selects the field for the own colour and types `text` over its content."""
        self.lauf.xdotool("key", "--clearmodifiers", "ctrl+a")
        self.lauf.xdotool("type", "--delay", "20", text)

    def beispiel(self, bild, hintergrund):
        """The sample: the area of the background colour, and how many of its pixels have the text colour."""
        bereiche = flaechen(bild, hintergrund, mindestens=2000)
        self.assertEqual(len(bereiche), 1, f"genau eine Fläche in {hintergrund}: {bereiche}")
        links, oben, rechts, unten = bereiche[0]
        text = sum(1 for p in bild.crop((links, oben, rechts + 1, unten + 1)).getdata() if p == TEXTFARBE)
        return bereiche[0], text

    def verhaeltnis_bild(self, bild, beispiel):
        """The band between the sample and the verdicts, where the ratio stands."""
        _, _, _, unten = beispiel
        return bild.crop((0, unten + 1, bild.size[0], self.urteile_oben(bild) - 1)).tobytes()

    def test_kontrast_der_aktuellen_farbe_zu_einem_getippten_hintergrund(self):
        self.lauf.tippe_in("Text8", str(TEXTFARBE[0] + 256 * TEXTFARBE[1] + 65536 * TEXTFARBE[2]))
        self.kontrast_pruefen_klicken()
        self.dialog = warte_bis(self.kontrastfenster, WERKZEUG_ZEIT, "das Fenster „Kontrast prüfen“ erscheint")
        self.lauf.zeiger_weg()
        self.assertEqual(self.urteile_bis(AUF_WEISS), AUF_WEISS, "#767676 auf Weiß: 4,54 : 1")

        # Alt+E leads to the field for the own colour; typing there chooses it as the background.
        self.lauf.xdotool("windowfocus", "--sync", self.dialog)
        self.lauf.xdotool("key", "--clearmodifiers", "alt+e")
        self.eingeben(CREME_CSS)
        self.assertEqual(self.urteile_bis(AUF_CREME), AUF_CREME, "#767676 auf Creme: 3,83 : 1")
        bild = self.bild()
        (links, oben, rechts, unten), text = self.beispiel(bild, CREME)
        self.assertGreater(rechts - links, 250, "das Beispiel ist breit genug für seinen Text")
        self.assertGreater(unten - oben, 40, "das Beispiel hat zwei Zeilen")
        self.assertGreater(text, 100, "der Beispieltext steht in der Textfarbe auf dem Hintergrund")
        auf_creme = self.verhaeltnis_bild(bild, (links, oben, rechts, unten))

        # Black gives the same verdicts as white but another ratio.
        self.eingeben("black")
        self.assertEqual(self.urteile_bis(AUF_SCHWARZ), AUF_SCHWARZ, "#767676 auf Schwarz: 4,62 : 1")
        self.assertNotEqual(self.verhaeltnis_bild(self.bild(), (links, oben, rechts, unten)), auf_creme,
                            "das Verhältnis ändert sich mit dem Hintergrund")
        self.eingeben("#7A7A7A")
        self.assertEqual(self.urteile_bis(AUF_GRAU), AUF_GRAU, "fast dieselbe Farbe: 1,06 : 1")

        # Back to the cream: the same ratio is shown again, in the same place.
        self.eingeben(CREME_CSS)
        self.assertEqual(self.urteile_bis(AUF_CREME), AUF_CREME)
        bild = self.bild()
        self.assertEqual(self.beispiel(bild, CREME)[0], (links, oben, rechts, unten))
        self.assertEqual(self.verhaeltnis_bild(bild, (links, oben, rechts, unten)), auf_creme)

        # Text that is no colour keeps the last one: the sample and the ratio stay.
        self.eingeben("keine Farbe")
        time.sleep(0.5)
        bild = self.bild()
        self.assertEqual(self.urteile(bild), AUF_CREME)
        self.assertEqual(self.beispiel(bild, CREME)[0], (links, oben, rechts, unten))
        self.assertEqual(self.verhaeltnis_bild(bild, (links, oben, rechts, unten)), auf_creme)

        # Esc closes the window; the program runs on.
        self.lauf.xdotool("key", "--clearmodifiers", "Escape")
        warte_bis(lambda: self.kontrastfenster() is None, WERKZEUG_ZEIT, "das Fenster schließt sich")
        self.assertIsNone(self.lauf.prozess.poll())


if __name__ == "__main__":
    unittest.main()

"""Deleting the settings: "Einstellungen löschen..." chosen in the real menu and confirmed empties the settings
file and leaves the memo-colour file as it was."""

import os
import unittest

from e2e_geruest import E2eFehler, TintoraFall, lies_bis, warte_bis

MERKDATEI = b"Tintora Merkfarben\r\n30,144,255,RGB-Farbe\r\n255\r\n"


class Einstellungen(TintoraFall):
    def meldungsfenster(self):
        """The id of the message box titled "Tintora" (the main window's title is longer), or None."""
        try:
            ids = self.lauf.xdotool("search", "--onlyvisible", "--pid", str(self.lauf.prozess.pid),
                                    "--name", "Tintora").split()
        except E2eFehler:
            return None  # nothing found: xdotool search ends with 1
        for fenster in ids:
            if fenster == self.lauf.fenster_id:
                continue
            if self.lauf.xdotool("getwindowname", fenster).strip() == "Tintora":
                return fenster
        return None

    def einstellungen_loeschen_waehlen(self):
        # The first menu's title sits at the left end of the menu bar. "Einstellungen löschen..." is the third
        # entry from the end of that menu ("Schaltertöne" and "&Beenden" follow it); Up in a menu that opened
        # without a chosen entry starts at the end.
        links, oben, _, _ = self.lauf.fenstergeometrie()
        self.lauf.klicke_bei(links + 20, oben + 8)
        warte_bis(lambda: len(self.lauf.xdotool("search", "--onlyvisible", "--pid", str(self.lauf.prozess.pid),
                                                "--name", "").split()) > 1, 10, "das Menü ist offen")
        for _ in range(3):
            self.lauf.xdotool("key", "Up")
        self.lauf.xdotool("key", "Return")
        box = warte_bis(self.meldungsfenster, 10, "die Frage erscheint")
        # Keys go to the box once it has taken the focus itself (there is no window manager to give it).
        warte_bis(lambda: self.lauf.xdotool("getwindowfocus", "-f").strip() == box, 10,
                  "die Frage hat den Fokus")

    def test_loeschen_leert_die_einstellungen_und_laesst_die_merkdatei(self):
        merkdatei = os.path.join(os.path.dirname(self.lauf.programm), "Farben.txt")
        with open(merkdatei, "wb") as f:
            f.write(MERKDATEI)
        # Settings a user leaves behind: fewer pots, no sounds.
        os.makedirs(os.path.dirname(self.lauf.einstellungsdatei), exist_ok=True)
        with open(self.lauf.einstellungsdatei, "w", encoding="utf-8") as f:
            f.write("[Optionen]\nAnzahlFarben=4\nSchaltertöne=0\nNameMerkspeicher2=Herbst\n")
        self.neu_starten()
        self.assertIn("AnzahlFarben=4", self.lauf.einstellungen())

        # Cancel, the default button, keeps everything.
        self.einstellungen_loeschen_waehlen()
        self.lauf.xdotool("key", "Return")
        warte_bis(lambda: self.meldungsfenster() is None, 10, "die Frage schließt sich")
        self.assertIn("AnzahlFarben=4", self.lauf.einstellungen())

        # OK: Tab moves from "Abbrechen" to "OK".
        self.einstellungen_loeschen_waehlen()
        self.lauf.xdotool("key", "Tab", "Return")
        text = lies_bis(self.lauf.einstellungen, lambda t: "=" not in t, 10)
        self.assertNotIn("=", text, "kein Schlüssel bleibt")
        with open(merkdatei, "rb") as f:
            self.assertEqual(f.read(), MERKDATEI)
        self.assertIsNone(self.lauf.prozess.poll(), "das Programm läuft weiter")

        # The next start begins from the defaults: ten pots again.
        self.neu_starten()
        self.assertNotIn("AnzahlFarben", self.lauf.einstellungen())


if __name__ == "__main__":
    unittest.main()

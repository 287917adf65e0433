"""F1 shows the info box over the real program; closing it leaves the program running."""

import unittest

from e2e_geruest import FENSTER_ZEIT, FENSTERTITEL, E2eFehler, TintoraFall, lies_bis, warte_bis


class Info(TintoraFall):
    def info_fenster(self):
        """The ids of the visible windows titled "Info" (empty when there is none)."""
        try:
            return self.lauf.xdotool("search", "--onlyvisible", "--name", "^Info$").split()
        except E2eFehler:
            return []  # xdotool search ends with 1 when it finds nothing

    def test_f1_zeigt_die_info_und_ok_schliesst_sie(self):
        self.assertEqual(self.info_fenster(), [])
        self.lauf.xdotool("key", "F1")
        box = warte_bis(self.info_fenster, FENSTER_ZEIT, "das Fenster \"Info\" erscheint")
        self.assertEqual(len(box), 1, f"mehr als ein Fenster \"Info\": {box}")

        # Enter presses the box's only button, OK.
        self.lauf.xdotool("windowfocus", "--sync", box[0])
        self.lauf.xdotool("key", "Return")
        offen = lies_bis(self.info_fenster, lambda ids: not ids, 10)
        self.assertEqual(offen, [], "das Fenster \"Info\" blieb offen")

        self.assertIsNone(self.lauf.prozess.poll(), "Tintora endete mit der Info:\n" + self.lauf.programm_log())
        hauptfenster = self.lauf.xdotool("search", "--onlyvisible", "--pid", str(self.lauf.prozess.pid), "--name",
                                         FENSTERTITEL).split()
        self.assertEqual(hauptfenster, [self.lauf.fenster_id], "das Hauptfenster ist nicht mehr da")
        self.assertEqual(self.lauf.beenden_mit_symbol(), 0, "Tintora endete nicht sauber")


if __name__ == "__main__":
    unittest.main()

"""A long run: thousands of mixed random user actions on the real program (typing good and bad input, pasting,
clicks on every control, slider drags, pot drops, remembering colours, the memo palette, palette imports, keys).
The program must stay alive and end cleanly; afterwards the settings and the memo file must hold what the run
stored, whole, and a second start must come up with it.

The seed is printed; TINTORA_DAUERLAUF_SAAT replays a run, TINTORA_DAUERLAUF_SCHRITTE sets the number of steps.
Under the sanitizers the program's log must hold no AddressSanitizer, LeakSanitizer or UBSan report."""

import os
import random
import re
import struct
import subprocess
import sys
import time
import unittest

from e2e_geruest import BREIT, WERKZEUG_ZEIT, E2eFehler, TintoraFall, lies_bis, warte_bis
from dauerlauf_pruefung import (einstellungen_lesen, einstellungen_pruefen, merkzeilen,
                                sanitizer_berichte)

SCHRITTE = int(os.environ.get("TINTORA_DAUERLAUF_SCHRITTE") or 3000)
SAAT = int(os.environ.get("TINTORA_DAUERLAUF_SAAT") or random.SystemRandom().randrange(1 << 32))
# Every how many steps the program must still run (it is also checked after each step that could end it).
PRUEFEN_ALLE = 10

TEXTFELDER = ["Text8", "Text5", "Text1", "Text2", "Text3", "Text4", "Text7", "Text6"]
GUTE_EINGABEN = ["1E90FF", "#C71585", "ff8000", "000000", "FFFFFF", "123", "0", "255", "16777215", "1164519",
                 "rebeccapurple", "rgb(10, 20, 30)", "hsl(120, 50%, 50%)", "#abc", "7"]
SCHLECHTE_EINGABEN = ["abc", "xyz!", "99999999999999999999999999", "-5", "1e309", "   ", "GGGGGG", "#12",
                      "1,5", "0x1F", "NaN", "-", "(", "%%%", "256", "-2147483649", "1e-400", "Grün"]
# Controls a click goes to, found by name as the fixture places them. The exit symbol is not among them: the
# run ends the program only at its end.
KLICKZIELE = (["Text8", "Text5", "Farbprobe", "Image6", "OK", "OKB", "Label1", "Pfeil", "PfeilB", "Label7",
               "W2", "LabelMerken", "ImageW", "ImageWB", "Label6", "Image5", "Label3", "OK1", "OK1B", "Label2",
               "Text4", "Text7", "Label5", "Text6", "Slider1", "Slider2", "Slider3", "Slider4", "Text1",
               "Text2", "Text3", "Picture2", "Picture3", "Frame6Farbe", "FarbeW", "SliderW", "PictureW"]
              + [f"F1({n})" for n in range(10)] + [f"Topf({n})" for n in range(10)]
              + [f"Topfschalter({n})" for n in range(10)] + [f"Bild({n})" for n in range(10)]
              + [f"Command1({n})" for n in range(4)] + [f"CommandW({n})" for n in range(4)]
              + [f"Label10({n})" for n in range(8)])
REGLER = ["Slider1", "Slider2", "Slider3", "Slider4", "SliderW"]
ZWISCHENABLAGE = ["1E90FF", "#2E8B57", "16711680", "rgb(1,2,3)", "kein Farbtext", "", "9" * 40,
                  "Zeile eins\nZeile zwei", "\t#FFFFFF  "]
# A colour line the program appends when a colour is remembered: the three component fields' texts.
MERKZEILE = re.compile(rb"^[^,\r\n]*,[^,\r\n]*,[^,\r\n]*,RGB-Farbe$")


def cp1252_oder_utf8(text):
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError:
        return text.encode("utf-8")


def ase_datei(farben):
    """An Adobe swatch exchange file (version 1.0) with RGB colour blocks (components 0..255 as k/255)."""
    bloecke = b""
    for (r, g, b), name in farben:
        einheiten = name.encode("utf-16-be") + b"\0\0"
        inhalt = struct.pack(">H", len(einheiten) // 2) + einheiten + b"RGB "
        inhalt += struct.pack(">fff", r / 255, g / 255, b / 255) + struct.pack(">H", 2)
        bloecke += struct.pack(">HI", 1, len(inhalt)) + inhalt
    return b"ASEF" + struct.pack(">HHI", 1, 0, len(farben)) + bloecke


# Palette files for the import: name, bytes and the memo lines (bytes) the import appends; None: none.
GPL_FARBEN = [((51, 102, 153), "Himmel"), ((255, 128, 0), "Grün-Orange"), ((0, 0, 0), "")]
ASE_FARBEN = [((255, 0, 0), "Rot"), ((0, 51, 204), "Tiefblau")]


def merkzeile_fuer_import(farbe, name):
    return b"%d,%d,%d," % farbe + cp1252_oder_utf8(name.strip(" ") or "RGB-Farbe")


PALETTEN = [
    ("gut.gpl", b"GIMP Palette\nName: Lauf\nColumns: 3\n#\n" + b"".join(
        b"%3d %3d %3d\t%s\n" % (f + (n.encode(),)) for f, n in GPL_FARBEN),
     [merkzeile_fuer_import(f, n) for f, n in GPL_FARBEN]),
    ("gut.ase", ase_datei(ASE_FARBEN), [merkzeile_fuer_import(f, n) for f, n in ASE_FARBEN]),
    ("leer.gpl", b"GIMP Palette\nName: Leer\n", None),
    ("kaputt.gpl", b"GIMP Palette\n12 300 x Falsch\n", None),
    ("kaputt.ase", ase_datei(ASE_FARBEN)[:30], None),
    ("fremd.gpl", b"\x89PNG\r\n\x1a\nkein Text", None),
    ("fehlt.gpl", None, None),
]


class Dauerlauf(TintoraFall):
    # Below the ctest limit of the test (900 s), so a run that is too slow ends with this case's own report.
    FALL_ZEIT = 840

    # --- small helpers ---------------------------------------------------------------------------------

    def merkpfad(self):
        return os.path.join(os.path.dirname(self.lauf.programm), "Farben.txt")

    def merkbytes(self):
        try:
            with open(self.merkpfad(), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return b""

    def taste(self, *tasten):
        self.lauf.xdotool("key", "--clearmodifiers", *tasten)

    def andere_fenster(self):
        """Visible windows of the program other than the main window: dialogs, menus, message boxes."""
        try:
            ids = self.lauf.xdotool("search", "--onlyvisible", "--pid", str(self.lauf.prozess.pid),
                                    "--name", "").split()
        except E2eFehler:
            return []  # nothing found: xdotool search ends with 1
        return [i for i in ids if i != self.lauf.fenster_id]

    def fenstername(self, fenster):
        try:
            return self.lauf.xdotool("getwindowname", fenster).strip()
        except E2eFehler:
            return ""

    def dialoge_schliessen(self, warten=0.05):
        """Closes every dialog, menu and message box that opened, with Escape, so the run never hangs in one.
        When a window is found, the pointer leaves the main window first, so that a tooltip closes."""
        time.sleep(warten)
        for runde in range(8):
            offen = [f for f in self.andere_fenster() if self.fenstername(f)]
            if offen and runde == 0:
                self.lauf.zeiger_weg()
                time.sleep(0.1)
                offen = [f for f in self.andere_fenster() if self.fenstername(f)]
            if not offen:
                return
            self.geschlossen += 1
            for fenster in offen:
                try:
                    self.lauf.xdotool("windowfocus", fenster)
                except E2eFehler:
                    pass  # a popup menu cannot take the focus; it has the keyboard anyway
            self.taste("Escape")
            time.sleep(0.3)
        self.fail(f"Schritt {self.schritt}: ein Fenster lässt sich nicht schließen: "
                  f"{[self.fenstername(f) for f in self.andere_fenster()]}")

    def lebt(self):
        status = self.lauf.prozess.poll()
        if status is not None:
            self.fail(f"Schritt {self.schritt} ({self.letzte_aktion}): Tintora endete mit {status}\n"
                      + self.lauf.programm_log()[-20000:])

    def xclip_aufraeumen(self):
        self.lauf.hilfsprozesse = [p for p in self.lauf.hilfsprozesse if p.poll() is None]

    # --- the memo file: only appended to, line by line -------------------------------------------------

    def merkdatei_pruefen(self, import_zeilen=None):
        """Compares the memo file with what the run knows of it. Allowed: nothing changed; new lines appended
        (a remembered colour, or exactly the lines of an import); or a save from the palette, which writes a
        new header and keeps the other lines in order (those marked deleted left out)."""
        neu = self.merkbytes()
        alt = self.merk_erwartet
        if neu == alt:
            if import_zeilen:
                self.fail(f"Schritt {self.schritt}: der Import fügte nichts an")
            return
        if neu.startswith(alt) and (alt.endswith(b"\n") or not alt):
            anhang = neu[len(alt):]
            if not alt:
                kopf, _, anhang = anhang.partition(b"\r\n")
                self.assertTrue(kopf.startswith(b"Tintora "), f"Kopfzeile der neuen Merkdatei: {kopf!r}")
            self.assertTrue(anhang.endswith(b"\r\n"), f"Schritt {self.schritt}: angehängt {anhang!r}")
            zeilen = anhang[:-2].split(b"\r\n")
            # The program may still be working on a click of an earlier step: remembered colours can come
            # before or after the lines of an import, which stand together.
            rest = zeilen
            if import_zeilen is not None:
                n = len(import_zeilen)
                stellen = [i for i in range(len(zeilen) - n + 1) if zeilen[i:i + n] == import_zeilen]
                self.assertTrue(stellen, f"Schritt {self.schritt}: der Import fügte {zeilen} an, "
                                         f"erwartet {import_zeilen}")
                rest = zeilen[:stellen[0]] + zeilen[stellen[0] + n:]
                self.importiert += n
            for zeile in rest:
                self.assertRegex(zeile, MERKZEILE, f"Schritt {self.schritt} ({self.letzte_aktion}): {zeilen}")
            self.gemerkt.extend(rest)
            self.merk_erwartet = neu
            return
        # A save: header, then the old lines in their order, some perhaps left out.
        self.assertIsNone(import_zeilen, f"Schritt {self.schritt}: der Import ersetzte die Datei")
        alte = merkzeilen(alt)
        neue = [z for z in merkzeilen(neu) if z]  # a save of no line at all writes one empty line
        it = iter(alte)
        self.assertTrue(all(z in it for z in neue),
                        f"Schritt {self.schritt} ({self.letzte_aktion}): die Merkdatei verlor oder änderte "
                        f"Zeilen\nvorher {alt!r}\nnachher {neu!r}")
        self.geloescht += len(alte) - len(neue)
        self.merk_erwartet = neu

    # --- actions ---------------------------------------------------------------------------------------

    def klick(self, name, knopf=1):
        """A click at the control's centre in one call of xdotool (its "click" waits longer than a user)."""
        x, y = self.lauf.orte.punkt(name)
        self.lauf.xdotool("mousemove", str(x), str(y), "mousedown", str(knopf), "mouseup", str(knopf))

    def a_tippen(self, z):
        feld = z.choice(TEXTFELDER)
        text = z.choice(GUTE_EINGABEN if z.random() < 0.6 else SCHLECHTE_EINGABEN)
        self.klick(feld)
        self.taste("ctrl+a")
        if text.strip():
            self.lauf.xdotool("type", "--delay", "5", "--", text)
        else:
            self.taste("BackSpace")
        if z.random() < 0.3:
            self.taste("Return")
        return f"tippen {feld} {text!r}"

    def a_einfuegen(self, z):
        text = z.choice(ZWISCHENABLAGE)
        self.xclip_aufraeumen()
        self.lauf.zwischenablage_setzen(text)
        if z.random() < 0.5:
            feld = z.choice(TEXTFELDER)
            self.klick(feld)
            self.taste("ctrl+a", "ctrl+v")
            return f"einfügen {feld} {text!r}"
        ziel = z.choice(["Image5", "Label6", "Label3", "OK1B"])
        if ziel == "OK1B":
            self.lauf.zeige_auf("OK1")
        self.klick(ziel)
        return f"einfügen über {ziel} {text!r}"

    def a_klicken(self, z):
        name = z.choice(KLICKZIELE)
        knopf = 3 if z.random() < 0.12 else 1
        self.klick(name, knopf)
        return f"klick {name} ({knopf})"

    def a_regler(self, z):
        name = z.choice(REGLER)
        links, oben, breite, hoehe = self.lauf.orte.rechteck(name)
        y = oben + hoehe // 2
        x = links + z.randrange(max(1, breite))
        self.lauf.xdotool("mousemove", str(x), str(y), "mousedown", "1")
        for _ in range(z.randrange(1, 5)):
            x = links + z.randrange(-10, breite + 10)
            self.lauf.xdotool("mousemove", str(x), str(y))
        self.lauf.xdotool("mouseup", "1")
        return f"regler {name}"

    def a_ablegen(self, z):
        quelle = z.choice(["Label2", "Picture2", "F1(%d)" % z.randrange(10), "Text5"])
        if quelle == "Text5":
            self.lauf.tippe_in("Text5", z.choice(GUTE_EINGABEN[:5]))
        else:
            self.klick(quelle)
        ziel = f"Topf({z.randrange(10)})"
        self.klick(ziel)
        return f"ablegen {quelle} -> {ziel}"

    def a_merken(self, z):
        if z.random() < 0.5:
            self.klick(f"F1({z.randrange(10)})")
        self.klick("LabelMerken")
        return "merken"

    def a_palette(self, z):
        self.klick("W2")
        time.sleep(0.1)
        for _ in range(z.randrange(3)):
            links, oben, breite, hoehe = self.lauf.orte.rechteck("Picture3")
            x, y = links + z.randrange(breite), oben + z.randrange(hoehe)
            self.lauf.xdotool("mousemove", str(x), str(y), "mousedown", "1", "mouseup", "1")
        if z.random() < 0.8:
            self.klick("Command1(3)")
        return "palette"

    def a_tasten(self, z):
        # From a field at the top of the Tab order a few Tabs never reach the exit symbol; backwards from the
        # first field they would (past the end of the order), so Shift+Tab starts further down.
        feld = z.choice(["Text8", "Text5", "Text1"])
        self.klick(feld)
        for _ in range(z.randrange(4)):
            self.taste("Tab" if feld == "Text8" else z.choice(["Tab", "shift+Tab"]))
        taste = z.choice(["Return", "space", "Escape", "Up", "Down"])
        self.taste(taste)
        return f"tasten … {taste}"

    def a_importieren(self, z):
        name, _, zeilen = z.choice(PALETTEN)
        pfad = os.path.join(self.lauf.ordner, "paletten", name)
        self.lauf.xdotool("windowfocus", "--sync", self.lauf.fenster_id)
        # "&Extras" > "Palette importieren..." (its fourth entry), then the file dialog's name field.
        self.taste("alt+e")
        time.sleep(0.3)
        for _ in range(3):
            self.taste("Down")
        self.taste("Return")
        dialog = warte_bis(lambda: [f for f in self.andere_fenster()
                                    if self.fenstername(f) == "Palette importieren"], 10,
                           "der Dateidialog erscheint")[0]
        warte_bis(lambda: self.lauf.xdotool("getwindowfocus", "-f").strip() == dialog, 10,
                  "der Dateidialog hat den Fokus")
        time.sleep(0.3)
        self.taste("ctrl+a")
        self.lauf.xdotool("type", "--delay", "5", "--", pfad)
        time.sleep(0.2)
        self.taste("Return")
        # A name that does not exist keeps the dialog open (with its own note); the closing of dialogs after
        # the step ends it.
        lies_bis(lambda: any(self.fenstername(f) == "Palette importieren" for f in self.andere_fenster()),
                 lambda offen: not offen, 5)
        if zeilen is not None:
            lies_bis(self.merkbytes, lambda b: b != self.merk_erwartet, WERKZEUG_ZEIT)
        self.importe += 1
        self.import_zeilen = zeilen
        return f"import {name}"

    def a_farbsehen(self, z):
        # "&Extras" > "Farbsehen &simulieren" > one of its entries by its letter.
        buchstabe = z.choice("npdtg")
        self.lauf.xdotool("windowfocus", "--sync", self.lauf.fenster_id)
        for taste in ("alt+e", "s", buchstabe):
            self.taste(taste)
            time.sleep(0.3)
        return f"farbsehen {buchstabe}"

    AKTIONEN = [(a_tippen, 20), (a_einfuegen, 8), (a_klicken, 35), (a_regler, 8), (a_ablegen, 10),
                (a_merken, 6), (a_palette, 4), (a_tasten, 8), (a_importieren, 1), (a_farbsehen, 1)]

    # --- the run ---------------------------------------------------------------------------------------

    def paletten_schreiben(self):
        ordner = os.path.join(self.lauf.ordner, "paletten")
        os.makedirs(ordner)
        for name, inhalt, _ in PALETTEN:
            if inhalt is not None:
                with open(os.path.join(ordner, name), "wb") as f:
                    f.write(inhalt)

    def beenden_und_pruefen(self, wann):
        self.dialoge_schliessen(0)
        status = self.lauf.beenden_mit_symbol()
        log = self.lauf.programm_log()
        self.assertEqual(status, 0, f"Tintora endete {wann} nicht sauber:\n{log[-20000:]}")
        berichte = sanitizer_berichte(log)
        self.assertEqual(berichte, [], f"Sanitizer-Bericht {wann}:\n{log[-20000:]}")

    def topffarben(self):
        self.lauf.zeiger_weg()
        time.sleep(0.3)
        return [self.lauf.farben_in(f"Topf({n})", 2) for n in range(10)]

    def ausfahren(self):
        """Slides the side panel out. After the run the tools or memo panel may lie over the arrow, and the
        arrow may stand for sliding in (a slide stopped by a click); "Abbrechen" of each panel and a few clicks
        on the arrow bring the wide window."""
        for versuch in range(4):
            if self.lauf.fensterbreite() == BREIT:
                return
            if versuch:
                # Where a panel is closed, its "Abbrechen" lands on a harmless control of the editor.
                for name in ("Command1(3)", "CommandW(3)"):
                    self.klick(name)
                    self.dialoge_schliessen()
            self.klick("Pfeil")
            if self.lauf.breite_bis(lambda b: b == BREIT, 5) == BREIT:
                return
        bild = os.path.join(self.lauf.ordner, "nicht-ausgefahren.png")
        self.lauf.bildschirm().save(bild)
        self.fail(f"das Seitenfeld fährt nicht aus (Breite {self.lauf.fensterbreite()}, Bild: {bild})")

    def test_tausende_zufaellige_schritte(self):
        print(f"\nDauerlauf: Saat {SAAT}, {SCHRITTE} Schritte (TINTORA_DAUERLAUF_SAAT={SAAT} wiederholt ihn)",
              file=sys.stderr, flush=True)
        z = random.Random(SAAT)
        self.paletten_schreiben()
        self.merk_erwartet = self.merkbytes()
        self.gemerkt, self.geloescht, self.importiert, self.importe, self.geschlossen = [], 0, 0, 0, 0
        self.schritt, self.letzte_aktion = 0, "Start"
        aktionen = [a for a, _ in self.AKTIONEN]
        gewichte = [g for _, g in self.AKTIONEN]
        anfang = time.monotonic()
        for self.schritt in range(1, SCHRITTE + 1):
            self.import_zeilen = None
            aktion = z.choices(aktionen, gewichte)[0]
            self.letzte_aktion = aktion(self, z)
            self.dialoge_schliessen()
            self.merkdatei_pruefen(self.import_zeilen)
            if self.schritt % PRUEFEN_ALLE == 0:
                self.lebt()
            if self.schritt % 250 == 0:
                print(f"  Schritt {self.schritt}: {time.monotonic() - anfang:.0f} s", file=sys.stderr,
                      flush=True)
        self.lebt()
        dauer = time.monotonic() - anfang
        print(f"Dauerlauf: {SCHRITTE} Schritte in {dauer:.0f} s; {len(self.gemerkt)} Farben gemerkt, "
              f"{self.importe} Importe ({self.importiert} Zeilen), {self.geloescht} Zeilen gelöscht, "
              f"{self.geschlossen}-mal ein Fenster geschlossen", file=sys.stderr, flush=True)
        if SCHRITTE >= 200:
            self.assertGreater(len(self.gemerkt), 0, "der Lauf merkte keine Farbe")

        # The pots as the user sees them, then the end the user's way.
        self.dialoge_schliessen(0)
        self.ausfahren()
        toepfe = self.topffarben()
        self.beenden_und_pruefen("nach dem Lauf")

        # What is stored: the settings follow the program's rules, the memo file holds every line.
        einstellungen = einstellungen_lesen(self.lauf.einstellungen())
        fehler = einstellungen_pruefen(einstellungen)
        self.assertEqual(fehler, [], f"Einstellungen:\n{self.lauf.einstellungen()}")
        optionen = einstellungen.get("Optionen", {})
        if optionen.get("Farbsehen", "Normal") == "Normal":
            # The stored pots are the colours the user saw in them.
            for n, gesehen in enumerate(toepfe):
                wert = int(optionen.get(f"Topf{n}", "16777215"))
                if wert >= 0:
                    self.assertEqual(gesehen, {(wert & 255, wert >> 8 & 255, wert >> 16 & 255)},
                                     f"Topf({n}) zeigte nicht die gespeicherte Farbe {wert}")
        merk = self.merkbytes()
        self.assertEqual(merk, self.merk_erwartet, "die Merkdatei nach dem Ende")
        zeilen = merkzeilen(merk)
        if not self.geloescht:
            # Every remembered colour is there, in the order it was remembered.
            rest = iter(zeilen)
            self.assertTrue(all(z in rest for z in self.gemerkt), "gemerkte Farben fehlen")

        # The program's own reader finds every colour line of the memo file.
        ziel = os.path.join(self.lauf.ordner, "alle.gpl")
        ergebnis = subprocess.run([self.lauf.programm, "--export-palette", ziel], env=self.lauf.umgebung,
                                  capture_output=True, timeout=60, check=False)
        self.assertEqual(ergebnis.returncode, 0, ergebnis.stderr.decode(errors="replace"))
        self.assertEqual(sanitizer_berichte(ergebnis.stderr.decode(errors="replace")), [])
        with open(ziel, "rb") as f:
            exportiert = [z for z in f.read().split(b"\n")[1:] if re.match(rb"^\s*\d+\s+\d+\s+\d+", z)]
        farbzeilen = [z for z in zeilen if re.match(rb"^[ \t]*\d+[ \t]*,", z)]
        self.assertEqual(len(exportiert), len(farbzeilen), "Farben der Merkdatei im Export")

        # A second start comes up with the same pots and settings.
        self.lauf.starten()
        self.ausfahren()
        self.assertEqual(self.topffarben(), toepfe, "die Töpfe nach dem Neustart")
        self.beenden_und_pruefen("nach dem Neustart")
        self.assertEqual(einstellungen_lesen(self.lauf.einstellungen()), einstellungen,
                         "die Einstellungen nach dem zweiten Lauf")
        self.assertEqual(self.merkbytes(), merk, "die Merkdatei nach dem zweiten Lauf")


if __name__ == "__main__":
    unittest.main()

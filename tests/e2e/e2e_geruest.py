"""A small fixture for driving the real Tintora program on a virtual X display.

Every test case gets its own Xvfb, its own temporary folder with HOME and the XDG folders, and its own copy of
the program (files kept beside the program, such as Farben.txt, are not shared between cases). The program is
driven with real pointer and key events (xdotool); the screen is read with Pillow and the clipboard with xclip.

The places of the controls on the screen are worked out in `e2e_orte.Orte`, from their twips (15 twips per
pixel) and the window's geometry; its names that the tests use are passed on from here.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from PIL import ImageGrab

from e2e_orte import (  # noqa: F401 (passed on to the tests)
    BREIT, SCHMAL, WEISS, E2eFehler, Orte, pixel)

# Time limits in seconds. A whole case is ended by an alarm after FALL_ZEIT, so nothing hangs in CI.
FALL_ZEIT = 120
WERKZEUG_ZEIT = 10
FENSTER_ZEIT = 30
ENDE_ZEIT = 10

BILDSCHIRM = "1280x1024x24"
FENSTERTITEL = "^Tintora"


class Zeitueberschreitung(E2eFehler):
    pass


def warte_bis(bedingung, zeit, was, schritt=0.05):
    """Calls `bedingung` until it gives a true value and returns that; raises after `zeit` seconds."""
    ende = time.monotonic() + zeit
    while True:
        wert = bedingung()
        if wert:
            return wert
        if time.monotonic() > ende:
            raise Zeitueberschreitung(f"nach {zeit} s noch nicht erreicht: {was}")
        time.sleep(schritt)


def lies_bis(lesen, erreicht, zeit, schritt=0.05):
    """Reads a value with `lesen` until `erreicht(wert)` holds or `zeit` seconds have passed, and gives the
    last value read; the caller asserts on it, so a failure shows what was seen."""
    ende = time.monotonic() + zeit
    while True:
        wert = lesen()
        if erreicht(wert) or time.monotonic() > ende:
            return wert
        time.sleep(schritt)


def _mit_dem_test_enden():
    """Runs in each started process before its program: it gets SIGKILL when the test process dies, so no X
    server or program outlives a test that was killed from outside (for example by ctest's timeout)."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL, 0, 0, 0)


def prozess_beenden(prozess, zeit=5):
    """Ends a process started by the fixture: SIGTERM, then SIGKILL; always reaps it."""
    if prozess is None or prozess.poll() is not None:
        return
    try:
        prozess.terminate()
        prozess.wait(timeout=zeit)
    except subprocess.TimeoutExpired:
        prozess.kill()
        prozess.wait(timeout=zeit)
    except ProcessLookupError:
        pass


# --- the X server ---------------------------------------------------------------------------------------------


class VirtuelleAnzeige:
    """An Xvfb that picks a free display number itself and reports it on a pipe (-displayfd). It does not reset
    when its last client leaves (-noreset): between two runs of the program it stays ready for the next."""

    def __init__(self, ordner):
        self.ordner = ordner
        self.prozess = None
        self.name = None

    def starten(self):
        lesen, schreiben = os.pipe()
        log = open(os.path.join(self.ordner, "xvfb.log"), "wb")
        try:
            self.prozess = subprocess.Popen(
                ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", BILDSCHIRM, "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=(schreiben,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=_mit_dem_test_enden)
        finally:
            os.close(schreiben)
            log.close()
        try:
            nummer = b""
            ende = time.monotonic() + FENSTER_ZEIT
            os.set_blocking(lesen, False)
            while not nummer.endswith(b"\n"):
                if self.prozess.poll() is not None:
                    raise E2eFehler("Xvfb endete beim Start:\n" + self.log())
                if time.monotonic() > ende:
                    raise Zeitueberschreitung("Xvfb meldete keine Anzeige")
                try:
                    stueck = os.read(lesen, 64)
                except BlockingIOError:
                    time.sleep(0.02)
                    continue
                if not stueck:
                    raise E2eFehler("Xvfb schloss die Anzeige-Meldung:\n" + self.log())
                nummer += stueck
        finally:
            os.close(lesen)
        self.name = ":" + nummer.decode().strip()

    def log(self):
        try:
            with open(os.path.join(self.ordner, "xvfb.log"), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def beenden(self):
        prozess_beenden(self.prozess)


# --- places of the controls ------------------------------------------------------------------------------------

class TintoraLauf:
    """One case's world: an X server, a folder with HOME, XDG folders and a copy of the program."""

    def __init__(self, programm, programmordner="programm"):
        self.ordner = tempfile.mkdtemp(prefix="tintora-e2e-")
        self.programm = os.path.join(self.ordner, programmordner, "Tintora")
        os.makedirs(os.path.dirname(self.programm))
        shutil.copy2(programm, self.programm)
        self.umgebung = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            pfad = os.path.join(self.ordner, name.lower())
            os.makedirs(pfad, mode=0o700)
            self.umgebung[name] = pfad
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY", "SESSION_MANAGER"):
            self.umgebung.pop(name, None)
        self.umgebung["QT_QPA_PLATFORM"] = "xcb"
        self.umgebung["NO_AT_BRIDGE"] = "1"
        self.anzeige = VirtuelleAnzeige(self.ordner)
        self.prozess = None
        self.fenster_id = None
        self.orte = None
        self.laeufe = 0
        self.hilfsprozesse = []

    @property
    def einstellungsdatei(self):
        return os.path.join(self.umgebung["XDG_CONFIG_HOME"], "Tintora", "Tintora.ini")

    def programm_log(self):
        try:
            with open(os.path.join(self.ordner, f"tintora-{self.laeufe}.log"), encoding="utf-8",
                      errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    # --- tools ---------------------------------------------------------------------------------------------

    def werkzeug(self, *argumente, eingabe=None):
        """Runs an X tool on this case's display and gives its output; a failure raises."""
        try:
            ergebnis = subprocess.run(list(argumente), env=self.umgebung, input=eingabe, capture_output=True,
                                      timeout=WERKZEUG_ZEIT, check=False)
        except subprocess.TimeoutExpired as fehler:
            raise Zeitueberschreitung(f"{argumente[0]} antwortete nicht: {argumente}") from fehler
        if ergebnis.returncode != 0:
            raise E2eFehler(f"{argumente} endete mit {ergebnis.returncode}: "
                            f"{ergebnis.stderr.decode(errors='replace')}")
        return ergebnis.stdout.decode(errors="replace")

    def xdotool(self, *argumente):
        return self.werkzeug("xdotool", *argumente)

    # --- start and end -------------------------------------------------------------------------------------

    def anzeige_starten(self):
        """Starts the X server once."""
        if self.anzeige.prozess is None:
            self.anzeige.starten()
            self.umgebung["DISPLAY"] = self.anzeige.name

    def starten(self):
        """Starts the X server (once) and the program, and waits until its window is shown and drawn."""
        self.anzeige_starten()
        self.laeufe += 1
        log = open(os.path.join(self.ordner, f"tintora-{self.laeufe}.log"), "wb")
        try:
            self.prozess = subprocess.Popen([self.programm], cwd=self.ordner, env=self.umgebung,
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                            preexec_fn=_mit_dem_test_enden)
        finally:
            log.close()
        self.fenster_id = warte_bis(self._fenster_suchen, FENSTER_ZEIT, "das Fenster von Tintora erscheint")
        # The window is drawn once the colour editor panel can be found on the screen.
        self.orte = warte_bis(self._orte_lesen, FENSTER_ZEIT, "das Fenster ist gezeichnet")
        self.xdotool("windowfocus", self.fenster_id)

    def _fenster_suchen(self):
        if self.prozess.poll() is not None:
            raise E2eFehler(f"Tintora endete beim Start mit {self.prozess.returncode}:\n{self.programm_log()}")
        try:
            ausgabe = self.xdotool("search", "--onlyvisible", "--pid", str(self.prozess.pid), "--name",
                                   FENSTERTITEL)
        except E2eFehler:
            return None  # nothing found yet: xdotool search ends with 1
        ids = ausgabe.split()
        return ids[0] if ids else None

    def _orte_lesen(self):
        try:
            return Orte(self.fenstergeometrie(), self.bildschirm())
        except E2eFehler:
            return None

    def fenstergeometrie(self):
        """Left, top, width, height of the program's window in pixels."""
        werte = {}
        for zeile in self.xdotool("getwindowgeometry", "--shell", self.fenster_id).splitlines():
            name, _, wert = zeile.partition("=")
            werte[name] = wert
        return int(werte["X"]), int(werte["Y"]), int(werte["WIDTH"]), int(werte["HEIGHT"])

    def fensterbreite(self):
        return self.fenstergeometrie()[2]

    def warten_auf_ende(self, zeit=ENDE_ZEIT):
        """Waits until the program has ended by itself and gives its exit status."""
        try:
            return self.prozess.wait(timeout=zeit)
        except subprocess.TimeoutExpired as fehler:
            raise Zeitueberschreitung(f"Tintora endete nicht binnen {zeit} s") from fehler

    def breite_bis(self, erreicht, zeit=5):
        """Reads the window's width until `erreicht(breite)` holds or `zeit` seconds have passed."""
        return lies_bis(self.fensterbreite, erreicht, zeit, schritt=0.01)

    def einstellungen(self):
        """The program's settings file as text (empty when there is none yet)."""
        try:
            with open(self.einstellungsdatei, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def beenden_mit_symbol(self):
        """Ends the program as a user does: points at the exit symbol, then clicks the active one."""
        self.zeige_auf("FrameFarbeAus")
        time.sleep(0.2)
        self.klicke("FrameFarbeAusB")
        return self.warten_auf_ende()

    def aufraeumen(self):
        for prozess in self.hilfsprozesse:
            prozess_beenden(prozess)
        prozess_beenden(self.prozess)
        self.anzeige.beenden()
        if os.environ.get("TINTORA_E2E_BEHALTEN"):
            print(f"\nOrdner des Falls: {self.ordner}")
        else:
            shutil.rmtree(self.ordner, ignore_errors=True)

    # --- pointer and keys ----------------------------------------------------------------------------------

    def bewege(self, x, y):
        self.xdotool("mousemove", str(x), str(y))

    def zeige_auf(self, name, dx=None, dy=None):
        """Moves the pointer onto a control; a second small move makes sure the control sees a move."""
        x, y = self.orte.punkt(name, dx, dy)
        self.bewege(x - 1, y)
        self.bewege(x, y)

    def klicke_bei(self, x, y, knopf=1):
        self.xdotool("mousemove", str(x), str(y), "click", str(knopf))

    def klicke(self, name, dx=None, dy=None, knopf=1):
        """Clicks a named control, at its centre or at dx, dy pixels from its top left corner."""
        self.klicke_bei(*self.orte.punkt(name, dx, dy), knopf=knopf)

    def zeiger_weg(self):
        """Moves the pointer off the window, so no hover picture or tooltip covers what is read."""
        self.bewege(1270, 1010)

    def tippe_in(self, name, text):
        """Clicks into a text field, selects its text and types `text` over it."""
        self.klicke(name)
        self.xdotool("key", "--clearmodifiers", "ctrl+a")
        self.xdotool("type", "--delay", "20", text)

    # --- screen and clipboard ------------------------------------------------------------------------------

    def bildschirm(self, bereich=None):
        """A picture of the screen (or of left, top, right, bottom of it), RGB."""
        try:
            return ImageGrab.grab(bbox=bereich, xdisplay=self.anzeige.name).convert("RGB")
        except OSError as fehler:
            raise E2eFehler(f"der Bildschirm ließ sich nicht lesen: {fehler}") from fehler

    def farben_in(self, name, rand=None):
        """The set of colours in the middle of a control: a square of `rand` pixels around its centre
        (by default a third of its smaller side)."""
        links, oben, breite, hoehe = self.orte.rechteck(name)
        r = rand if rand is not None else max(1, min(breite, hoehe) // 6)
        mx, my = links + breite // 2, oben + hoehe // 2
        bild = self.bildschirm((mx - r, my - r, mx + r + 1, my + r + 1))
        return set(bild.getdata())

    def zwischenablage(self):
        """The text on the X clipboard (the empty text when it holds none)."""
        try:
            return self.werkzeug("xclip", "-o", "-selection", "clipboard")
        except E2eFehler:
            return ""

    def zwischenablage_setzen(self, text):
        """Puts a text on the clipboard; xclip keeps serving it until another program takes the clipboard."""
        prozess = subprocess.Popen(["xclip", "-i", "-quiet", "-selection", "clipboard"], env=self.umgebung,
                                   stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=_mit_dem_test_enden)
        self.hilfsprozesse.append(prozess)
        prozess.stdin.write(text.encode())
        prozess.stdin.close()
        warte_bis(lambda: self.zwischenablage() == text, WERKZEUG_ZEIT, "xclip hält den Text")


def hex_farbe(code):
    """"1E90FF" -> (30, 144, 255)"""
    return tuple(int(code[i:i + 2], 16) for i in (0, 2, 4))


def programmpfad():
    pfad = os.environ.get("TINTORA_PROGRAMM")
    if not pfad:
        pfad = os.path.join(os.path.dirname(__file__), "..", "..", "build", "release", "Tintora")
    return os.path.abspath(pfad)


def _alarm(signum, frame):
    raise Zeitueberschreitung("der Fall dauerte länger als seine Frist (FALL_ZEIT)")


class TintoraFall(unittest.TestCase):
    """Base of the cases: starts the program in a world of its own and cleans up on every way out."""

    # The folder of the program copy in the case's folder; a case may give it blanks or other characters.
    PROGRAMMORDNER = "programm"
    # False: the case gets its X server and folders, but starts the program itself (e.g. on the command line).
    MIT_FENSTER = True
    # Seconds after which the case is ended by an alarm; a long case raises it.
    FALL_ZEIT = FALL_ZEIT

    def setUp(self):
        programm = programmpfad()
        if not os.access(programm, os.X_OK):
            self.fail(f"das Programm fehlt: {programm} (TINTORA_PROGRAMM setzen oder build/release bauen)")
        for werkzeug in ("Xvfb", "xdotool", "xclip"):
            if shutil.which(werkzeug) is None:
                self.fail(f"{werkzeug} fehlt: scripts/install-deps.sh installiert es")
        self.lauf = TintoraLauf(programm, self.PROGRAMMORDNER)
        self.addCleanup(self.lauf.aufraeumen)
        # Cleanups run last in, first out: the alarm is off before the processes are ended.
        alt = signal.signal(signal.SIGALRM, _alarm)
        self.addCleanup(signal.signal, signal.SIGALRM, alt)
        self.addCleanup(signal.alarm, 0)
        signal.alarm(self.FALL_ZEIT)
        if self.MIT_FENSTER:
            self.lauf.starten()
        else:
            self.lauf.anzeige_starten()

    def neu_starten(self):
        """Ends the program as a user does and starts it again with the same HOME, folders and display."""
        status = self.lauf.beenden_mit_symbol()
        self.assertEqual(status, 0, "Tintora endete nicht sauber:\n" + self.lauf.programm_log())
        self.lauf.starten()

    def ruhige_ansicht(self, name):
        """The screen picture of a named control once it stays the same for a moment (a slide or a redraw
        has ended); the pointer is moved off the window first."""
        self.lauf.zeiger_weg()
        links, oben, breite, hoehe = self.lauf.orte.rechteck(name)
        bereich = (links, oben, links + breite, oben + hoehe)
        vorher = None
        for _ in range(40):
            time.sleep(0.1)
            jetzt = self.lauf.bildschirm(bereich)
            if vorher is not None and jetzt.tobytes() == vorher.tobytes():
                return jetzt
            vorher = jetzt
        self.fail(f"{name} kommt nicht zur Ruhe")

    def assertNurFarbe(self, name, farbe, rand=None):
        farben = self.lauf.farben_in(name, rand)
        self.assertEqual(farben, {farbe}, f"{name} zeigt nicht genau die Farbe {farbe}")

"""End to end: what a screen reader gets from the real window over the assistive-technology bus (AT-SPI).

Each case starts a private session bus and the AT-SPI bus launcher beside its X server, starts the program with
Qt's bridge switched on, and reads the window's tree with pyatspi in a separate /usr/bin/python3 process (one
per question, ended after a time limit), as a screen reader would: names, roles, states and actions, and it
presses controls through their accessible actions.
"""

import json
import os
import signal
import subprocess
import time
import unittest

from e2e_geruest import E2eFehler, TintoraFall, Zeitueberschreitung, warte_bis

LESER_ZEIT = 60
BUS_STARTER = "/usr/libexec/at-spi-bus-launcher"

# Runs in its own process: `baum PID` prints the program's nodes as JSON, `druecke PID NAME` runs the action
# "Press" of the first node named NAME and prints whether there was one.
LESER = r"""
import json, sys, time
import pyatspi

INTERAKTIV = {"push button", "toggle button", "check box", "radio button", "slider", "spin button", "text",
              "entry", "combo box", "list", "list item"}


def programm(pid):
    ende = time.time() + 30
    while time.time() < ende:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid and any(
                        f.getState().contains(pyatspi.STATE_SHOWING) for f in app):
                    return app
            except Exception:
                continue
        time.sleep(0.2)
    return None


def knoten(app):
    aus, stapel = [], [(app, ())]
    while stapel and len(aus) < 5000:
        k, pfad = stapel.pop()
        try:
            rolle, name = k.getRoleName(), k.name or ""
            zustand = k.getState()
            aktionen = []
            try:
                a = k.queryAction()
                aktionen = [a.getName(i) for i in range(a.nActions)]
            except NotImplementedError:
                pass
            aus.append({"pfad": list(pfad), "rolle": rolle, "name": name,
                        "zeigt": zustand.contains(pyatspi.STATE_SHOWING),
                        "fokussierbar": zustand.contains(pyatspi.STATE_FOCUSABLE),
                        "aktionen": aktionen, "interaktiv": rolle in INTERAKTIV})
            kinder = [k.getChildAtIndex(i) for i in range(min(k.childCount, 400))]
        except Exception:
            continue
        for i, kind in reversed(list(enumerate(kinder))):
            if kind is not None:
                stapel.append((kind, pfad + (i,)))
    return aus


def finde(k, name):
    if (k.name or "") == name:
        return k
    for i in range(min(k.childCount, 400)):
        kind = k.getChildAtIndex(i)
        if kind is not None:
            gefunden = finde(kind, name)
            if gefunden is not None:
                return gefunden
    return None


was, pid = sys.argv[1], int(sys.argv[2])
app = programm(pid)
if app is None:
    print(json.dumps({"fehler": "kein Fenster auf dem AT-SPI-Bus"}))
elif was == "baum":
    print(json.dumps({"knoten": knoten(app)}))
else:
    ziel = finde(app, sys.argv[3])
    gedrueckt = False
    if ziel is not None:
        a = ziel.queryAction()
        for i in range(a.nActions):
            if a.getName(i) == "Press":
                gedrueckt = bool(a.doAction(i))
                break
    print(json.dumps({"gefunden": ziel is not None, "gedrueckt": gedrueckt}))
"""


def topfname(n, rot, gruen, blau):
    return f"Topf {n}: Rot {rot}, Grün {gruen}, Blau {blau}"


class Bildschirmleser(TintoraFall):
    MIT_FENSTER = False

    def setUp(self):
        super().setUp()
        for werkzeug in ("/usr/bin/python3", "dbus-daemon", BUS_STARTER):
            if not (os.access(werkzeug, os.X_OK) or subprocess.run(["which", werkzeug],
                                                                  capture_output=True).returncode == 0):
                self.fail(f"{werkzeug} fehlt: scripts/install-deps.sh installiert es")
        self.busse = []
        self.addCleanup(self._busse_beenden)
        umgebung = self.lauf.umgebung
        bus = self._starte(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           stdout=subprocess.PIPE)
        adresse = warte_bis(lambda: bus.stdout.readline().decode().strip(), 15, "der Sitzungsbus meldet sich")
        umgebung["DBUS_SESSION_BUS_ADDRESS"] = adresse
        self._starte([BUS_STARTER, "--launch-immediately", "--a11y=1"])
        umgebung.pop("NO_AT_BRIDGE", None)
        umgebung["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.lauf.starten()

    def _starte(self, befehl, stdout=subprocess.DEVNULL):
        # A process group of its own: the bus launcher starts the AT-SPI bus and its registry below itself,
        # and all of them end together.
        prozess = subprocess.Popen(befehl, env=self.lauf.umgebung, stdin=subprocess.DEVNULL, stdout=stdout,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        self.busse.append(prozess)
        return prozess

    def _busse_beenden(self):
        for prozess in reversed(self.busse):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(prozess.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    prozess.wait(timeout=3)
                    break
                except subprocess.TimeoutExpired:
                    continue

    def frage(self, *argumente):
        try:
            ergebnis = subprocess.run(["/usr/bin/python3", "-c", LESER, *argumente,], env=self.lauf.umgebung,
                                      capture_output=True, timeout=LESER_ZEIT, check=False)
        except subprocess.TimeoutExpired as fehler:
            raise Zeitueberschreitung(f"der Leser antwortete nicht: {argumente}") from fehler
        try:
            antwort = json.loads(ergebnis.stdout.decode().strip().splitlines()[-1])
        except (IndexError, ValueError) as fehler:
            raise E2eFehler(f"der Leser gab nichts Lesbares: {ergebnis.stderr.decode(errors='replace')}") \
                from fehler
        if "fehler" in antwort:
            raise E2eFehler(antwort["fehler"] + "\n" + self.lauf.programm_log())
        return antwort

    def baum(self):
        return self.frage("baum", str(self.lauf.prozess.pid))["knoten"]

    def namen(self):
        return {k["name"] for k in self.baum()}

    def druecke(self, name):
        antwort = self.frage("druecke", str(self.lauf.prozess.pid), name)
        self.assertTrue(antwort["gefunden"], f"kein Knoten heißt {name!r}")
        self.assertTrue(antwort["gedrueckt"], f"{name!r} hat keine Aktion Press")

    def warte_auf_namen(self, name):
        return warte_bis(lambda: name in self.namen(), 15, f"ein Knoten heißt {name!r}", schritt=0.3)

    def test_jedes_gezeigte_bedienelement_hat_einen_namen_und_die_toepfe_sagen_ihre_farbe(self):
        knoten = self.baum()
        fenster = [k for k in knoten if k["rolle"] == "frame"]
        self.assertTrue(fenster and fenster[0]["name"].startswith("Tintora"), fenster)
        namenlos = [k for k in knoten if k["zeigt"] and k["interaktiv"] and not k["name"]]
        self.assertEqual(namenlos, [], "gezeigte Bedienelemente ohne Namen")
        toepfe = {k["name"]: k for k in knoten if k["name"].startswith("Topf ")}
        for n in range(1, 11):
            topf = toepfe.get(topfname(n, 255, 255, 255))
            self.assertIsNotNone(topf, f"Topf {n} fehlt: {sorted(toepfe)}")
            self.assertEqual(topf["rolle"], "push button")
            self.assertIn("Press", topf["aktionen"])

    def test_ein_topf_nimmt_die_pipettenfarbe_ueber_seine_aktion_und_sagt_die_neue_farbe(self):
        self.lauf.tippe_in("Text8", str(200 + 50 * 256 + 100 * 65536))
        self.lauf.zeiger_weg()
        # "Farbe aufnehmen" puts the current colour into the pipette; the pot's press takes it from there.
        self.druecke("Farbe aufnehmen")
        self.druecke(topfname(3, 255, 255, 255))
        self.warte_auf_namen(topfname(3, 200, 50, 100))
        self.assertIn(topfname(2, 255, 255, 255), self.namen())

    def test_die_merkfarben_sind_eine_liste_mit_einem_eintrag_je_farbe(self):
        merkdatei = os.path.join(os.path.dirname(self.lauf.programm), "Farben.txt")
        with open(merkdatei, "wb") as f:
            f.write(b"Tintora Kopf\r\n200,50,100,Notiz\r\n1,2,3,RGB-Farbe\r\n")
        self.druecke("Merkfarben bearbeiten")
        self.warte_auf_namen("Merkfarbe 1: Rot 200, Grün 50, Blau 100")
        knoten = self.baum()
        liste = [k for k in knoten if k["rolle"] == "list" and k["name"] == "Merkfarben"]
        self.assertEqual(len(liste), 1)
        eintraege = [k for k in knoten if k["pfad"][:-1] == liste[0]["pfad"]]
        self.assertEqual([(k["rolle"], k["name"]) for k in eintraege],
                         [("list item", "Merkfarbe 1: Rot 200, Grün 50, Blau 100"),
                          ("list item", "Merkfarbe 2: Rot 1, Grün 2, Blau 3")])
        # Pressing an item takes its colour as a click does: the sample shows it.
        self.druecke("Merkfarbe 2: Rot 1, Grün 2, Blau 3")
        time.sleep(0.5)
        self.lauf.zeiger_weg()
        warte_bis(lambda: self.lauf.farben_in("Farbprobe") == {(1, 2, 3)}, 10, "die Farbprobe zeigt 1, 2, 3")


if __name__ == "__main__":
    unittest.main()

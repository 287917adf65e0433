"""What the long run checks in the files the program leaves: the settings file read as the program reads it
and held against the rules the program applies to each key, the memo file's lines, and sanitizer reports in a
log."""

import re

# The screen of the test's X server in twips (1280 x 1024 pixels, 15 twips a pixel).
BILDSCHIRM_TWIPS = (1280 * 15, 1024 * 15)
HOECHSTE_TOPFZAHL = 20
SEHWEISEN = {"Normal", "Protanopie", "Deuteranopie", "Tritanopie", "Graustufen"}
GANZZAHL = re.compile(r"^-?\d+$")
ZAHL = re.compile(r"^-?\d+(\.\d+)?$")

_ESCAPES = {"a": "\a", "b": "\b", "f": "\f", "n": "\n", "r": "\r", "t": "\t", "v": "\v", '"': '"', "'": "'",
            "\\": "\\", "?": "?"}


def _schluessel(roh):
    """A key as stored: "%F6" and "%U20AC" are one character, "\\" is "/"."""
    aus, i = [], 0
    while i < len(roh):
        c = roh[i]
        if c == "\\":
            aus.append("/")
        elif c == "%" and roh[i + 1:i + 2] == "U" and re.fullmatch(r"[0-9A-Fa-f]{4}", roh[i + 2:i + 6]):
            aus.append(chr(int(roh[i + 2:i + 6], 16)))
            i += 5
        elif c == "%" and re.fullmatch(r"[0-9A-Fa-f]{2}", roh[i + 1:i + 3]):
            aus.append(chr(int(roh[i + 1:i + 3], 16)))
            i += 2
        else:
            aus.append(c)
        i += 1
    return "".join(aus)


def _wert(roh):
    """A value as stored: quotes that protect blanks and commas, C escapes."""
    aus, i, anfuehrung = [], 0, False
    while i < len(roh):
        c = roh[i]
        if c == '"':
            anfuehrung = not anfuehrung
        elif c == "\\" and i + 1 < len(roh) and roh[i + 1] in _ESCAPES:
            aus.append(_ESCAPES[roh[i + 1]])
            i += 1
        else:
            aus.append(c)
        i += 1
    if anfuehrung:
        raise ValueError(f"offenes Anführungszeichen: {roh!r}")
    wert = "".join(aus)
    return wert[1:] if wert.startswith("@@") else wert


def einstellungen_lesen(text):
    """The settings file as {section: {key: value}}; a line that is neither a section nor "key=value" raises
    ValueError (the program writes none)."""
    abschnitte, abschnitt = {}, "General"
    for nummer, zeile in enumerate(text.splitlines(), start=1):
        zeile = zeile.strip()
        if not zeile:
            continue
        if zeile.startswith("[") and zeile.endswith("]"):
            abschnitt = _schluessel(zeile[1:-1])
            abschnitte.setdefault(abschnitt, {})
            continue
        schluessel, gleich, wert = zeile.partition("=")
        if not gleich:
            raise ValueError(f"Zeile {nummer} ist kein Schlüssel mit Wert: {zeile!r}")
        name = _schluessel(schluessel.strip())
        if name in abschnitte.setdefault(abschnitt, {}):
            raise ValueError(f"Zeile {nummer}: der Schlüssel {name} steht zweimal")
        abschnitte[abschnitt][name] = _wert(wert.strip())
    return abschnitte


def _farbzahl(wert):
    """A stored colour: a whole number the pots take (an RGB number, or a negative system colour)."""
    return bool(GANZZAHL.match(wert)) and -(1 << 31) <= int(wert) <= 0xFFFFFF


def einstellungen_pruefen(abschnitte):
    """Every key the program writes, with a value the program itself accepts; gives a list of faults."""
    fehler = []
    fremd = set(abschnitte) - {"Optionen"}
    if fremd:
        fehler.append(f"fremde Abschnitte: {sorted(fremd)}")
    optionen = abschnitte.get("Optionen", {})
    for name, wert in optionen.items():
        gut = True
        if name in ("AnzahlFarben", "AnzahlBilder"):
            gut = bool(GANZZAHL.match(wert)) and 1 <= int(wert) <= HOECHSTE_TOPFZAHL
        elif name in ("Schaltertöne", "FensterPositionEinschalten"):
            gut = wert in ("0", "1")
        elif name in ("FensterPosLinks", "FensterPosOben"):
            achse = BILDSCHIRM_TWIPS[0 if name.endswith("Links") else 1]
            gut = bool(ZAHL.match(wert)) and -achse / 10 <= float(wert) <= achse
        elif name in ("FensterPosRechts", "FensterPosUnten"):  # width and height
            achse = BILDSCHIRM_TWIPS[0 if name.endswith("Rechts") else 1]
            gut = bool(ZAHL.match(wert)) and 0 < float(wert) <= achse * 1.1
        elif m := re.fullmatch(r"Topf(\d+)", name):
            gut = int(m.group(1)) < HOECHSTE_TOPFZAHL and _farbzahl(wert)
        elif m := re.fullmatch(r"Bild(\d+)", name):
            gut = int(m.group(1)) < HOECHSTE_TOPFZAHL and "\n" not in wert
        elif m := re.fullmatch(r"NameMerkspeicher(\d+)", name):
            gut = 1 <= int(m.group(1)) <= HOECHSTE_TOPFZAHL
        elif m := re.fullmatch(r"Merkspeicher(\d+) Farbtopf(\d+)", name):
            gut = 1 <= int(m.group(1)) <= HOECHSTE_TOPFZAHL and int(m.group(2)) < HOECHSTE_TOPFZAHL \
                and _farbzahl(wert)
        elif name == "Farbsehen":
            gut = wert in SEHWEISEN
        elif name == "Textbeispiel":
            gut = True
        else:
            fehler.append(f"unbekannter Schlüssel {name}={wert!r}")
            continue
        if not gut:
            fehler.append(f"{name}={wert!r} verletzt die Regel des Programms")
    return fehler


def merkzeilen(bytes_):
    """The memo file's lines after the header, without line ends; every line must end with CR LF."""
    if not bytes_:
        return []
    if not bytes_.endswith(b"\r\n"):
        raise AssertionError(f"die Merkdatei endet nicht mit CR LF: {bytes_[-40:]!r}")
    zeilen = bytes_[:-2].split(b"\r\n")
    if any(b"\r" in z or b"\n" in z for z in zeilen):
        raise AssertionError("eine Zeile der Merkdatei enthält ein einzelnes CR oder LF")
    if not zeilen[0].startswith(b"Tintora "):
        raise AssertionError(f"die Kopfzeile der Merkdatei: {zeilen[0]!r}")
    return zeilen[1:]


SANITIZER_MUSTER = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer")


def sanitizer_berichte(log):
    """The lines of a program log that report an AddressSanitizer, LeakSanitizer or UBSan finding."""
    return [z for z in log.splitlines() if SANITIZER_MUSTER.search(z)]

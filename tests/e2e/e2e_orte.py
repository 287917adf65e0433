"""Where the named controls of the real Tintora window are on the screen.

The places are worked out in one place, `Orte`, from the controls' twips (15 twips per pixel) and the window's
geometry; a change of the window's layout is one edit here. `e2e_geruest` uses it and passes its names on.
"""

TWIPS_PRO_PIXEL = 15.0


class E2eFehler(Exception):
    """Something around the program failed (the X server, a tool, the window did not appear)."""



def pixel(twips):
    """Twips to pixels, rounded as the program rounds them (half away from zero)."""
    wert = twips / TWIPS_PRO_PIXEL
    return int(wert + 0.5) if wert >= 0 else -int(-wert + 0.5)


# Design places of the controls in their containers, in twips: container, left, top, width, height.
# The containers are "innen" (the window's area below the menu bar), "Frame6Farbe" (the colour editor panel)
# and "Picture1" (the side panel); where the layout moves a control, `Orte` computes it.
STEUERELEMENTE = {
    "Text8": ("Frame6Farbe", 1035, 45, 1275, 390),
    "Text5": ("Frame6Farbe", 1035, 810, 1236, 345),
    "Farbprobe": ("Frame6Farbe", 135, 3600, 510, 510),
    "Image6": ("Frame6Farbe", 360, 5400, 480, 480),
    "OK": ("Frame6Farbe", 2385, 5175, 1800, 750),
    # The layout gives OKB the rectangle of OK and PfeilB that of Pfeil.
    "OKB": ("Frame6Farbe", 2385, 5175, 1800, 750),
    "Label1": ("Frame6Farbe", 1035, 5760, 1230, 225),
    "Pfeil": ("Frame6Farbe", 4185, 45, 450, 450),
    "PfeilB": ("Frame6Farbe", 4185, 45, 450, 450),
    "Label7": ("Frame6Farbe", 2430, 90, 1830, 240),
    # The layout puts the "W" level with the gradient row (Frame1 top + the presets' height) and the "M" above.
    "W2": ("Frame6Farbe", 225, 4560, 330, 240),
    "LabelMerken": ("Frame6Farbe", 225, 4125, 345, 435),
    # The idle tools symbol and its active twin, which the layout puts on the same place.
    "ImageW": ("Frame6Farbe", 4095, 3645, 480, 480),
    "ImageWB": ("Frame6Farbe", 4095, 3645, 480, 480),
    "Label6": ("Frame6Farbe", 1035, 450, 1050, 210),
    "Image5": ("Frame6Farbe", 405, 765, 480, 480),
    "Label3": ("Frame6Farbe", 1035, 1215, 1680, 225),
    # OK1B takes the rectangle of OK1, as OKB that of OK.
    "OK1": ("Frame6Farbe", 2430, 630, 1800, 750),
    "OK1B": ("Frame6Farbe", 2430, 630, 1800, 750),
    "Label2": ("Frame6Farbe", 0, 3465, 825, 690),
    "Text4": ("Frame6Farbe", 1035, 5400, 1236, 360),
    "Text7": ("Frame6Farbe", 1035, 6120, 1230, 345),
    "Label5": ("Frame6Farbe", 1035, 6480, 1050, 210),
    "Text6": ("Frame6Farbe", 1035, 6840, 2265, 345),
    # The component rows lie in Frame2 (at 1035, 1890 in the colour editor panel).
    "Slider1": ("Frame6Farbe", 1035, 1890 + 135, 2265, 360),
    "Text1": ("Frame6Farbe", 1035 + 2295, 1890 + 135, 550, 384),
    "Slider2": ("Frame6Farbe", 1035, 1890 + 675, 2250, 375),
    "Text2": ("Frame6Farbe", 1035 + 2295, 1890 + 675, 550, 384),
    "Slider3": ("Frame6Farbe", 1035, 1890 + 1215, 2250, 375),
    "Text3": ("Frame6Farbe", 1035 + 2295, 1890 + 1215, 550, 384),
    "Slider4": ("Frame6Farbe", 1035, 1890 + 1755, 2250, 375),
}

# The presets F1(0..9) abut in one row at the top of Frame1 (at 1035, 4275 in the colour editor panel).
FRAME1 = (1035, 4275)
VORGABE_BREITE = 375
VORGABE_HOEHE = 285

# Layout constants of the window (twips and pixels), as the program uses them.
BILD11_BREITE = 4995  # Image11, the left background strip; the margins are 2 % of it
PICTURE1_LINKS = 5040
STATUSLEISTE_PX = 22  # 330 twips
SEITENRAHMEN_PX = 8  # the window's widths count this frame around the inner area
BREITE_EINGEFAHREN = 5100
BREITE_AUSGEFAHREN = 12200
EXIT_SYMBOL = 480  # FrameFarbeAus: width and height
# Back colour of the colour editor panel; found on the screen it anchors every place.
EDITOR_HINTERGRUND = (31, 11, 143)


def fensterbreite_px(twips):
    """The X window's width in pixels for a window width in twips."""
    return pixel(twips) - SEITENRAHMEN_PX


SCHMAL = fensterbreite_px(BREITE_EINGEFAHREN)
BREIT = fensterbreite_px(BREITE_AUSGEFAHREN)
WEISS = (255, 255, 255)


class Orte:
    """Screen places (pixels) of named controls, from the window's geometry and the controls' twips.

    The window is read with xdotool; the height of the menu bar (which depends on the font) is found from the
    place where the colour editor panel begins on the screen. Made right after each start: places that hang
    on the start width (the exit symbol) are taken from the window as it was then.
    """

    def __init__(self, fenster, bild):
        self.x, self.y, self.breite, self.hoehe = fenster
        self.menue = self._menuehoehe(bild)

    def innen_hoehe_px(self, menue=None):
        return self.hoehe - (self.menue if menue is None else menue) - STATUSLEISTE_PX

    def _rand_px(self, innen_hoehe_px):
        """Margins of the panels inside the inner area: 2 % of Image11 (its width stays, its height follows)."""
        mx = BILD11_BREITE / 100 * 2
        my = innen_hoehe_px * TWIPS_PRO_PIXEL / 100 * 2
        return mx, my

    def _menuehoehe(self, bild):
        mx, _ = self._rand_px(0)
        spalte = self.x + pixel(mx) + 2
        oben = None
        for y in range(self.y, self.y + min(self.hoehe, 200)):
            if bild.getpixel((spalte, y))[:3] == EDITOR_HINTERGRUND:
                oben = y - self.y
                break
        if oben is None:
            raise E2eFehler("der Farbeditor (Frame6Farbe) ist auf dem Bildschirm nicht zu finden")
        for menue in range(0, oben + 1):
            _, my = self._rand_px(self.hoehe - menue - STATUSLEISTE_PX)
            if menue + pixel(my) == oben:
                return menue
        raise E2eFehler(f"Frame6Farbe beginnt {oben} px unter dem Fensterrand; das passt zu keinem Menü")

    def container(self, name):
        """Top left corner of a container on the screen."""
        innen = (self.x, self.y + self.menue)
        mx, my = self._rand_px(self.innen_hoehe_px())
        if name == "innen":
            return innen
        if name == "Frame6Farbe":
            return innen[0] + pixel(mx), innen[1] + pixel(my)
        if name == "Picture1":
            return innen[0] + pixel(PICTURE1_LINKS), innen[1] + pixel(my)
        raise KeyError(name)

    def rechteck_twips(self, name):
        """Container and rectangle in twips of a named control, also those the layout places."""
        if name in STEUERELEMENTE:
            return STEUERELEMENTE[name]
        if name.startswith("Topf(") and name.endswith(")"):
            return self._topf(int(name[5:-1]))
        if name.startswith("Topfschalter(") and name.endswith(")"):
            container, links, oben, breite, hoehe = self._topf(int(name[13:-1]))
            return container, 0, oben, links, hoehe
        if name == "Picture2":
            return self._ansicht()
        if name.startswith("Bild(") and name.endswith(")"):
            return self._bildtopf(int(name[5:-1]))
        if name in ("FrameFarbeAus", "FrameFarbeAusB"):
            return self._exit_symbol()
        if name.startswith("F1(") and name.endswith(")"):
            n = int(name[3:-1])
            return ("Frame6Farbe", FRAME1[0] + n * VORGABE_BREITE, FRAME1[1], VORGABE_BREITE, VORGABE_HOEHE)
        if name == "Picture3":
            return self._merkfelder()
        if name.startswith("Command1(") and name.endswith(")"):
            return self._merkknopf(int(name[9:-1]))
        if name in ("FrameW", "SliderW", "FarbeW", "PictureW") or name.startswith(("CommandW(", "Label10(")):
            return self._werkzeug(name)
        if name == "Frame6Farbe":
            mx, my = self._rand_px(self.innen_hoehe_px())
            return ("Frame6Farbe", 0, 0, BILD11_BREITE - 2 * mx, self.innen_hoehe_px() * TWIPS_PRO_PIXEL - 2 * my)
        raise KeyError(name)

    def _werkzeug(self, name):
        """The tools panel lies on the colour editor panel: four buttons in fifths of its width (the last two
        fifths wide), the colour template and the slider below them, the row of eight tool labels, and the
        tools picture filling the rest."""
        _, _, _, breite, hoehe = self.rechteck_twips("Frame6Farbe")
        fuenftel = breite / 5
        if name == "FrameW":
            return ("Frame6Farbe", 0, 0, breite, hoehe)
        if name.startswith("CommandW("):
            n = int(name[9:-1])
            return ("Frame6Farbe", 30 + n * fuenftel, 270, 2 * fuenftel if n == 3 else fuenftel, 780)
        oben = 270 + 780
        if name == "FarbeW":
            return ("Frame6Farbe", 30, oben, fuenftel, 330)
        slider_breite = breite - (30 + fuenftel)
        if name == "SliderW":
            return ("Frame6Farbe", 30 + fuenftel, oben, slider_breite, 330)
        zeile = oben + 330 + 10
        if name.startswith("Label10("):
            n = int(name[8:-1])
            b = (fuenftel + slider_breite) / 8
            return ("Frame6Farbe", 30 + n * b, zeile, b, 285)
        if name == "PictureW":
            return ("Frame6Farbe", 0, zeile + 285, breite, hoehe - zeile - 285)
        raise KeyError(name)

    def _topf(self, n, anzahl=10):
        """Colour pot n of `anzahl`: a column beside the pot buttons, one row each over the side panel."""
        mx, my = self._rand_px(self.innen_hoehe_px())
        panel_hoehe = self.innen_hoehe_px() * TWIPS_PRO_PIXEL - 2 * my
        h = (panel_hoehe - 60) / anzahl
        return ("Picture1", 550, n * h, 550, h)

    def _seitenfeld_ausgefahren(self):
        """Width and height of the side panel (Picture1) in the wide window, in twips."""
        mx, my = self._rand_px(self.innen_hoehe_px())
        innen_breite = BREITE_AUSGEFAHREN - SEITENRAHMEN_PX * TWIPS_PRO_PIXEL
        return innen_breite - PICTURE1_LINKS - mx, self.innen_hoehe_px() * TWIPS_PRO_PIXEL - 2 * my

    def _ansicht(self):
        """The picture view Picture2 in the wide window: right of the pots, below the picture pots."""
        breite, hoehe = self._seitenfeld_ausgefahren()
        return ("Picture1", 1100, 500, breite - 1100, hoehe - 500)

    def _bildtopf(self, n, anzahl=10):
        """Picture pot n of `anzahl` in the wide window: a row above the view, 10 twips per pot left free."""
        _, _, _, ansicht_breite, _ = self._ansicht()
        b = ansicht_breite / anzahl - 10
        return ("Picture1", 1100 + n * b, 0, b, 500)

    def _merkfelder(self):
        """The memo palette's field area: the palette lies over the colour editor panel, its buttons (780 twips
        high) below the area."""
        _, _, _, breite, hoehe = self.rechteck_twips("Frame6Farbe")
        return ("Frame6Farbe", 100, 300, breite - 200, hoehe - 780 - 400)

    def _merkknopf(self, n):
        """The memo palette's buttons: a row 30 twips below the field area, in fifths of its width (the last
        two fifths wide)."""
        container, links, oben, breite, hoehe = self._merkfelder()
        fuenftel = breite / 5
        return (container, links + n * fuenftel, oben + hoehe + 30, 2 * fuenftel if n == 3 else fuenftel, 780)

    def _exit_symbol(self):
        """The exit symbol: at the bottom of the colour editor panel, at the right edge of the inner width the
        window had at its first layout (the start width), but never beyond the panel."""
        mx, my = self._rand_px(self.innen_hoehe_px())
        panel_breite = BILD11_BREITE - 2 * mx
        # The inner width is the window's outer width less the frame, that is the X window's width.
        breite_anfang = self.breite * TWIPS_PRO_PIXEL
        links = min(breite_anfang - 2 * mx - EXIT_SYMBOL, panel_breite - EXIT_SYMBOL)
        hoehe = self.innen_hoehe_px() * TWIPS_PRO_PIXEL
        return ("Frame6Farbe", links, hoehe - 2 * my - EXIT_SYMBOL, EXIT_SYMBOL, EXIT_SYMBOL)

    def rechteck(self, name):
        """Rectangle of a named control on the screen: left, top, width, height in pixels."""
        container, links, oben, breite, hoehe = self.rechteck_twips(name)
        cx, cy = self.container(container)
        return cx + pixel(links), cy + pixel(oben), pixel(breite), pixel(hoehe)

    def punkt(self, name, dx=None, dy=None):
        """A point of a control: by default its centre; dx, dy in pixels from its top left corner."""
        links, oben, breite, hoehe = self.rechteck(name)
        return links + (breite // 2 if dx is None else dx), oben + (hoehe // 2 if dy is None else dy)


# --- the program -----------------------------------------------------------------------------------------------

/*
 * Parses one CSS colour text into Anteile. The text may be a hex code, a colour name looked up by
 * cssNameLesen, or one of the functions rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab()
 * and oklch(). Leser walks the text with a single read position i_. For a function it first
 * collects everything up to ")" as values and separators, then checks the separator pattern of the
 * comma or the space form, and only then converts the three values through the colour models.
 * Every failure leaves a German sentence in fehler_ and no colour.
 */
#include "colour/css_farbe.h"

#include "colour/css_farbnamen.h"
#include "colour/css_zahl.h"
#include "colour/farbmodelle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tintora {

namespace {

// Used to turn rad into degrees.
constexpr double Pi = 3.14159265358979323846;

// No message quotes more than this many characters of the text.
constexpr std::size_t ZitatHoechstens = 40;

// More elements than the longest valid list (four values and three commas) need not be looked at.
constexpr std::size_t ElementeHoechstens = 8;

// White space as CSS counts it: blank, tab, LF, CR and FF. Other control characters are not white
// space here and end up reported as unexpected.
bool leerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool buchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Characters of a name (colour name, function, unit, keyword); ASCII only.
bool namenszeichen(char c) {
    return buchstabe(c) || ziffer(c) || c == '_' || c == '-';
}

// Changes ASCII capitals only; every other byte, including those of UTF-8 sequences, stays as it
// is.
char klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII comparison ignoring case; `kleines` is lower case.
bool gleich(std::string_view text, std::string_view kleines) {
    if (text.size() != kleines.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (klein(text[i]) != kleines[i])
            return false;
    return true;
}

// A piece of the text (made of name or number characters only) for a message, in German quotes, cut at
// ZitatHoechstens characters.
std::string zitat(std::string_view stueck, std::string_view anhang = {}) {
    // For example, a 50-character word gives its first 40 characters and "…" inside the quotes;
    // anhang goes after the cut, so an added "()" is never lost.
    std::string t = "„";
    t.append(stueck.substr(0, ZitatHoechstens));
    if (stueck.size() > ZitatHoechstens)
        t.append("…");
    t.append(anhang).append("“");
    return t;
}

// Turns a 0-based index into the 1-based position shown to the user, so index 0 gives "1". The
// 24-byte buffer holds the 20 digits of any 64-bit value, so to_chars cannot fail here and its
// error is ignored.
std::string stelle(std::size_t index) {
    char puffer[24];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, index + 1);
    (void)fehler;
    return std::string(puffer, ende);
}

// Only printable ASCII from "!" to "~" is quoted. A blank, a control character or a byte of a
// multi-byte UTF-8 character gets only its position, so no broken UTF-8 goes into the message.
std::string unerwartet(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c > ' ' && c < 127)
        return "Unerwartetes Zeichen „" + std::string(1, c) + "“ an Stelle " + stelle(i) + ".";
    return "Unerwartetes Zeichen an Stelle " + stelle(i) + ".";
}

// One value inside a colour function.
enum class Art { Zahl, Prozent, Winkel, Keiner };
// One parsed value. A percentage keeps its number as written (50% is 50) and is scaled later by
// zahlOderProzent; an angle is turned into degrees at once.
struct Wert {
    Art art = Art::Zahl;
    double zahl = 0;            // a Winkel in degrees
    // Points into the text being read, so it is valid only while that text lives.
    std::string_view einheit{}; // of a Winkel, for messages
};

// A value or one of the separators "," and "/".
enum class Element { Wert, Komma, Strich };

struct Farbfunktion {
    std::string_view name;
    bool kommasErlaubt;
};

// kommasErlaubt marks the four functions that also take the comma form; the others accept only
// blanks and "/".
constexpr std::array<Farbfunktion, 9> Farbfunktionen{{
    {"rgb", true},
    {"rgba", true},
    {"hsl", true},
    {"hsla", true},
    {"hwb", false},
    {"lab", false},
    {"lch", false},
    {"oklab", false},
    {"oklch", false},
}};

// Clamps to 0..255 and rounds half up: 127.5 gives 128, -3 gives 0 and 300 gives 255.
double anteil255(double wert) {
    return std::floor(std::clamp(wert, 0.0, 255.0) + 0.5);
}

// Nothing resets a Leser's read position or its collected values, so each Leser reads one text
// once; cssFarbeLesen makes a new one per call.
class Leser {
public:
    explicit Leser(std::string_view text) : t_(text) {}

    Farbleseergebnis lesen() {
        // Blanks at both ends are skipped, but only the end is cut from t_. Thus i_ and every
        // position in a message still count from the start of the text as given.
        std::size_t anfang = 0;
        std::size_t ende = t_.size();
        while (anfang < ende && leerzeichen(t_[anfang]))
            ++anfang;
        while (ende > anfang && leerzeichen(t_[ende - 1]))
            --ende;
        if (anfang == ende)
            return fehler("Es wurde keine Farbe angegeben.");
        t_ = t_.substr(0, ende);
        i_ = anfang;

        std::optional<Anteile> farbe;
        // The first character chooses the form; "-" and "_" count as the start of a name because
        // they are name characters.
        if (t_[i_] == '#')
            farbe = hex();
        else if (buchstabe(t_[i_]) || t_[i_] == '-' || t_[i_] == '_')
            farbe = nameOderFunktion();
        else
            fehler_ = "Eine Farbe beginnt mit „#“, einem Farbnamen oder einer Farbfunktion wie rgb().";
        // A colour that parsed but leaves text behind is refused, as in "#fff x".
        if (farbe && i_ < t_.size())
            return fehler("Nach der Farbe folgt noch weiterer Text.");
        if (!farbe)
            return {std::nullopt, fehler_};
        return {farbe, {}};
    }

private:
    Farbleseergebnis fehler(std::string text) { return {std::nullopt, std::move(text)}; }

    // Stores the message and gives nullopt, which converts to any optional return type, so a
    // failing step is a single return statement.
    std::nullopt_t scheitern(std::string text) {
        fehler_ = std::move(text);
        return std::nullopt;
    }

    // The end of the filled part of element_, so searches see only elements that were read.
    std::array<Element, ElementeHoechstens>::const_iterator elementeEnde() const {
        return element_.cbegin() + static_cast<std::ptrdiff_t>(elemente_);
    }

    // Reads a run of name characters from i_ and moves past it; the view is empty when i_ is not
    // on one.
    std::string_view name() {
        const std::size_t anfang = i_;
        while (i_ < t_.size() && namenszeichen(t_[i_]))
            ++i_;
        return t_.substr(anfang, i_ - anfang);
    }

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa".
    std::optional<Anteile> hex() {
        // The digits are read as a run of name characters, so a stray "g" or "_" is caught as a
        // bad digit instead of being left as trailing text.
        ++i_;
        const std::string_view ziffern = name();
        for (const char c : ziffern)
            if (hexZiffernwert(c) < 0)
                return scheitern("Nach „#“ dürfen nur Hexadezimalziffern (0–9, A–F) stehen.");
        const auto wert = [&](std::size_t i) {
            return hexZiffernwert(ziffern[i]);
        };
        switch (ziffern.size()) {
        // Each digit of the short form is repeated: f gives 17·15 = 255, so "#f80" is 255,136,0.
        // The alpha digit of the four- and eight-digit forms is read but dropped.
        case 3:
        case 4:
            return Anteile{17 * wert(0), 17 * wert(1), 17 * wert(2)};
        // For example, "#1a2b3c" gives 16·1+10 = 26, then 43 and 60.
        case 6:
        case 8:
            return Anteile{16 * wert(0) + wert(1), 16 * wert(2) + wert(3), 16 * wert(4) + wert(5)};
        default:
            // With no digits at all and a character right after "#", as in "#(", that character is
            // named. Otherwise, as with "#" alone or "#12345", the message is about the digit
            // count.
            if (i_ < t_.size() && ziffern.empty() && !leerzeichen(t_[i_]))
                return scheitern(unerwartet(t_, i_));
            return scheitern("Nach „#“ stehen 3, 4, 6 oder 8 Hexadezimalziffern.");
        }
    }

    std::optional<Anteile> nameOderFunktion() {
        // The word is never empty here, since lesen comes here only on a name character.
        const std::string_view wort = name();
        if (i_ < t_.size() && t_[i_] == '(') {
            ++i_;
            return funktion(wort);
        }
        // A blank between a name and "(" is looked for, so "rgb (1 2 3)" gets its own message
        // instead of the unknown-name one.
        std::size_t j = i_;
        while (j < t_.size() && leerzeichen(t_[j]))
            ++j;
        if (j < t_.size() && t_[j] == '(')
            return scheitern("Zwischen " + zitat(wort) + " und „(“ darf kein Leerzeichen stehen.");
        if (const std::optional<Anteile> farbe = cssNameLesen(wort))
            return farbe;
        // An unknown word directly followed by another character, as in "foo!", names that
        // character.
        if (i_ < t_.size() && !leerzeichen(t_[i_]))
            return scheitern(unerwartet(t_, i_));
        if (gleich(wort, "transparent"))
            return scheitern("„transparent“ ist durchsichtig und hat keine Farbe.");
        if (gleich(wort, "currentcolor"))
            return scheitern("„currentcolor“ hängt vom Umfeld ab und ist hier keine Farbe.");
        return scheitern("Unbekannter Farbname " + zitat(wort) + ".");
    }

    // Message for a function outside Farbfunktionen: calc and color get fixed wording, and any
    // other name is quoted with "()" added.
    static std::string funktionNichtUnterstuetzt(std::string_view name) {
        if (gleich(name, "calc"))
            return "Die Funktion calc() wird nicht unterstützt.";
        if (gleich(name, "color"))
            return "color() wird nicht unterstützt.";
        return "Die Funktion " + zitat(name, "()") + " wird nicht unterstützt.";
    }

    std::optional<Anteile> funktion(std::string_view name) {
        // Function names match in any case, and the table's lower-case name is used from here on,
        // so "RGB(" is handled as rgb.
        const auto f = std::find_if(Farbfunktionen.begin(), Farbfunktionen.end(),
                                    [&](const Farbfunktion& k) { return gleich(name, k.name); });
        if (f == Farbfunktionen.end())
            return scheitern(funktionNichtUnterstuetzt(name));
        if (!inhaltLesen())
            return std::nullopt;
        // Any comma at all selects the comma form, which only the functions marked in the table
        // allow.
        const bool kommas = std::find(element_.cbegin(), elementeEnde(), Element::Komma) != elementeEnde();
        if (kommas && !f->kommasErlaubt)
            return scheitern("In " + std::string(f->name) +
                             "() werden die Werte durch Leerzeichen getrennt, nicht durch Kommas.");
        if (!(kommas ? kommaFolgePruefen() : leerFolgePruefen()))
            return std::nullopt;
        const std::string_view n = f->name;
        if (n == "rgb" || n == "rgba")
            return rgb(kommas);
        if (n == "hsl" || n == "hsla")
            return hsl(kommas);
        if (n == "hwb")
            return hwb();
        if (n == "lab" || n == "lch")
            return labOderLch(n == "lch");
        // Only oklab and oklch are left at this point.
        return oklabOderOklch(n == "oklch");
    }

    // Everything up to ")" as values and separators.
    bool inhaltLesen() {
        // Each turn skips blanks, then ends at ")", records a separator or reads a value.
        for (;;) {
            while (i_ < t_.size() && leerzeichen(t_[i_]))
                ++i_;
            if (i_ == t_.size()) {
                fehler_ = "Die schließende Klammer „)“ fehlt.";
                return false;
            }
            const char c = t_[i_];
            if (c == ')') {
                ++i_;
                return true;
            }
            // Checked before anything is stored, so element_ and wert_ are never written past
            // their 8 places. Each value also adds an element, so werte_ never exceeds elemente_.
            if (elemente_ == ElementeHoechstens) {
                fehler_ = "Zu viele Werte.";
                return false;
            }
            if (c == ',' || c == '/') {
                element_[elemente_++] = c == ',' ? Element::Komma : Element::Strich;
                ++i_;
                continue;
            }
            if (!wertLesen())
                return false;
            element_[elemente_++] = Element::Wert;
            // A value ends at a blank, a separator or the closing bracket.
            if (i_ < t_.size() && !leerzeichen(t_[i_]) && t_[i_] != ',' && t_[i_] != '/' && t_[i_] != ')') {
                fehler_ =
                    buchstabe(t_[i_]) || ziffer(t_[i_]) || t_[i_] == '+' || t_[i_] == '-' || t_[i_] == '.'
                        ? "Zwischen zwei Werten fehlt ein Leerzeichen."
                        : unerwartet(t_, i_);
                return false;
            }
        }
    }

    bool wertLesen() {
        const std::size_t anfang = i_;
        // cssZahlEnde gives back i_ when no number starts here; then only a keyword may follow.
        const std::size_t ende = cssZahlEnde(t_, i_);
        if (ende == i_) {
            if (!(buchstabe(t_[i_]) || t_[i_] == '-' || t_[i_] == '_')) {
                fehler_ = unerwartet(t_, i_);
                return false;
            }
            const std::string_view wort = name();
            // A word followed by "(" inside a function is refused: as nested when it is a colour
            // function, as not supported otherwise.
            if (i_ < t_.size() && t_[i_] == '(') {
                const bool farbfunktion =
                    std::any_of(Farbfunktionen.begin(), Farbfunktionen.end(),
                                [&](const Farbfunktion& k) { return gleich(wort, k.name); });
                fehler_ = farbfunktion ? "Eine Farbfunktion kann nicht in einer anderen stehen."
                                       : funktionNichtUnterstuetzt(wort);
                return false;
            }
            // none is stored as a value of art Keiner with number 0, and it still counts as one
            // value for the separator checks.
            if (gleich(wort, "none")) {
                wert_[werte_++] = {Art::Keiner, 0, {}};
                return true;
            }
            if (gleich(wort, "nan") || gleich(wort, "infinity") || gleich(wort, "-infinity")) {
                fehler_ = "NaN und Unendlich sind keine Farbwerte.";
                return false;
            }
            fehler_ = "Unbekannter Wert " + zitat(wort) + ".";
            return false;
        }
        const std::string_view text = t_.substr(anfang, ende - anfang);
        double zahl = 0;
        switch (cssZahlLesen(text, zahl)) {
        case CssZahlFehler::Keiner:
            break;
        case CssZahlFehler::ZuGross:
            fehler_ = "Die Zahl " + zitat(text) + " ist zu groß.";
            return false;
        case CssZahlFehler::Unlesbar:
            fehler_ = "Die Zahl " + zitat(text) + " ist nicht lesbar.";
            return false;
        }
        // i_ moves past the number only once it has parsed.
        i_ = ende;
        Wert w{Art::Zahl, zahl, {}};
        if (i_ < t_.size() && t_[i_] == '%') {
            ++i_;
            w.art = Art::Prozent;
        } else if (i_ < t_.size() && (buchstabe(t_[i_]) || t_[i_] == '_')) {
            const std::string_view einheit = name();
            w.art = Art::Winkel;
            w.einheit = einheit;
            if (gleich(einheit, "deg"))
                w.zahl = zahl;
            else if (gleich(einheit, "grad"))
                w.zahl = zahl * 0.9;
            else if (gleich(einheit, "rad"))
                w.zahl = zahl * 180 / Pi;
            else if (gleich(einheit, "turn"))
                w.zahl = zahl * 360;
            else {
                fehler_ = "Die Einheit " + zitat(einheit) + " gibt es in einer Farbe nicht.";
                return false;
            }
            // The conversion can leave the finite range, for a huge turn value times 360; that is
            // refused as too big.
            if (!std::isfinite(w.zahl)) {
                fehler_ = "Die Zahl " + zitat(text) + " ist zu groß.";
                return false;
            }
        }
        wert_[werte_++] = w;
        return true;
    }

    // "a, b, c" or "a, b, c, alpha".
    bool kommaFolgePruefen() {
        // Even places must hold values and odd places commas, so "1, 2, 3" is Wert Komma Wert
        // Komma Wert. A comma on an even place, as in "1,,2,3", is a missing value; a value on an
        // odd place, as in "1 2, 3", mixes blanks and commas.
        for (std::size_t i = 0; i < elemente_; ++i) {
            const bool wertErwartet = i % 2 == 0;
            if (element_[i] == Element::Strich) {
                fehler_ = "Kommas und Leerzeichen dürfen in einer Farbe nicht gemischt werden.";
                return false;
            }
            if ((element_[i] == Element::Wert) != wertErwartet) {
                fehler_ = wertErwartet
                              ? "Es fehlt ein Wert."
                              : "Kommas und Leerzeichen dürfen in einer Farbe nicht gemischt werden.";
                return false;
            }
        }
        // An even element count means a trailing comma, as in "1, 2, 3,".
        if (elemente_ % 2 == 0 || werte_ < 3) {
            fehler_ = "Es fehlt ein Wert.";
            return false;
        }
        if (werte_ > 4) {
            fehler_ = "Zu viele Werte.";
            return false;
        }
        // none has no comma form, so it is refused here even though the pattern fits.
        for (std::size_t i = 0; i < werte_; ++i)
            if (wert_[i].art == Art::Keiner) {
                fehler_ = "„none“ ist nur in der Schreibweise ohne Kommas erlaubt.";
                return false;
            }
        return true;
    }

    // "a b c" or "a b c / alpha".
    bool leerFolgePruefen() {
        // Without commas every element before the first "/" is a value, and exactly three must
        // stand there. For example, "50 20 -30 / 0.5" has three in front and one behind; "1 2 3 4"
        // has too many.
        const auto strich = std::find(element_.cbegin(), elementeEnde(), Element::Strich);
        const auto vorne = static_cast<std::size_t>(strich - element_.cbegin());
        if (vorne < 3) {
            fehler_ = "Es fehlt ein Wert.";
            return false;
        }
        if (vorne > 3) {
            fehler_ = "Zu viele Werte.";
            return false;
        }
        if (strich == elementeEnde())
            return true;
        // After the slash there must be exactly one element, and it must be a value. Nothing
        // there, a second value or a second "/" is refused, so "1 2 3 / /" lacks the opacity.
        const std::size_t hinten = elemente_ - vorne - 1;
        if (hinten == 0) {
            fehler_ = "Nach „/“ fehlt die Deckkraft.";
            return false;
        }
        if (hinten > 1) {
            fehler_ = "Zu viele Werte.";
            return false;
        }
        if (element_[elemente_ - 1] != Element::Wert) {
            fehler_ = "Nach „/“ fehlt die Deckkraft.";
            return false;
        }
        return true;
    }

    // True for anything but an angle; for an angle it leaves a message naming the unit.
    bool keinWinkel(const Wert& w) {
        if (w.art != Art::Winkel)
            return true;
        fehler_ = "Die Einheit " + zitat(w.einheit) + " gehört nur zum Farbton.";
        return false;
    }

    // The opacity, when there is one, must be a number or a percentage; it is not kept.
    bool deckkraftPruefen() { return werte_ < 4 || keinWinkel(wert_[3]); }

    // A bare number counts as degrees, like a deg value; none gives a default Farbton; a
    // percentage is refused.
    std::optional<Farbton> farbton(const Wert& w) {
        switch (w.art) {
        case Art::Keiner:
            return Farbton{};
        case Art::Prozent:
            fehler_ = "Der Farbton ist eine Zahl oder ein Winkel (deg, grad, rad, turn), kein Prozentwert.";
            return std::nullopt;
        default:
            return Farbton{w.zahl, false};
        }
    }

    // A number, or a percentage of `hundertProzent`; none counts as 0.
    std::optional<double> zahlOderProzent(const Wert& w, double hundertProzent) {
        // For example, 50% with hundertProzent 255 gives 127.5. A none value carries 0 and art
        // Keiner, so it falls through to its number 0.
        if (!keinWinkel(w))
            return std::nullopt;
        if (w.art == Art::Prozent)
            return w.zahl * hundertProzent / 100;
        return w.zahl;
    }

    std::optional<Anteile> rgb(bool kommas) {
        if (kommas) {
            // The comma form wants all three values of one kind, so "rgb(255, 50%, 0)" is refused,
            // while the space form mixes freely. An angle is reported before the mix.
            const Art art = wert_[0].art;
            for (std::size_t i = 0; i < 3; ++i) {
                if (!keinWinkel(wert_[i]))
                    return std::nullopt;
                if (wert_[i].art != art)
                    return scheitern("In rgb() mit Kommas sind entweder alle drei Werte Zahlen oder alle "
                                     "drei Prozentwerte.");
            }
        }
        std::array<int, 3> k{};
        // Each channel is a number on 0..255 or a percentage of 255, clamped and rounded, so
        // "rgb(50% 0 300)" gives 128,0,255.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<double> v = zahlOderProzent(wert_[i], 255);
            if (!v)
                return std::nullopt;
            k[i] = static_cast<int>(anteil255(*v));
        }
        if (!deckkraftPruefen())
            return std::nullopt;
        return Anteile{k[0], k[1], k[2]};
    }

    std::optional<Anteile> hsl(bool kommas) {
        const std::optional<Farbton> h = farbton(wert_[0]);
        if (!h)
            return std::nullopt;
        // In the comma form saturation and lightness must be percentages; an angle among them gets
        // the unit message, any other kind this one.
        if (kommas && (wert_[1].art != Art::Prozent || wert_[2].art != Art::Prozent)) {
            if (!keinWinkel(wert_[1]) || !keinWinkel(wert_[2]))
                return std::nullopt;
            return scheitern("In hsl() mit Kommas sind Sättigung und Helligkeit Prozentwerte.");
        }
        // Both values are on 0..100, given as a percentage or a bare number, then clamped and
        // scaled to 0..1, so "hsl(120 50% 150%)" uses 0.5 and 1. Each step runs only if the one
        // before succeeded, so fehler_ keeps the first failure's message.
        const std::optional<double> s = zahlOderProzent(wert_[1], 100);
        const std::optional<double> l = s ? zahlOderProzent(wert_[2], 100) : std::nullopt;
        if (!l || !deckkraftPruefen())
            return std::nullopt;
        return anteileAus(
            srgbAus(Hsl{*h, std::clamp(*s, 0.0, 100.0) / 100, std::clamp(*l, 0.0, 100.0) / 100}));
    }

    std::optional<Anteile> hwb() {
        const std::optional<Farbton> h = farbton(wert_[0]);
        const std::optional<double> w = h ? zahlOderProzent(wert_[1], 100) : std::nullopt;
        const std::optional<double> b = w ? zahlOderProzent(wert_[2], 100) : std::nullopt;
        if (!b || !deckkraftPruefen())
            return std::nullopt;
        // Whiteness and blackness are each clamped to 0..100 and scaled to 0..1 on their own.
        return anteileAus(srgbAusHwb(*h, std::clamp(*w, 0.0, 100.0) / 100, std::clamp(*b, 0.0, 100.0) / 100));
    }

    std::optional<Anteile> labOderLch(bool lch) {
        const std::optional<double> l = zahlOderProzent(wert_[0], 100);
        if (!l)
            return std::nullopt;
        // L is a number or a percentage of 100, clamped to 0..100.
        const double hell = std::clamp(*l, 0.0, 100.0);
        if (lch) {
            // In lch 100% chroma stands for 150 and negative chroma becomes 0. The a and b of lab
            // take 125 per 100% and are not clamped.
            const std::optional<double> c = zahlOderProzent(wert_[1], 150);
            const std::optional<Farbton> h = c ? farbton(wert_[2]) : std::nullopt;
            if (!h || !deckkraftPruefen())
                return std::nullopt;
            return anteileAus(srgbAus(Lch{hell, std::max(*c, 0.0), *h}));
        }
        const std::optional<double> a = zahlOderProzent(wert_[1], 125);
        const std::optional<double> b = a ? zahlOderProzent(wert_[2], 125) : std::nullopt;
        if (!b || !deckkraftPruefen())
            return std::nullopt;
        return anteileAus(srgbAus(Lab{hell, *a, *b}));
    }

    std::optional<Anteile> oklabOderOklch(bool oklch) {
        const std::optional<double> l = zahlOderProzent(wert_[0], 1);
        if (!l)
            return std::nullopt;
        // In OKLab L runs 0..1, so 40% gives 0.4. Chroma, a and b take 0.4 per 100%, so 50% gives
        // 0.2.
        const double hell = std::clamp(*l, 0.0, 1.0);
        if (oklch) {
            const std::optional<double> c = zahlOderProzent(wert_[1], 0.4);
            const std::optional<Farbton> h = c ? farbton(wert_[2]) : std::nullopt;
            if (!h || !deckkraftPruefen())
                return std::nullopt;
            return anteileAus(srgbAus(OkLch{hell, std::max(*c, 0.0), *h}));
        }
        const std::optional<double> a = zahlOderProzent(wert_[1], 0.4);
        const std::optional<double> b = a ? zahlOderProzent(wert_[2], 0.4) : std::nullopt;
        if (!b || !deckkraftPruefen())
            return std::nullopt;
        return anteileAus(srgbAus(OkLab{hell, *a, *b}));
    }

    // The text with trailing blanks cut; i_ indexes it from the start of the text as given.
    std::string_view t_;
    std::size_t i_ = 0;
    // The message of the latest failure; lesen passes it on only when there is no colour.
    std::string fehler_;
    // The values and separators inside the brackets, and the values alone, in order; the checks of the
    // separators make sure there are three or four values before they are used.
    std::array<Element, ElementeHoechstens> element_{};
    std::size_t elemente_ = 0;
    std::array<Wert, ElementeHoechstens> wert_{};
    std::size_t werte_ = 0;
};

} // namespace

Farbleseergebnis cssFarbeLesen(std::string_view text) {
    return Leser(text).lesen();
}

} // namespace tintora

/*
 * Reads and writes INI text in the layout QSettings uses. iniLesen splits the bytes into lines and
 * decodes each line as UTF-8, or as Latin-1 when that fails. It follows the current section,
 * starting from "General", and collects key=value pairs into IniInhalt::abschnitte, recording the
 * line numbers it could not take in beschaedigteZeilen. iniSchreiben goes the other way from
 * IniAbschnitte. It escapes keys with "%" forms and values with C escapes, "@" forms and quotes,
 * which schluesselLesen and wertLesen take apart again.
 */
#include "system/ini_text.h"

#include <QStringDecoder>
#include <QStringList>
#include <optional>

namespace tintora {

namespace {

// Keys read before any header land in this section; when writing, it goes first and gets no header
// of its own.
const QString Hauptabschnitt = QStringLiteral("General");

// Returns -1 for any character that is not a hex digit, which callers use to stop or reject.
int hexWert(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A line is UTF-8 when it decodes as UTF-8; otherwise it was written by hand in Latin-1.
QString zeileDekodieren(QByteArrayView roh) {
    // Stateless decoding treats each line on its own, so one invalid byte turns that whole line to
    // Latin-1 without affecting the others.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(roh);
    if (utf8.hasError())
        return QString::fromLatin1(roh);
    return text;
}

// A tab is allowed; any other character below 0x20 marks the line as damaged.
bool hatSteuerzeichen(QStringView zeile) {
    for (const QChar c : zeile)
        if (c.unicode() < 0x20 && c != u'\t')
            return true;
    return false;
}

// "%F6" and "%U20AC" stand for one character, "\" for "/".
QString schluesselLesen(QStringView roh) {
    QString s;
    s.reserve(roh.size());
    for (qsizetype i = 0; i < roh.size(); ++i) {
        const QChar c = roh[i];
        // The reverse of schluesselSchreiben, which writes "/" as "\".
        if (c == u'\\') {
            s += u'/';
            continue;
        }
        if (c == u'%') {
            // "%U" needs four more characters, all hex digits; otherwise the two-digit form is
            // tried next, and a "%" that fits neither stays as written.
            if (i + 5 < roh.size() && roh[i + 1] == u'U') {
                int wert = 0;
                bool gut = true;
                for (int k = 2; k <= 5; ++k) {
                    const int h = hexWert(roh[i + k]);
                    gut = gut && h >= 0;
                    wert = wert * 16 + h;
                }
                if (gut) {
                    s += QChar(static_cast<char16_t>(wert));
                    i += 5;
                    continue;
                }
            }
            // "%F6" gives one character with that code; "%G1" keeps the "%" and goes on with "G".
            if (i + 2 < roh.size()) {
                const int hoch = hexWert(roh[i + 1]);
                const int tief = hexWert(roh[i + 2]);
                if (hoch >= 0 && tief >= 0) {
                    s += QChar(static_cast<char16_t>(hoch * 16 + tief));
                    i += 2;
                    continue;
                }
            }
        }
        s += c;
    }
    return s;
}

struct GelesenerWert {
    std::optional<QString> wert; // absent for "@Invalid()"
    bool vollstaendig = true;    // false: an open quote ran to the end of the line
};

// The value after "=": C escapes, quotes that protect blanks, commas and ";", a comma list (kept as one
// text, its items joined by ", "), an unquoted ";" that starts a comment, and the "@" forms of QSettings.
GelesenerWert wertLesen(QStringView roh) {
    QStringList teile;
    QString teil;
    // Blanks outside quotes are added without moving this mark, so abschliessen cuts them from the
    // end; quoted blanks move it and stay.
    qsizetype behalten = 0; // length of `teil` without its unprotected trailing blanks
    bool inAnfuehrung = false;
    const auto abschliessen = [&] {
        teil.truncate(behalten);
        teile.append(teil);
        teil.clear();
        behalten = 0;
    };
    for (qsizetype i = 0; i < roh.size(); ++i) {
        const QChar c = roh[i];
        if (c == u'"') {
            // The quote characters themselves are dropped; whatever lies between them is kept as
            // it is.
            inAnfuehrung = !inAnfuehrung;
            behalten = teil.size();
            continue;
        }
        if (c == u'\\') {
            // A backslash at the very end of the value is kept as a literal backslash.
            if (++i == roh.size()) {
                teil += u'\\';
                behalten = teil.size();
                break;
            }
            const char16_t e = roh[i].unicode();
            switch (e) {
            case 'a':
                teil += u'\a';
                break;
            case 'b':
                teil += u'\b';
                break;
            case 'f':
                teil += u'\f';
                break;
            case 'n':
                teil += u'\n';
                break;
            case 'r':
                teil += u'\r';
                break;
            case 't':
                teil += u'\t';
                break;
            case 'v':
                teil += u'\v';
                break;
            case '"':
            case '\'':
            case '\\':
            case '?':
                teil += QChar(e);
                break;
            case 'x':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7': {
                // An octal escape starts at its own first digit, a hex escape after the "x".
                // Digits are read for as long as they fit the base, so "\x20AC" gives a single
                // character U+20AC.
                const bool hex = e == 'x';
                const int basis = hex ? 16 : 8;
                qsizetype j = hex ? i + 1 : i;
                char32_t wert = 0;
                bool ziffer = false;
                for (; j < roh.size(); ++j) {
                    const int h = hexWert(roh[j]);
                    if (h < 0 || h >= basis)
                        break;
                    ziffer = true;
                    // Once the value passes 0x10FFFF it stops growing, so long digit runs cannot
                    // overflow; such a value becomes U+FFFD.
                    wert = wert > 0x10FFFF ? wert
                                           : wert * static_cast<char32_t>(basis) + static_cast<char32_t>(h);
                }
                if (!ziffer) { // "\x" without a digit stays as written
                    teil += u'\\';
                    teil += QChar(e);
                    break;
                }
                if (wert > 0x10FFFF)
                    wert = QChar::ReplacementCharacter;
                teil += QString::fromUcs4(&wert, 1);
                // The outer loop's increment then lands on the first character that is not a
                // digit.
                i = j - 1;
                break;
            }
            default:
                // Not an escape of the file format (a path typed by hand): the backslash stays.
                teil += u'\\';
                teil += QChar(e);
                break;
            }
            behalten = teil.size();
            continue;
        }
        // Outside quotes, a comma ends one item and ";" ends the value. Blanks before an item's
        // first character are skipped.
        if (!inAnfuehrung) {
            if (c == u',') {
                abschliessen();
                continue;
            }
            if (c == u';')
                break;
            if (c == u' ' || c == u'\t') {
                if (!teil.isEmpty())
                    teil += c;
                continue;
            }
        }
        teil += c;
        behalten = teil.size();
    }
    abschliessen();

    GelesenerWert ergebnis;
    ergebnis.vollstaendig = !inAnfuehrung;
    // A comma list is rejoined: a value written as "a , b,c" becomes "a, b, c".
    if (teile.size() > 1) {
        ergebnis.wert = teile.join(QStringLiteral(", "));
        return ergebnis;
    }
    QString s = teile.front();
    // "@@" stands for a literal "@". "@Invalid()" removes the key. "@String(...)" and
    // "@ByteArray(...)" give back their inner text unchanged.
    if (s.startsWith(u'@')) {
        if (s.startsWith(QStringLiteral("@@")))
            s.remove(0, 1);
        else if (s == QStringLiteral("@Invalid()"))
            return {std::nullopt, ergebnis.vollstaendig};
        else if (s.startsWith(QStringLiteral("@String(")) && s.endsWith(u')'))
            s = s.mid(8, s.size() - 9);
        else if (s.startsWith(QStringLiteral("@ByteArray(")) && s.endsWith(u')'))
            s = s.mid(11, s.size() - 12);
    }
    ergebnis.wert = s;
    return ergebnis;
}

// Letters, digits, "-", "_" and "." stay as they are. "/" becomes "\". Other characters up to 0xFF
// become "%" with two uppercase hex digits, such as " " becoming "%20", and the rest become "%U"
// with four.
QString schluesselSchreiben(const QString& schluessel) {
    QString s;
    for (const QChar c : schluessel) {
        const char16_t u = c.unicode();
        if (u == '/') {
            s += u'\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                   u == '_' || u == '.') {
            s += c;
        } else if (u <= 0xFF) {
            s += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        } else {
            s += QStringLiteral("%U%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return s;
}

QString wertSchreiben(const QString& wert) {
    QString s = wert;
    // A value containing a NUL is wrapped in "@String(...)". A value starting with "@" gets a
    // second "@", which wertLesen removes again.
    if (s.contains(QChar(u'\0')))
        s = QStringLiteral("@String(") + s + u')';
    else if (s.startsWith(u'@'))
        s.prepend(u'@');
    QString aus;
    aus.reserve(s.size() + 2);
    bool anfuehrung = false;
    // wertLesen reads escape digits greedily, so a NUL followed by "12" is written "\0\x31\x32".
    // Each digit that follows gets its own escape.
    bool zifferMaskieren = false; // after "\x1" or "\0" a following hex digit would join the escape
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const char16_t u = c.unicode();
        // Any ";", "," or "=" puts quotes around the whole value, so wertLesen neither splits it
        // nor cuts it off.
        if (u == ';' || u == ',' || u == '=')
            anfuehrung = true;
        if (zifferMaskieren && hexWert(c) >= 0) {
            aus += QStringLiteral("\\x") + QString::number(u, 16);
            continue;
        }
        zifferMaskieren = false;
        switch (u) {
        case '\0':
            aus += QStringLiteral("\\0");
            zifferMaskieren = true;
            break;
        case '\a':
            aus += QStringLiteral("\\a");
            break;
        case '\b':
            aus += QStringLiteral("\\b");
            break;
        case '\f':
            aus += QStringLiteral("\\f");
            break;
        case '\n':
            aus += QStringLiteral("\\n");
            break;
        case '\r':
            aus += QStringLiteral("\\r");
            break;
        case '\t':
            aus += QStringLiteral("\\t");
            break;
        case '\v':
            aus += QStringLiteral("\\v");
            break;
        case '"':
            aus += QStringLiteral("\\\"");
            break;
        case '\\':
            aus += QStringLiteral("\\\\");
            break;
        default:
            // A half of a surrogate pair without its other half has no UTF-8 form: it is kept as an escape,
            // so that a title read from a hand-edited file is written back as it was read.
            const bool einzeln = (c.isHighSurrogate() && (i + 1 == s.size() || !s[i + 1].isLowSurrogate())) ||
                                 (c.isLowSurrogate() && (i == 0 || !s[i - 1].isHighSurrogate()));
            // Control characters without a letter escape, and lone surrogates, become "\x" with
            // their code in hex.
            if (u <= 0x1F || einzeln) {
                aus += QStringLiteral("\\x") + QString::number(u, 16);
                zifferMaskieren = true;
            } else {
                aus += c;
            }
        }
    }
    // A line is read without the blanks around it, a no-break space or any other blank among them: such a
    // value is quoted.
    if (anfuehrung || (!aus.isEmpty() && (aus.front().isSpace() || aus.back().isSpace())))
        aus = u'"' + aus + u'"';
    return aus;
}

} // namespace

IniInhalt iniLesen(QByteArrayView daten) {
    IniInhalt inhalt;
    QString abschnitt = Hauptabschnitt;
    int nummer = 0;
    qsizetype pos = 0;
    while (pos < daten.size()) {
        qsizetype ende = pos;
        // Both "\n" and "\r" end a line.
        while (ende < daten.size() && daten[ende] != '\n' && daten[ende] != '\r')
            ++ende;
        const QByteArrayView roh = daten.sliced(pos, ende - pos);
        // "\r\n" ends one line.
        pos = ende + ((ende + 1 < daten.size() && daten[ende] == '\r' && daten[ende + 1] == '\n') ? 2 : 1);
        // The count includes empty and comment lines, so the numbers recorded start at 1 and match
        // a text editor's line numbers.
        ++nummer;

        QString zeile = zeileDekodieren(roh);
        // A byte order mark is removed only at the start of the first line.
        if (nummer == 1 && zeile.startsWith(QChar(QChar::ByteOrderMark)))
            zeile.remove(0, 1);
        const QString getrimmt = zeile.trimmed();
        if (getrimmt.isEmpty() || getrimmt.startsWith(u';'))
            continue;
        if (hatSteuerzeichen(getrimmt)) {
            inhalt.beschaedigteZeilen.push_back(nummer);
            continue;
        }
        if (getrimmt.startsWith(u'[')) {
            const qsizetype zu = getrimmt.indexOf(u']');
            if (zu < 0) {
                // Without its bracket the line is no header: the keys below stay in the section above.
                inhalt.beschaedigteZeilen.push_back(nummer);
                continue;
            }
            // The name is the text between "[" and the first "]". Anything after the "]" is
            // ignored, and "[]" names a section with an empty name.
            abschnitt = schluesselLesen(QStringView(getrimmt).sliced(1, zu - 1));
            continue;
        }
        // The key ends at the first "=", so a value may contain "=". A line with no key, such as
        // "=x" or one without "=", is reported as damaged.
        const qsizetype gleich = getrimmt.indexOf(u'=');
        const QString schluessel =
            gleich < 0 ? QString() : schluesselLesen(QStringView(getrimmt).first(gleich).trimmed());
        if (schluessel.isEmpty()) {
            inhalt.beschaedigteZeilen.push_back(nummer);
            continue;
        }
        const GelesenerWert wert = wertLesen(QStringView(getrimmt).sliced(gleich + 1));
        // A value with an unclosed quote is still stored, but its line is reported as damaged.
        if (!wert.vollstaendig)
            inhalt.beschaedigteZeilen.push_back(nummer);
        // A key seen again replaces its earlier value.
        if (wert.wert)
            inhalt.abschnitte[abschnitt].insert(schluessel, *wert.wert);
        else
            inhalt.abschnitte[abschnitt].remove(schluessel);
    }
    return inhalt;
}

QByteArray iniSchreiben(const IniAbschnitte& abschnitte) {
    QString text;
    const auto abschnittSchreiben = [&text](const QString& name, const QMap<QString, QString>& werte) {
        // Empty sections are not written, so a section read without keys is lost on the next
        // write.
        if (werte.isEmpty())
            return;
        // An empty line separates sections; there is none before the first one.
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + schluesselSchreiben(name) + QStringLiteral("]\n");
        // QMap iterates in key order, so the keys come out sorted rather than in the order they
        // were read.
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            text += schluesselSchreiben(it.key()) + u'=' + wertSchreiben(it.value()) + u'\n';
    };
    // The keys outside any section come first, as QSettings writes them.
    if (abschnitte.contains(Hauptabschnitt))
        abschnittSchreiben(Hauptabschnitt, abschnitte.value(Hauptabschnitt));
    for (auto it = abschnitte.cbegin(); it != abschnitte.cend(); ++it)
        if (it.key() != Hauptabschnitt)
            abschnittSchreiben(it.key(), it.value());
    // The result is UTF-8 without a byte order mark; iniLesen reads it back either way.
    return text.toUtf8();
}

} // namespace tintora

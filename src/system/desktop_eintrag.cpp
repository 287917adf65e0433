/*
 * Builds and reads a desktop entry's text in two layers: execArgument quotes each argument and
 * execZeile joins them, then zeichenketteMaskieren escapes the whole line as a string value;
 * execLesen undoes the string escaping with zeichenketteLesen before splitting by the quoting
 * rules. vorbehalten and inAnfuehrungMaskiert serve both directions, so writing and reading agree
 * on which characters force quotes and which take a backslash. verknuepfungsInhalt assembles the
 * entry from fixed texts and two Exec lines, a plain one and one with the pipette arguments.
 */
#include "system/desktop_eintrag.h"

#include "collections/merkdatei.h"
#include "system/hersteller.h"

namespace tintora {

namespace {

// Bytes below 0x20 and DEL count; the bytes of multibyte UTF-8 sequences are 0x80 or above and
// pass.
bool steuerzeichen(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// Characters that put an argument of an Exec line into double quotes.
bool vorbehalten(char c) {
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '"':
    case '\'':
    case '\\':
    case '>':
    case '<':
    case '~':
    case '|':
    case '&':
    case ';':
    case '$':
    case '*':
    case '?':
    case '#':
    case '(':
    case ')':
    case '`':
        return true;
    // Any control character not listed above also forces quotes.
    default:
        return steuerzeichen(c);
    }
}

// Characters that take a backslash inside double quotes.
bool inAnfuehrungMaskiert(char c) {
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

void zeileAnhaengen(std::string& inhalt, std::string_view schluessel, std::string_view wert) {
    inhalt += schluessel;
    inhalt += '=';
    inhalt += wert;
    inhalt += '\n';
}

} // namespace

// Tab, line feed and carriage return are let through because zeichenketteMaskieren has escapes for
// them; any other control character refuses the text.
bool eintragTauglich(std::string_view text) {
    for (const char c : text)
        if (steuerzeichen(c) && c != '\t' && c != '\n' && c != '\r')
            return false;
    return gueltigesUtf8(text);
}

std::string zeichenketteMaskieren(std::string_view wert) {
    std::string aus;
    aus.reserve(wert.size() + 8);
    for (std::size_t i = 0; i < wert.size(); ++i) {
        const char c = wert[i];
        switch (c) {
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\t':
            aus += "\\t";
            break;
        case '\r':
            aus += "\\r";
            break;
        case ' ':
            // Only a first or last blank becomes \s; inner blanks stay, so " a b " gives "\sa
            // b\s".
            aus += i == 0 || i + 1 == wert.size() ? "\\s" : " ";
            break;
        default:
            aus += c;
        }
    }
    return aus;
}

std::optional<std::string> zeichenketteLesen(std::string_view wert) {
    if (!gueltigesUtf8(wert))
        return std::nullopt;
    std::string aus;
    aus.reserve(wert.size());
    for (std::size_t i = 0; i < wert.size(); ++i) {
        const char c = wert[i];
        // A raw control character is refused although its escape exists, so a tab must arrive as
        // \t.
        if (steuerzeichen(c))
            return std::nullopt;
        if (c != '\\') {
            aus += c;
            continue;
        }
        // The index moves onto the escaped character; a lone backslash at the end has none.
        if (++i == wert.size())
            return std::nullopt;
        switch (wert[i]) {
        case 's':
            aus += ' ';
            break;
        case 'n':
            aus += '\n';
            break;
        case 't':
            aus += '\t';
            break;
        case 'r':
            aus += '\r';
            break;
        case '\\':
            aus += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return aus;
}

std::string execArgument(std::string_view argument) {
    // An empty argument is quoted, or it would vanish among the blanks when read back.
    bool anfuehren = argument.empty();
    for (const char c : argument)
        anfuehren = anfuehren || vorbehalten(c);
    std::string aus;
    aus.reserve(argument.size() + 4);
    if (anfuehren)
        aus += '"';
    for (const char c : argument) {
        if (c == '%') {
            aus += "%%";
            continue;
        }
        // Example: a"b contains a reserved quote, so it becomes "a\"b", the quote taking a
        // backslash inside the quotes.
        if (anfuehren && inAnfuehrungMaskiert(c))
            aus += '\\';
        aus += c;
    }
    if (anfuehren)
        aus += '"';
    return aus;
}

std::optional<std::string> execZeile(const std::vector<std::string>& argumente) {
    if (argumente.empty())
        return std::nullopt;
    std::string zeile;
    for (const std::string& a : argumente) {
        if (!eintragTauglich(a))
            return std::nullopt;
        if (!zeile.empty())
            zeile += ' ';
        zeile += execArgument(a);
    }
    // The string escaping comes after the joining, so a backslash from the quoting is doubled
    // again: a"b stands in the file as "a\\"b".
    return zeichenketteMaskieren(zeile);
}

std::optional<std::vector<std::string>> execLesen(std::string_view wert) {
    const std::optional<std::string> zeile = zeichenketteLesen(wert);
    if (!zeile)
        return std::nullopt;
    const std::string& z = *zeile;
    const std::size_t n = z.size();
    std::vector<std::string> argumente;
    std::size_t i = 0;
    while (true) {
        while (i < n && z[i] == ' ')
            ++i;
        if (i == n)
            break;
        std::string argument;
        // "%%" is a literal percent sign; a % before anything else would be a field code.
        const auto prozentLesen = [&] {
            if (i + 1 == n || z[i + 1] != '%')
                return false;
            argument += '%';
            i += 2;
            return true;
        };
        if (z[i] == '"') {
            ++i;
            while (true) {
                if (i == n)
                    return std::nullopt; // unclosed quote
                const char c = z[i];
                if (c == '"') {
                    ++i;
                    break;
                }
                if (c == '\\') {
                    // Only the four characters that execArgument escapes may follow a backslash
                    // inside quotes.
                    if (i + 1 == n || !inAnfuehrungMaskiert(z[i + 1]))
                        return std::nullopt;
                    argument += z[i + 1];
                    i += 2;
                    continue;
                }
                if (c == '%') {
                    if (!prozentLesen())
                        return std::nullopt;
                    continue;
                }
                argument += c;
                ++i;
            }
            // A closing quote must be followed by a blank or the end, so "a"b is refused rather
            // than joined into one argument.
            if (i < n && z[i] != ' ')
                return std::nullopt; // the quote must end its argument
        } else {
            while (i < n && z[i] != ' ') {
                const char c = z[i];
                // Outside quotes a reserved character means the writer would have quoted it, so
                // the line is refused.
                if (vorbehalten(c))
                    return std::nullopt;
                if (c == '%') {
                    if (!prozentLesen())
                        return std::nullopt;
                    continue;
                }
                argument += c;
                ++i;
            }
        }
        argumente.push_back(std::move(argument));
    }
    // A value of only blanks yields no argument and is refused.
    if (argumente.empty())
        return std::nullopt;
    return argumente;
}

std::optional<std::string> verknuepfungsInhalt(std::string_view programm, std::string_view arbeitsordner) {
    if (programm.empty() || !eintragTauglich(arbeitsordner))
        return std::nullopt;
    // Both Exec lines are built before any text, so an argument that cannot be written yields
    // nothing instead of a partial entry.
    const std::optional<std::string> exec = execZeile({std::string(programm)});
    std::vector<std::string> pipette{std::string(programm)};
    for (const std::string_view argument : AktionPipetteArgumente)
        pipette.emplace_back(argument);
    const std::optional<std::string> pipetteExec = execZeile(pipette);
    if (!exec || !pipetteExec)
        return std::nullopt;
    std::string inhalt = "[Desktop Entry]\n";
    zeileAnhaengen(inhalt, "Type", "Application");
    zeileAnhaengen(inhalt, "Version", "1.4");
    zeileAnhaengen(inhalt, "Name", zeichenketteMaskieren(EintragName));
    zeileAnhaengen(inhalt, "GenericName", zeichenketteMaskieren(EintragGattung));
    zeileAnhaengen(inhalt, "Comment", zeichenketteMaskieren(EintragKommentar));
    zeileAnhaengen(inhalt, "Exec", *exec);
    if (!arbeitsordner.empty())
        zeileAnhaengen(inhalt, "Path", zeichenketteMaskieren(arbeitsordner));
    zeileAnhaengen(inhalt, "Icon", zeichenketteMaskieren(hersteller::DesktopId));
    zeileAnhaengen(inhalt, "Terminal", "false");
    zeileAnhaengen(inhalt, "Categories", EintragKategorien);
    // The action is listed with a trailing semicolon, and its own group follows after a blank
    // line.
    zeileAnhaengen(inhalt, "Actions", std::string(AktionPipette) + ";");
    inhalt += "\n[Desktop Action ";
    inhalt += AktionPipette;
    inhalt += "]\n";
    zeileAnhaengen(inhalt, "Name", zeichenketteMaskieren(AktionPipetteName));
    zeileAnhaengen(inhalt, "Exec", *pipetteExec);
    return inhalt;
}

} // namespace tintora

#pragma once
// The texts of the "&?" menu as UTF-8: the info box, the help shown over the picture view and the update
// question, with the pieces they are made of (the maker's host name, the date and the size in KB). The
// interface is German everywhere, so dates and numbers use the German separators whatever the system's
// locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintora {

inline constexpr std::string_view Produktname = "Tintora";
// The first year of the program, named in the info box.
inline constexpr int ErstesJahr = 2026;

// The host of a web address: scheme, user info, port, path, query and fragment left out, in lower case
// ("https://user@WWW.Example.org:8080/a?b" -> "www.example.org"); an IPv6 host keeps its brackets. Empty when
// the address names no host.
std::string hostname(std::string_view adresse);

// The maker's name as the program shows it: the host of its web address, or the address itself when that
// names no host.
std::string firmenname(std::string_view webadresse);

// The archive a newer version comes in: the product name in lower case and "_entpacken_.zip".
std::string updateArchiv();

struct Datum {
    int tag = 1;
    int monat = 1;
    int jahr = 1;
};

// "dd.MM.yyyy", day and month with two digits, the year with at least four.
std::string datumText(const Datum& d);

// A file size in whole KB (bytes / 1024, rounded to the nearest, a half up) with "." between thousands:
// 0 -> "0", 2500000 -> "2.441". Negative sizes count as 0.
std::string kilobyteText(std::int64_t bytes);

// What the info box tells about the program file; a piece that could not be read stays empty.
struct Programmdatei {
    std::string pfad; // as shown (the caller writes it in lower case); empty when the file was not found
    std::optional<Datum> geaendert;
    std::optional<std::int64_t> bytes;
};

// The info box: product, version, the years and the maker, the current year, what the program is for, and
// the program file's path, last change and size.
std::string infoText(int jahr, std::string_view firma, const Programmdatei& datei);

// The help shown in place of the text sample.
std::string hilfeText();

// The question before fetching a newer version: the program file's path (as shown), the current year and
// the maker, the version and how to install.
std::string updateText(int jahr, std::string_view firma, std::string_view pfad);

} // namespace tintora

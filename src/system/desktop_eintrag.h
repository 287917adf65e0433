#pragma once
// The program's desktop entry (a freedesktop ".desktop" file) on plain UTF-8 text: the escaping of string
// values, the quoting of the Exec line's arguments, the reading of an Exec line back into its arguments, and
// the content of the shortcut files the program places on the desktop, in the autostart folder and among the
// user's applications.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

// Texts of the entry; the installed entry (resources/tintora.desktop.in) carries the same.
inline constexpr std::string_view EintragName = "Tintora";
inline constexpr std::string_view EintragGattung = "Farbwerkzeug";
inline constexpr std::string_view EintragKommentar = "Farben mischen, umrechnen und aus Bildern aufnehmen";
inline constexpr std::string_view EintragKategorien = "Graphics;";

// The entry's action (the menu of the program's icon in a dock or launcher): pick a colour from the screen
// and keep it on the clipboard.
inline constexpr std::string_view AktionPipette = "Pipette";
inline constexpr std::string_view AktionPipetteName = "Farbe vom Bildschirm aufnehmen";
inline constexpr std::string_view AktionPipetteArgumente[] = {"--pick", "--copy"};

// Whether a text can stand in a value of the entry: well-formed UTF-8 without control characters other than
// tab, line feed and carriage return (those three have escapes).
bool eintragTauglich(std::string_view text);

// The escaping of a string value: backslash, line feed, tab and carriage return as \\, \n, \t, \r; a blank
// at the start or at the end as \s, so that a reader that trims the value keeps it. The text must be
// `eintragTauglich`.
std::string zeichenketteMaskieren(std::string_view wert);
// The reverse, strictly: nothing for an escape other than \s \n \t \r \\, a backslash at the end, a control
// character in the value or text that is not UTF-8.
std::optional<std::string> zeichenketteLesen(std::string_view wert);

// One argument of an Exec line, before the string escaping of the whole line: an empty argument, or one with
// a reserved character (blank, tab, line feed, carriage return, " ' \ > < ~ | & ; $ * ? # ( ) `), stands in
// double quotes with a backslash before " ` $ and \ inside; each % is doubled.
std::string execArgument(std::string_view argument);
// The value of an Exec key, as it stands in the file, for a command of literal arguments: the arguments
// quoted, joined by blanks, then string-escaped. Nothing when there is no argument or an argument is not
// `eintragTauglich`.
std::optional<std::string> execZeile(const std::vector<std::string>& argumente);
// Reads an Exec value as it stands in the file back into its arguments, by the same rules and strictly:
// nothing for a broken string escape, an unclosed quote, a backslash in quotes before any other character
// than " ` $ \, a reserved character outside quotes, a quote that does not end its argument, a % before
// anything but % (the line names literal arguments, no field codes), or a line without an argument.
// Arguments are separated by one or more blanks.
std::optional<std::vector<std::string>> execLesen(std::string_view wert);

// The content of the program's shortcut file: a desktop entry of type Application that starts `programm`
// (Exec, the program file alone) in `arbeitsordner` (Path; left out when empty), with the program's
// desktop-file ID as its icon name, the texts above, Terminal=false, and the action Pipette (a group
// [Desktop Action Pipette] after the main group) that starts `programm` with AktionPipetteArgumente. Lines
// end with a line feed. Nothing when the program file or the folder cannot be written into the entry, or the
// program file is empty.
std::optional<std::string> verknuepfungsInhalt(std::string_view programm, std::string_view arbeitsordner);

} // namespace tintora

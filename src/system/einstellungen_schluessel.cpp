/*
 * Builds the composed settings keys by appending decimal numbers to fixed stems.
 */
#include "system/einstellungen_schluessel.h"

#include "colour/zahlen.h"

namespace tintora::schluessel {

std::string Topf(int n) {
    return "Topf" + dezimalText(n);
}

std::string Bild(int n) {
    return "Bild" + dezimalText(n);
}

std::string NameMerkspeicher(int n) {
    return "NameMerkspeicher" + dezimalText(n);
}

// Here the number comes first, since this is a default value and not a key: 3 gives "3.
// Merkspeicher".
std::string NameMerkspeicherStandard(int n) {
    return dezimalText(n) + ". Merkspeicher";
}

// The two numbers are joined with a blank: n 3 and i 0 give "Merkspeicher3 Farbtopf0".
std::string MerkspeicherFarbtopf(int n, int i) {
    return "Merkspeicher" + dezimalText(n) + " Farbtopf" + dezimalText(i);
}

} // namespace tintora::schluessel

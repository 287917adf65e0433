#pragma once
// The text of the settings file: INI sections with text values, in the form that QSettings writes (keys
// with %-escapes, values with C escapes and quotes), so a file written by earlier versions reads the same.
// Reading is forgiving: every line stands on its own, and a damaged line costs that line only.
#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <vector>

namespace tintora {

// Section name -> (key -> value). Keys outside any section belong to the section "General".
using IniAbschnitte = QMap<QString, QMap<QString, QString>>;

struct IniInhalt {
    IniAbschnitte abschnitte;
    // Line numbers (from 1) of the lines that could not be read completely: binary garbage, a section
    // header without "]", a line without "=", a value with an open quote. A value that was still readable
    // is kept all the same.
    std::vector<int> beschaedigteZeilen;
};

IniInhalt iniLesen(QByteArrayView daten);
QByteArray iniSchreiben(const IniAbschnitte& abschnitte);

} // namespace tintora

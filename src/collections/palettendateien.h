#pragma once
// "&Extras" > "Palette exportieren..." and "Palette importieren...": the memo colours or the row of pots
// written as a palette file other programs read (.gpl, .ase, .css, .txt), and the colours of a .gpl or .ase
// file added at the end of the memo file.
#include <QObject>
#include <QString>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Platform;
class Merkfarben;

class Palettendateien : public QObject {
    Q_OBJECT
public:
    Palettendateien(Form1Steuerelemente& s, const Form1Mitglieder& m, Platform& platform,
                    Merkfarben& merkfarben);

    void mnuPaletteExport_Click();
    void mnuPaletteImport_Click();

    // The file types of the dialogs, in Qt's filter form.
    static QString exportFilter();
    static QString importFilter();

private:
    void warnen(const QString& text, const QString& pfad);

    Form1Steuerelemente& s_;
    const Form1Mitglieder& m_;
    Platform& platform_;
    Merkfarben& merkfarben_;
    QString letzterOrdner_; // where the last palette was written or read
};

} // namespace tintora

#pragma once
// The memo colours: remembering the current colour in the memo file, the memo palette that shows every colour
// of the file as a field (pick, remove, save, cancel), the file opened as text, and the gradient chooser's
// fields, which borrow the palette's panel.
#include "collections/merkdatei.h"
#include "widgets/farbfelder.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Platform;
class Toene;
class Layoutsteuerung;

// Where the memo file lives: beside the program when a "Farben.txt" is there already, or when the program's
// folder is a writable folder outside /usr and /opt (a portable copy); otherwise in the user's data folder.
QString merkDateiPfadWaehlen(const QString& programmOrdner, const QString& datenOrdner);

class Merkfarben : public QObject {
    Q_OBJECT
public:
    Merkfarben(Form1Steuerelemente& s, Form1Mitglieder& m, Platform& platform, Toene& toene,
               Layoutsteuerung& layout);

    // Remembers the current colour ("Farbe merken   M").
    void mnuFarbeMerken_Click();
    // Opens the palette ("Öffnen...    M als Farbpalette"; also "W", the "M" with another button than the
    // left one, and the end of saving).
    void mnuMFarben_Click();
    void mnuDateiöffnen_Click();
    void LabelMerken_MouseUp(Qt::MouseButton knopf);
    void W2_Click() { mnuMFarben_Click(); }
    void Command1_Click(int index);
    void MFarbe_Click(std::size_t i);
    void MFarbe_MouseMove(std::size_t i);

    // Adds colour lines (UTF-8, no line end) at the end of the memo file, which is replaced whole in one step
    // (as saving does): every line it has stays byte for byte. A file that cannot be read whole is left as it
    // is. False, after a message saying why, when nothing was written. A palette open now keeps the new lines
    // when it is saved, as it keeps colours remembered while it is open.
    bool zeilenAnfuegen(const std::vector<std::string>& zeilenUtf8);

    // Reads the memo file into the palette's fields.
    void MerkfarbenLesen(const QString& pfad);
    // Opens a file with a program, or, when that fails or no program is named, with the desktop's handler.
    void MitProgrammOeffnen(const QString& programm, const QString& pfad);

    // Shows the gradient chooser's fields in the palette's panel, in pick mode with "Löschen" and "Speichern"
    // switched off. `tooltip` gives the tooltip of field i (from 1).
    void verlaufZeigen(std::vector<Farbfelder::Feld> felder, std::function<QString(std::size_t)> tooltip);

    // The file as read when the palette was opened last; whether it was read to its end.
    const Merkdatei& datei() const { return datei_; }
    bool ganzGelesen() const { return ganzGelesen_; }

    // Files larger than this are read up to it only, and the palette cannot be saved.
    static constexpr qint64 GroessteDatei = qint64(256) << 20;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Inhalt { Keiner, Merkfarben, Verlauf };
    void panelZeigen();
    void felderLeeren();
    void schreibfehler(const QString& was);
    QString pfad() const;
    std::string kopfzeile() const; // the header line's bytes, at the platform's time
    void speichern();
    int modus() const;
    QString feldTooltip(std::size_t i) const;

    Form1Steuerelemente& s_;
    Form1Mitglieder& m_;
    Platform& platform_;
    Toene& toene_;
    Layoutsteuerung& layout_;

    Merkdatei datei_;
    bool ganzGelesen_ = true;
    Inhalt inhalt_ = Inhalt::Keiner;
    std::function<QString(std::size_t)> verlaufTooltip_;
    // Every line remembered in this run (the duplicate check) and those remembered since the file was read
    // (a save keeps them, though they have no field yet).
    std::unordered_set<std::string> gemerkt_;
    std::vector<std::string> seitDemLesen_;
};

} // namespace tintora

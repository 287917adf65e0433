#pragma once
// "&Extras" > "Kontrast prüfen...": the contrast of the current colour, as text colour, against a background
// the user chooses: white, black, a colour pot, a memo colour or a colour typed in any notation. The window
// stays open beside the main window and follows the current colour; the menu entry opens it, or brings it to
// the front when it is open.
#include "colour/farbwerte.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Platform;
class Kontrastfenster;

class Kontrastpruefung : public QObject {
    Q_OBJECT
public:
    Kontrastpruefung(Form1Steuerelemente& s, const Form1Mitglieder& m, Platform& platform, QWidget& fenster);
    ~Kontrastpruefung() override;

    void mnuKontrast_Click();
    // The current colour changed (the colour sample's fill).
    void Farbprobe_Change();
    // A background chosen from the list, counted from 0.
    void Hintergrund_Click(int eintrag);
    // The text of the field for an own background colour, as typed.
    void EigeneFarbe_Change(const QString& text);

    // The window once it was opened (it stays when closed, for the next opening), else nullptr.
    Kontrastfenster* fenster() const;

    // The memo colours listed at most; more are announced in the list.
    static constexpr int HoechstensMerkfarben = 1000;
    // The bytes of the memo file read at most for the list.
    static constexpr qint64 MerkdateiGrenze = qint64(16) << 20;

private:
    enum class Art { Weiss, Schwarz, Topf, Merkfarbe, Hinweis, Eigene };
    struct Hintergrund {
        Art art;
        int nummer; // pot or memo field, from 0
        Anteile farbe;
        QString text;
    };

    void fensterErzeugen();
    // Reads the pots and the memo file into the list anew; the chosen entry stays chosen where it still is.
    void hintergruendeLesen();
    void merkfarbenLesen();
    void textfarbeLesen();
    void anzeigen();
    int eigenerEintrag() const;

    Form1Steuerelemente& s_;
    const Form1Mitglieder& m_;
    Platform& platform_;
    QWidget& hauptfenster_;

    QPointer<Kontrastfenster> dialog_;
    std::vector<Hintergrund> hintergruende_;
    int gewaehlt_ = 0;
    Anteile textfarbe_;
    Anteile eigene_{255, 255, 255}; // the last readable own colour
};

} // namespace tintora

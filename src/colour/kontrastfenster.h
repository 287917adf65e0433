#pragma once
// The window of "&Extras" > "Kontrast prüfen...": the text colour, a choice of backgrounds and a field for a
// background of one's own, the contrast ratio with its verdicts and a sample of text in both sizes. It only
// shows what `Kontrastpruefung` gives it and reports the user's choices; it is never modal.
#include "colour/farbwerte.h"
#include "colour/kontrast.h"

#include <QComboBox>
#include <QDialog>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tintora {

// A rectangle filled with one colour and a thin border.
class Farbflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Farbflaeche(QWidget* eltern = nullptr);
    void setzeFarbe(Anteile farbe);
    Anteile farbe() const { return farbe_; }
    QSize sizeHint() const override { return {48, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Anteile farbe_;
};

// The sample: a short text in the normal and in the large size, in the text colour on the background.
class Kontrastbeispiel : public QWidget {
    Q_OBJECT
public:
    explicit Kontrastbeispiel(QWidget* eltern = nullptr);
    void setzeFarben(Anteile text, Anteile hintergrund);
    Anteile textfarbe() const { return text_; }
    Anteile hintergrund() const { return hintergrund_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static const QString NormalerText;
    static const QString GrosserText;
    static constexpr qreal NormalPunkte = 12;
    static constexpr qreal GrossPunkte = 18;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont schrift(qreal punkte) const;
    Anteile text_;
    Anteile hintergrund_{255, 255, 255};
};

// The background choice: it says when its list is about to open, so that the list can be read anew first.
class Hintergrundwahl : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

Q_SIGNALS:
    void listeOeffnetSich();
};

class Kontrastfenster : public QDialog {
    Q_OBJECT
public:
    explicit Kontrastfenster(QWidget* eltern);

    // One entry of the background list; an entry without colour is a note that cannot be chosen.
    struct Eintrag {
        QString text;
        std::optional<Anteile> farbe;
        bool mitSymbol = true; // shows its colour as a small square in the list
    };
    // Fills the list anew and chooses entry `gewaehlt`, without reporting a choice.
    void setzeEintraege(const std::vector<Eintrag>& eintraege, int gewaehlt);
    void waehle(int eintrag); // without reporting a choice either

    void zeigeTextfarbe(Anteile farbe);
    // The ratio and its verdicts, and the sample in the two colours.
    void zeigeErgebnis(Anteile text, Anteile hintergrund, double verhaeltnis);
    // A note beside the field for the own colour; empty removes it.
    void zeigeMeldung(const QString& meldung);

    // The controls, named for tests and for the controller.
    Farbflaeche* textfarbe() const { return textfarbe_; }
    QLabel* textfarbeCode() const { return textfarbeCode_; }
    Hintergrundwahl* hintergrund() const { return hintergrund_; }
    QLineEdit* eigeneFarbe() const { return eigeneFarbe_; }
    QLabel* meldung() const { return meldung_; }
    QLabel* verhaeltnis() const { return verhaeltnis_; }
    Kontrastbeispiel* beispiel() const { return beispiel_; }
    QPushButton* schliessen() const { return schliessen_; }

    // The verdicts in the order of `Urteil`.
    enum Urteil { AaNormal, AaaNormal, AaGross, AaaGross, Elemente, UrteilAnzahl };
    QLabel* urteil(Urteil u) const { return urteile_.at(static_cast<std::size_t>(u)); }

    static constexpr int Bestanden = 0x1B5E20;      // back colour of a passed verdict (red, green, blue)
    static constexpr int NichtBestanden = 0xB71C1C; // and of a failed one; white text on both

Q_SIGNALS:
    void hintergrundGewaehlt(int eintrag);
    void eigeneFarbeBearbeitet(const QString& text);

private:
    Farbflaeche* textfarbe_ = nullptr;
    QLabel* textfarbeCode_ = nullptr;
    Hintergrundwahl* hintergrund_ = nullptr;
    QLineEdit* eigeneFarbe_ = nullptr;
    QLabel* meldung_ = nullptr;
    QLabel* verhaeltnis_ = nullptr;
    Kontrastbeispiel* beispiel_ = nullptr;
    QPushButton* schliessen_ = nullptr;
    std::array<QLabel*, UrteilAnzahl> urteile_{};
    bool fuellt_ = false; // the list is being filled: no choice is reported
};

// "#76A0FF": the hexadecimal code as the window shows the colours.
QString hexMitRaute(Anteile farbe);

} // namespace tintora

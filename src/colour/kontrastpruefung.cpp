/*
 * Feeds the contrast window. It keeps the text colour taken from the colour sample, a list of
 * backgrounds and the index of the chosen entry. The list holds white, black, the visible pots,
 * the colour fields of the memo file, a note when not all are listed, and the own colour. The
 * window is made on first use from the menu and then kept. Every path ends in anzeigen, which
 * computes the ratio and hands colours and result to the window. The list is read again when the
 * menu opens the window and whenever the list is about to drop down.
 */
#include "colour/kontrastpruefung.h"

#include "collections/merkdatei.h"
#include "colour/farbe_lesen.h"
#include "colour/kontrast.h"
#include "colour/kontrastfenster.h"
#include "system/platform.h"
#include "widgets/ereignis.h"
#include "widgets/qt_text.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace tintora {

namespace {

// The longest memo caption in the list and the longest note under the own-colour field, both in
// UTF-16 units.
constexpr qsizetype LaengsteBeschriftung = 60;
constexpr qsizetype LaengsteMeldung = 300;

// A piece of a user's file as a caption in one line: control characters become blanks, a long text ends
// with "…" (never inside a character).
QString einzeilig(QString text, qsizetype hoechstens) {
    // Control characters such as tabs and line breaks become blanks, so the caption stays on one
    // line.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    if (text.size() <= hoechstens)
        return text;
    // Keeps hoechstens - 1 units and adds the ellipsis, so the result is hoechstens long. If the
    // last kept unit is a high surrogate it is dropped too, so no pair is split: with 60, this
    // keeps 59 units, or 58.
    qsizetype ende = hoechstens - 1;
    if (text.at(ende - 1).isHighSurrogate())
        --ende;
    return text.left(ende) + QStringLiteral("…");
}

// The own colour as typed, in any notation the program reads: a colour, or why the text is none.
Farbleseergebnis eigeneFarbeLesen(const QString& text) {
    // Blank text gets a request for a colour, not a reading error.
    if (text.trimmed().isEmpty())
        return {std::nullopt, "Bitte eine Farbe eingeben, zum Beispiel #1E90FF."};
    // toStdString hands the parser the text as UTF-8.
    Farbleseergebnis gelesen = farbeLesen(text.toStdString());
    // A failed reading without a reason from the parser still gets a message for the note line.
    if (!gelesen.farbe && gelesen.fehler.empty())
        gelesen.fehler = "Der Text ist keine lesbare Farbe.";
    return gelesen;
}

} // namespace

Kontrastpruefung::Kontrastpruefung(Form1Steuerelemente& s, const Form1Mitglieder& m, Platform& platform,
                                   QWidget& fenster)
    : s_(s), m_(m), platform_(platform), hauptfenster_(fenster) {
    // Opens the window from the menu and follows every change of the colour sample's fill.
    bei(s_.mnuKontrast, &QAction::triggered, this, [this] { mnuKontrast_Click(); });
    bei(s_.Farbprobe, &Figur::fuellfarbeGeaendert, this, [this] { Farbprobe_Change(); });
}

// The window belongs to the main window; it goes with this controller, which feeds it.
Kontrastpruefung::~Kontrastpruefung() {
    // QPointer turns null if the window was already destroyed with the main window, and deleting
    // null does nothing.
    delete dialog_.data();
}

Kontrastfenster* Kontrastpruefung::fenster() const {
    return dialog_;
}

void Kontrastpruefung::mnuKontrast_Click() {
    if (!dialog_)
        fensterErzeugen();
    // The text colour is read before the list, because hintergruendeLesen already calls anzeigen
    // with it.
    textfarbeLesen();
    hintergruendeLesen();
    anzeigen();
    // Show, raise and activate bring a window that is already open to the front.
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void Kontrastpruefung::fensterErzeugen() {
    // The main window is the parent, so the window stays above it.
    dialog_ = new Kontrastfenster(&hauptfenster_);
    Kontrastfenster* f = dialog_;
    bei(f, &Kontrastfenster::hintergrundGewaehlt, this, [this](int i) { Hintergrund_Click(i); });
    bei(f, &Kontrastfenster::eigeneFarbeBearbeitet, this,
        [this](const QString& text) { EigeneFarbe_Change(text); });
    // The pots and the memo file may have changed since: the list is read again as it opens.
    bei(f->hintergrund(), &Hintergrundwahl::listeOeffnetSich, this, [this] { hintergruendeLesen(); });
}

void Kontrastpruefung::textfarbeLesen() {
    textfarbe_ = anteileVon(s_.Farbprobe->fuellfarbe());
}

void Kontrastpruefung::Farbprobe_Change() {
    // Without a window there is nothing to show; the menu reads the text colour again when it
    // opens the window.
    if (!dialog_)
        return;
    textfarbeLesen();
    anzeigen();
}

void Kontrastpruefung::hintergruendeLesen() {
    // The chosen entry is remembered by kind and number, not by position, because a hidden pot or
    // a changed memo file moves positions. If "Topf 3" (number 2) sits at position 4, hiding pot 1
    // finds it at position 3. If the entry is gone, the choice falls back to 0, white.
    const bool warGewaehlt = gewaehlt_ >= 0 && gewaehlt_ < static_cast<int>(hintergruende_.size());
    const Hintergrund vorher = warGewaehlt ? hintergruende_[static_cast<std::size_t>(gewaehlt_)]
                                           : Hintergrund{Art::Weiss, 0, {}, {}};
    hintergruende_.clear();
    hintergruende_.push_back({Art::Weiss, 0, {255, 255, 255}, QStringLiteral("Weiß")});
    hintergruende_.push_back({Art::Schwarz, 0, {0, 0, 0}, QStringLiteral("Schwarz")});
    s_.Topf.fuerAlle([this](Bildbox* topf, int n) {
        if (!topf->isHidden())
            hintergruende_.push_back(
                {Art::Topf, n, anteileVon(topf->hintergrund()), QStringLiteral("Topf ") + qDezimal(n + 1)});
    });
    merkfarbenLesen();
    // The own colour always comes last, after the memo colours and the note.
    hintergruende_.push_back({Art::Eigene, 0, {}, QStringLiteral("Eigene Farbe")});

    gewaehlt_ = 0;
    for (std::size_t i = 0; i < hintergruende_.size(); ++i)
        if (hintergruende_[i].art == vorher.art && hintergruende_[i].nummer == vorher.nummer)
            gewaehlt_ = static_cast<int>(i);

    std::vector<Kontrastfenster::Eintrag> eintraege;
    eintraege.reserve(hintergruende_.size());
    for (const Hintergrund& h : hintergruende_) {
        // A note gets no colour, so the window disables it. The own colour gets no swatch, since
        // its colour changes with typing.
        const bool hatFarbe = h.art != Art::Hinweis;
        eintraege.push_back(
            {h.text, hatFarbe ? std::optional<Anteile>(h.farbe) : std::nullopt, h.art != Art::Eigene});
    }
    // Needs the window. This runs only from the menu after fensterErzeugen and from the window's
    // own list signal.
    dialog_->setzeEintraege(eintraege, gewaehlt_);
    anzeigen();
}

void Kontrastpruefung::merkfarbenLesen() {
    const QString pfad = m_.MerkDateiPfad.toString();
    // With no memo file set, or none found, no memo colours are added.
    if (pfad.isEmpty())
        return;
    // At most 16 MiB are read; gelesen.ganz tells whether that was the whole file.
    Dateiinhalt gelesen = platform_.dateiLesen(pfad, MerkdateiGrenze);
    if (!gelesen.gefunden)
        return;
    const Merkdatei datei = merkdateiLesen(std::move(gelesen.bytes));
    int gelistet = 0;
    // A file cut at the limit always gets the note, even when fewer than the maximum are listed.
    bool mehr = !gelesen.ganz;
    // nummer holds the field's index in the file, counting fields without a colour too, so the
    // identity used by hintergruendeLesen stays tied to the field.
    for (std::size_t i = 0; i < datei.felder.size(); ++i) {
        const Merkfeld& f = datei.felder[i];
        if (!f.hatFarbe)
            continue;
        // A line cut off by the read limit may show a wrong colour.
        if (!gelesen.ganz && std::size_t(f.anfang) + f.laenge >= datei.bytes.size())
            break;
        // The first colour field past the maximum only marks that there are more.
        if (gelistet == HoechstensMerkfarben) {
            mehr = true;
            break;
        }
        hintergruende_.push_back({Art::Merkfarbe, static_cast<int>(i),
                                  anteileVon(static_cast<Farbzahl>(f.farbe)),
                                  einzeilig(qText(merkzeileText(datei, i)), LaengsteBeschriftung)});
        ++gelistet;
    }
    if (mehr)
        hintergruende_.push_back({Art::Hinweis,
                                  0,
                                  {},
                                  QStringLiteral("… weitere Merkfarben (nur die ersten %1 sind aufgeführt)")
                                      .arg(HoechstensMerkfarben)});
}

// Returns -1 when the list holds no own-colour entry; anzeigen then shows nothing.
int Kontrastpruefung::eigenerEintrag() const {
    for (std::size_t i = 0; i < hintergruende_.size(); ++i)
        if (hintergruende_[i].art == Art::Eigene)
            return static_cast<int>(i);
    return -1;
}

void Kontrastpruefung::Hintergrund_Click(int eintrag) {
    // An index out of range or a note puts the window's selection back on the previous choice and
    // changes nothing.
    if (eintrag < 0 || eintrag >= static_cast<int>(hintergruende_.size()) ||
        hintergruende_[static_cast<std::size_t>(eintrag)].art == Art::Hinweis) {
        // A note is no background: the choice stays where it was.
        if (dialog_)
            dialog_->waehle(gewaehlt_);
        return;
    }
    gewaehlt_ = eintrag;
    // Choosing the own colour moves focus to its field, so typing starts right away.
    if (hintergruende_[static_cast<std::size_t>(eintrag)].art == Art::Eigene && dialog_)
        dialog_->eigeneFarbe()->setFocus(Qt::OtherFocusReason);
    anzeigen();
}

void Kontrastpruefung::EigeneFarbe_Change(const QString& text) {
    if (!dialog_)
        return;
    // Typing in the field chooses the own colour.
    gewaehlt_ = eigenerEintrag();
    // waehle reports no choice, so this does not come back as Hintergrund_Click.
    dialog_->waehle(gewaehlt_);
    const Farbleseergebnis gelesen = eigeneFarbeLesen(text);
    if (gelesen.farbe) {
        eigene_ = *gelesen.farbe;
        dialog_->zeigeMeldung(QString());
    } else {
        // The last readable colour stays. Empty text only asks for a colour.
        const QString grund = qText(gelesen.fehler);
        // Text that is only blanks shows the request alone. Any other text gets a prefix, and the
        // note is made one line and kept to 300 units.
        dialog_->zeigeMeldung(
            einzeilig(text.trimmed().isEmpty() ? grund : QStringLiteral("Keine Farbe erkannt: ") + grund,
                      LaengsteMeldung));
    }
    anzeigen();
}

void Kontrastpruefung::anzeigen() {
    // Nothing is shown without a window or without a valid choice, for example before the list was
    // first read.
    if (!dialog_ || gewaehlt_ < 0 || gewaehlt_ >= static_cast<int>(hintergruende_.size()))
        return;
    const Hintergrund& h = hintergruende_[static_cast<std::size_t>(gewaehlt_)];
    // The own-colour entry carries no colour of its own and uses the last readable one, white at
    // first.
    const Anteile hintergrund = h.art == Art::Eigene ? eigene_ : h.farbe;
    dialog_->zeigeTextfarbe(textfarbe_);
    dialog_->zeigeErgebnis(textfarbe_, hintergrund, kontrastverhaeltnis(textfarbe_, hintergrund));
}

} // namespace tintora

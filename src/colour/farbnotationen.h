#pragma once
// The colour sample's context menu and tooltip: the current colour in every notation, copied with a click,
// and a colour typed in any notation made current. The menu opens on the label in front of the sample
// (`Label2`), after its own MouseUp has run.
#include "colour/farbe_lesen.h"

#include <QObject>
#include <QString>
#include <memory>
#include <span>
#include <vector>

class QAction;
class QMenu;

namespace tintora {

struct Form1Steuerelemente;
class Platform;

// The notations the menu and the tooltip offer, in their order, with their German labels.
struct Notation {
    Format format;
    const char* bezeichnung;
};
std::span<const Notation> notationen();

class Farbnotationen : public QObject {
    Q_OBJECT
public:
    Farbnotationen(Form1Steuerelemente& s, Platform& platform);
    ~Farbnotationen() override;

    // A button released over Label2 (a key standing for one included): the right one opens the menu there.
    void Label2_MouseUp(Qt::MouseButton knopf, QPointF twips);
    // "Kopieren als" > entry i of notationen(): the current colour in that notation onto the clipboard.
    void kopieren(std::size_t i);
    // "Farbe aus Text...": asks for a colour and makes it current.
    void mnuFarbeAusText_Click();

    // The tooltip of Label2 for the current colour.
    QString tooltip() const;

    // The menu, made at its first use (tests trigger its entries without showing it).
    QMenu& menue();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Anteile aktuelleFarbe() const;
    void eintraegeBeschriften();

    Form1Steuerelemente& s_;
    Platform& platform_;
    std::unique_ptr<QMenu> menue_;
    QMenu* kopierenAls_ = nullptr;
    std::vector<QAction*> kopierEintraege_;
    QAction* ausText_ = nullptr;
};

} // namespace tintora

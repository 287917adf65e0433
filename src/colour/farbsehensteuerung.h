#pragma once
// "&Extras" > "Farbsehen simulieren": the colour sample, the colour pots and the memo palette are painted as
// a person with another colour vision sees them. Only the painting changes: every number, text, tooltip,
// clipboard text and stored colour stays the true colour. The choice is kept in the settings store and read
// again just after the window's first paint; while it is not Normal the status bar says so.
#include "colour/farbsehen.h"
#include "widgets/anzeigefilter.h"

#include <QObject>

class QAction;
class QLabel;

namespace tintora {

struct Form1Steuerelemente;
class Einstellungen;

class Farbsehen : public QObject {
    Q_OBJECT
public:
    Farbsehen(Form1Steuerelemente& s, Einstellungen& einstellungen);

    // An entry of the submenu: the view is shown and stored.
    void mnuFarbsehen_Click(Sehweise weise);
    // Shows the stored view (a text that names none gives Normal); stores nothing.
    void einstellungLesen();

    Sehweise sehweise() const { return sehweise_; }
    // The stored view was read (just after the first paint).
    bool eingelesen() const { return eingelesen_; }
    // The status bar's text of the simulation; nullptr until one was first shown.
    QLabel* statusfeld() const { return statusfeld_; }
    QAction* eintrag(Sehweise weise) const;

private:
    void anwenden(Sehweise weise);

    Form1Steuerelemente& s_;
    Einstellungen& einstellungen_;
    std::shared_ptr<Anzeigefilter> filter_;
    Sehweise sehweise_ = Sehweise::Normal;
    bool eingelesen_ = false;
    QLabel* statusfeld_ = nullptr;
};

} // namespace tintora

#pragma once
// The palette memories of the menu "&Bearbeiten": saving the row of colour pots into one of twenty titled
// memories, showing a memory in the pots, going back to the working colours, and the title `Label7` that
// names what the pots show. It also prepares the whole menu each time it opens: the memories' titles and
// check marks and whether "Bild einfügen" has a picture to paste.
#include <QObject>
#include <QString>

namespace tintora {

struct Form1Steuerelemente;
class Einstellungen;
class Platform;
class Toene;
class Layoutsteuerung;
class Seitenfeld;
class Zwischenablage;
class Farbtoepfe;

class Merkspeicher : public QObject {
    Q_OBJECT
public:
    Merkspeicher(Form1Steuerelemente& s, Einstellungen& einstellungen, Platform& platform, Toene& toene,
                 Layoutsteuerung& layout, Seitenfeld& seitenfeld, Zwischenablage& zwischenablage,
                 Farbtoepfe& farbtoepfe);

    // Opening the menu "&Bearbeiten".
    void mnuBearbeiten_Click();
    // Saves the pots into memory `n` under a title the user confirms.
    void mnuMerkspeicher_Click(int n);
    // Shows memory `n` in the pots.
    void mnuMerkspeicherÖffnen_Click(int n);
    // Shows the working colours again.
    void mnuArbeitsfarben_Click();
    // Fits the title into `Label7`: the tooltip keeps the whole title, a caption wider than the label is cut.
    void Label7Anpassung();

private:
    // Slides the side panel out when it is in, otherwise lays the window out for the new pots.
    void toepfeZeigen();

    Form1Steuerelemente& s_;
    Einstellungen& einstellungen_;
    Platform& platform_;
    Toene& toene_;
    Layoutsteuerung& layout_;
    Seitenfeld& seitenfeld_;
    Zwischenablage& zwischenablage_;
    Farbtoepfe& farbtoepfe_;
};

// A title cut for `Label7`: its first 12 characters followed by "..." (a character outside the basic plane
// is not split).
QString gekuerzterTitel(const QString& titel);

} // namespace tintora

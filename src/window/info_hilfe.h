#pragma once
// The "&?" menu: the info box (also on F1), the help shown over the picture view in place of the text
// sample, the maker's web site, and fetching a newer version, which ends the program.
#include <QObject>
#include <QString>

class QWidget;

namespace tintora {

struct Form1Steuerelemente;
class Platform;
class Toene;
class Layoutsteuerung;
class Seitenfeld;
class Beenden;
class Verknuepfungen;

class InfoHilfe : public QObject {
    Q_OBJECT
public:
    // `fenster` is the main window: it comes to the front for the update question.
    InfoHilfe(Form1Steuerelemente& s, QWidget& fenster, Platform& platform, Toene& toene,
              Layoutsteuerung& layout, Seitenfeld& seitenfeld, Beenden& beenden,
              Verknuepfungen& verknuepfungen);

    void mnuInfo_Click();
    // Shows the help over picture 107; the next click brings the text sample back.
    void mnuHilfe2_Click();
    void mnuHomepage_Click();
    void mnuUpdate_Click();
    // Asks, then closes the window, opens the archive's download address and shows the documents folder.
    void UpdateHolen();

private:
    Form1Steuerelemente& s_;
    QWidget& fenster_;
    Platform& platform_;
    Toene& toene_;
    Layoutsteuerung& layout_;
    Seitenfeld& seitenfeld_;
    Beenden& beenden_;
    Verknuepfungen& verknuepfungen_;
};

// The maker's web address and the archive's full download address, as the build was configured.
QString webadresse();
QString updateAdresse();

} // namespace tintora

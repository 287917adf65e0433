#pragma once
// Shortcuts to the program and the folders of its files: the program's desktop entry on the desktop, in the
// autostart folder and among the user's applications; the file manager showing the memo-colour file or the
// program file; the program file's path in the status bar.
#include "system/platform.h"

#include <QObject>
#include <QString>

class QWidget;

namespace tintora {

class Toene;
struct Form1Steuerelemente;
struct Form1Mitglieder;

class Verknuepfungen : public QObject {
    Q_OBJECT
public:
    // `fenster` is the main window: each time it becomes the active window (and once when it is first
    // shown) the status bar shows the program file.
    Verknuepfungen(Form1Steuerelemente& s, const Form1Mitglieder& m, Platform& platform, Toene& toene,
                   QWidget& fenster);

    // The full path of the running program's file; empty when there is no such file.
    QString ProgrammDatei();
    // Opens the file manager with `pfad` selected.
    void ExplorerZeigen(const QString& pfad);

    // The shortcut in the autostart folder or on the desktop: removed when it is there, else created.
    void AutostartUmschalten();
    void DesktopUmschalten();
    void AutostartAnlegen();
    void DesktopAnlegen();
    // The entry among the user's applications: searched in the whole tree, then deleted or created after a
    // question.
    void StartProgrammeEintrag();

    void mnuDateiOrdner_Click();
    void mnuProgrammOrdner_Click();
    // A click on the status-bar panel with the key `schluessel`.
    void StatusBar1_PanelClick(const QString& schluessel);
    void Form_Activate();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Ausfuehrbar { Nein, Ja };
    // Writes the program's shortcut file into `ordner`.
    void anlegen(const QString& ordner, Ausfuehrbar ausfuehrbar);
    void umschalten(Platform::Ordner ordner, Ausfuehrbar ausfuehrbar);
    // The program's icon under its desktop-file ID, so that the entry's icon name resolves also before the
    // program is installed.
    void symbolAblegen();

    Form1Steuerelemente& s_;
    const Form1Mitglieder& m_;
    Platform& platform_;
    Toene& toene_;
    QWidget& fenster_;
    bool gezeigt_ = false;
};

// The program's shortcut file in a shortcut folder: the desktop-file ID of the program and ".desktop".
QString verknuepfungsdatei(const QString& ordner);

} // namespace tintora

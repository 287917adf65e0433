#pragma once
// Shortcuts to the program and the folders of its files: the program's desktop entry on the desktop, in the
// autostart folder and among the user's applications; the file manager showing the memo-colour file or the
// program file; the program file's path in the status bar.
#include <QObject>
#include <QString>

namespace tintora {

class Platform;

class Verknuepfungen : public QObject {
    Q_OBJECT
public:
    explicit Verknuepfungen(Platform& platform);

    // The full path of the running program's file; empty when there is no such file.
    QString ProgrammDatei();
    // Opens the file manager with `pfad` selected.
    void ExplorerZeigen(const QString& pfad);

private:
    Platform& platform_;
};

// The program's shortcut file in a shortcut folder: the desktop-file ID of the program and ".desktop".
QString verknuepfungsdatei(const QString& ordner);

} // namespace tintora

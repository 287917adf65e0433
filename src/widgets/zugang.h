#pragma once
// Screen-reader names and roles for the window's self-painted controls: a picture box that reacts to a click
// is announced as a button with its German name, not as an anonymous area.
//
// Every control made accessible here also offers actions to assistive technology: Press, ShowMenu where the
// control has a right-button behaviour, and SetFocus. Press and ShowMenu send the keys a keyboard user would
// press (Space, the menu key) to the control, so the action, the key and the click all run the same path.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QWidget;

namespace tintora {

// Whether a control does something with the right button (a pop-up, a choice): it then offers ShowMenu.
// `Nur`: the right button is all a key can do there (the left one drags), so it offers no Press.
enum class Menue { Nein, Ja, Nur };

void zugaenglich(QWidget* w, QAccessible::Role rolle, const QString& name, const QString& beschreibung = {},
                 Menue menue = Menue::Nein);

// A picture that says nothing of its own: part of another control (the colour sample's circles behind the
// label that takes their clicks) or never to be seen behind one. Screen readers pass over it, as they pass
// over a hidden control.
void schmuck(QWidget* w);

// The interface `zugaenglich` gives a control; a kind of control that announces more (children, a value) can
// build on it.
class ZugangsSchnittstelle : public QAccessibleWidget {
public:
    ZugangsSchnittstelle(QWidget* w, QAccessible::Role rolle, Menue menue);

    QStringList actionNames() const override;
    void doAction(const QString& aktion) override;
    QStringList keyBindingsForAction(const QString& aktion) const override;

private:
    Menue menue_;
};

} // namespace tintora

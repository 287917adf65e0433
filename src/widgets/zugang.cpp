#include "widgets/zugang.h"

#include "widgets/beiwerte.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tintora {

namespace {
class Schmuckschnittstelle : public QAccessibleWidget {
public:
    explicit Schmuckschnittstelle(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.invisible = true;
        zustand.focusable = false;
        return zustand;
    }
};

QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
    if (!objekt || !objekt->isWidgetType())
        return nullptr;
    const Beiwerte* b = beiwerteFalls(objekt);
    if (!b)
        return nullptr;
    if (b->schmuck)
        return new Schmuckschnittstelle(static_cast<QWidget*>(objekt));
    if (!b->zugangsrolle)
        return nullptr;
    return new ZugangsSchnittstelle(static_cast<QWidget*>(objekt),
                                    static_cast<QAccessible::Role>(*b->zugangsrolle),
                                    static_cast<Menue>(b->zugangsmenue));
}

// Press and release of one key, as the keyboard gives them to the focused control.
void tasteSenden(QWidget* w, int taste, const QString& text) {
    QKeyEvent runter(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &runter);
    QKeyEvent hoch(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &hoch);
}

void fabrikEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    (void)eingerichtet;
}

// The interface Qt made before the control got its kind goes, so that the next question gets the new one.
void alteSchnittstelleVergessen(QWidget* w) {
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}
} // namespace

void schmuck(QWidget* w) {
    fabrikEinrichten();
    Beiwerte& b = beiwerte(w);
    const bool neu = !b.schmuck;
    b.schmuck = true;
    if (neu)
        alteSchnittstelleVergessen(w);
}

void zugaenglich(QWidget* w, QAccessible::Role rolle, const QString& name, const QString& beschreibung,
                 Menue menue) {
    fabrikEinrichten();
    Beiwerte& b = beiwerte(w);
    const bool geaendert = b.zugangsmenue != static_cast<int>(menue);
    b.zugangsrolle = static_cast<int>(rolle);
    b.zugangsmenue = static_cast<int>(menue);
    // A label made its interface already when it got its caption (Qt keeps the interfaces of every change
    // it announces): that one is Qt's own or knows the old role and actions, and goes, so that the next
    // question gets the new one.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(w);
        alt && (!dynamic_cast<ZugangsSchnittstelle*>(alt) || alt->role() != rolle || geaendert))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
    w->setAccessibleName(name);
    if (!beschreibung.isEmpty())
        w->setAccessibleDescription(beschreibung);
}

ZugangsSchnittstelle::ZugangsSchnittstelle(QWidget* w, QAccessible::Role rolle, Menue menue)
    : QAccessibleWidget(w, rolle), menue_(menue) {}

QStringList ZugangsSchnittstelle::actionNames() const {
    QStringList namen;
    if (menue_ != Menue::Nur)
        namen << pressAction();
    if (menue_ != Menue::Nein)
        namen << showMenuAction();
    // SetFocus as the widget offers it: only while it can take the focus.
    namen << QAccessibleWidget::actionNames();
    return namen;
}

void ZugangsSchnittstelle::doAction(const QString& aktion) {
    QWidget* w = widget();
    if (!w->isEnabled())
        return;
    if (aktion == pressAction() && menue_ != Menue::Nur)
        tasteSenden(w, Qt::Key_Space, QStringLiteral(" "));
    else if (aktion == showMenuAction() && menue_ != Menue::Nein)
        tasteSenden(w, Qt::Key_Menu, QString());
    else
        QAccessibleWidget::doAction(aktion);
}

QStringList ZugangsSchnittstelle::keyBindingsForAction(const QString& aktion) const {
    if (aktion == pressAction() && menue_ != Menue::Nur)
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    if (aktion == showMenuAction() && menue_ != Menue::Nein)
        return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
    return QAccessibleWidget::keyBindingsForAction(aktion);
}

} // namespace tintora

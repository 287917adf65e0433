#include "widgets/zugang.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace tintora {

namespace {
const char* const RollenEigenschaft = "tintoraRolle";

QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
    if (!objekt || !objekt->isWidgetType())
        return nullptr;
    const QVariant rolle = objekt->property(RollenEigenschaft);
    if (!rolle.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(objekt),
                                 static_cast<QAccessible::Role>(rolle.toInt()));
}
} // namespace

void zugaenglich(QWidget* w, QAccessible::Role rolle, const QString& name, const QString& beschreibung) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    (void)eingerichtet;
    w->setProperty(RollenEigenschaft, static_cast<int>(rolle));
    // A label made its interface already when it got its caption (Qt keeps the interfaces of every change
    // it announces): that one knows the old role and goes, so that the next question gets the new one.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(w); alt && alt->role() != rolle)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
    w->setAccessibleName(name);
    if (!beschreibung.isEmpty())
        w->setAccessibleDescription(beschreibung);
}

} // namespace tintora

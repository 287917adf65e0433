/*
 * Gives every Farbfelder widget a screen-reader list whose items are its fields. The list makes an
 * item for field n only when asked for it, registers it with Qt's accessibility cache and keeps
 * its id in a map, so later questions return the same object. Each item holds a guarded pointer to
 * the widget and field number, and forwards name, description, rectangle, state and actions to the
 * widget's public methods. Destroying the list deletes every item it registered.
 */
#include "widgets/farbfelder_zugang.h"

#include "widgets/farbfelder.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <climits>
#include <map>

namespace tintora {

namespace {

class Feldzugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Feldzugang(Farbfelder* felder, std::size_t nummer) : felder_(felder), nummer_(nummer) {}

    // Field numbers count from 1; an item becomes invalid when the widget is destroyed (the
    // QPointer turns null) or when the fields shrink below its number.
    bool isValid() const override { return felder_ && nummer_ <= felder_->anzahl(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return felder_ ? felder_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return felder_ ? QAccessible::queryAccessibleInterface(felder_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text art) const override {
        if (!isValid())
            return {};
        switch (art) {
        case QAccessible::Name:
            return felder_->ansage(nummer_);
        case QAccessible::Description:
            return felder_->beschreibung(nummer_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid() || !felder_->feldPlatziert(nummer_))
            return {};
        const QRect r = felder_->feldRechteck(nummer_);
        // feldRechteck is in the widget's pixels, while readers expect screen coordinates, so only
        // the top-left corner is mapped and the size kept.
        return QRect(felder_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool sichtbar = felder_->isVisible() && felder_->feldSichtbar(nummer_);
        s.invisible = !sichtbar;
        const QRect r = felder_->feldRechteck(nummer_);
        // Offscreen covers a removed field, one with no place in the grid (empty rectangle) and
        // one scrolled or covered outside the widget's visible region.
        s.offscreen = !sichtbar || r.isEmpty() || !felder_->visibleRegion().intersects(r);
        s.focusable = sichtbar;
        s.selectable = sichtbar;
        // Selection follows the keyboard's current field even without focus; focus also needs the
        // widget itself to hold it.
        s.focused = felder_->hasFocus() && felder_->aktuell() == nummer_;
        s.selected = felder_->aktuell() == nummer_;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType art) override {
        return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // Both actions focus the widget first so that arrow keys continue from this field afterwards.
    void doAction(const QString& name) override {
        if (!isValid())
            return;
        if (name == pressAction()) {
            felder_->setFocus(Qt::OtherFocusReason);
            felder_->druecken(nummer_);
        } else if (name == setFocusAction()) {
            felder_->setFocus(Qt::OtherFocusReason);
            felder_->waehlen(nummer_);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return {};
    }

private:
    QPointer<Farbfelder> felder_;
    std::size_t nummer_;
};

class Felderzugang : public QAccessibleWidget {
public:
    explicit Felderzugang(Farbfelder* felder) : QAccessibleWidget(felder, QAccessible::List) {}
    // Registered items would otherwise stay in Qt's cache, still pointing at this widget's fields.
    ~Felderzugang() override {
        for (const auto& [nummer, id] : felder_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        // Qt counts children with int, so fields past INT_MAX cannot be reached.
        return static_cast<int>(std::min<std::size_t>(liste()->anzahl(), INT_MAX));
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Child indexes start at 0 and field numbers at 1: index 4 is field 5.
        const auto nummer = static_cast<std::size_t>(index) + 1;
        // An id whose interface is no longer in the cache falls through, and its map entry is
        // overwritten with the new item's id.
        if (const auto da = felder_.find(nummer); da != felder_.end())
            if (QAccessibleInterface* i = QAccessible::accessibleInterface(da->second))
                return i;
        auto* neu = new Feldzugang(liste(), nummer);
        felder_[nummer] = QAccessible::registerAccessibleInterface(neu);
        return neu;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (const auto& [nummer, id] : felder_)
            if (QAccessible::accessibleInterface(id) == kind)
                return static_cast<int>(nummer - 1);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The reader gives screen coordinates; feldBei returns 0 outside the grid, past the last
        // field or on a removed field, which means no child.
        const std::size_t nummer = liste()->feldBei(liste()->mapFromGlobal(QPoint(x, y)));
        return nummer == 0 ? nullptr : child(static_cast<int>(nummer - 1));
    }
    QAccessibleInterface* focusChild() const override {
        const std::size_t nummer = liste()->aktuell();
        if (!liste()->hasFocus() || nummer == 0)
            return nullptr;
        return child(static_cast<int>(nummer - 1));
    }

private:
    Farbfelder* liste() const { return static_cast<Farbfelder*>(widget()); }

    // Filled lazily from the const child(), hence mutable.
    mutable std::map<std::size_t, QAccessible::Id> felder_;
};

// Returning nullptr for any other object leaves it to Qt's other factories.
QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
    if (auto* felder = qobject_cast<Farbfelder*>(objekt))
        return new Felderzugang(felder);
    return nullptr;
}

} // namespace

void farbfelderZugaenglich() {
    // The static initialiser runs once, so repeated calls install the factory only once.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    (void)eingerichtet;
}

} // namespace tintora

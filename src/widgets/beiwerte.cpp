#include "widgets/beiwerte.h"

#include <QHash>
#include <QObject>

namespace tintora {

namespace {
// Made once and never freed: objects that outlive the program's statics still find it.
QHash<const QObject*, Beiwerte>& tabelle() {
    static auto* t = new QHash<const QObject*, Beiwerte>;
    return *t;
}
} // namespace

Beiwerte& beiwerte(QObject* o) {
    QHash<const QObject*, Beiwerte>& t = tabelle();
    auto it = t.find(o);
    if (it == t.end()) {
        it = t.insert(o, Beiwerte{});
        QObject::connect(o, &QObject::destroyed, [o] { tabelle().remove(o); });
    }
    return *it;
}

const Beiwerte* beiwerteFalls(const QObject* o) {
    const QHash<const QObject*, Beiwerte>& t = tabelle();
    const auto it = t.constFind(o);
    return it == t.cend() ? nullptr : &*it;
}

} // namespace tintora

// What a message may quote of a user's text: short and without control characters.
#include "widgets/zitierbar.h"

#include <QString>
#include <gtest/gtest.h>

namespace tintora {
namespace {

// zitierbar keeps at most 40 characters by default, counted by code point so a surrogate pair
// counts once, and cuts a longer text to the limit with an ellipsis. Grün plus 50 ü keeps 4 + 36 =
// 40. Control characters, the listed invisible or direction-changing characters and lone
// surrogates each become '?'.
TEST(Zitierbar, KurzUndOhneSteuerzeichen) {
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80"); // one character, two UTF-16 units
    const struct {
        QString text;
        QString zitat;
    } faelle[] = {
        {"rot", "rot"},
        {"", ""},
        {QString(40, u'a'), QString(40, u'a')},
        {QString(41, u'a'), QString(40, u'a') + QChar(0x2026)},
        {QString(39, u'a') + emoji + "b", QString(39, u'a') + emoji + QChar(0x2026)},
        {QString(39, u'a') + emoji, QString(39, u'a') + emoji},
        {QString::fromUtf8("Grün") + QString(50, u'ü'),
         QString::fromUtf8("Grün") + QString(36, u'ü') + QChar(0x2026)},
        {"a\nb\r\tc", "a?b??c"},
        {"\x1b[0m", "?[0m"},
        {QString(QChar(0)), "?"},
        {QString(QChar(0x7f)) + QChar(0x85), "??"},
        {QString(QChar(0x202e)) + QChar(0x2028) + QChar(0x2029) + QChar(0x200b), "????"},
        {QString(QChar(0xd800)) + "x", "?x"}, // a lone surrogate
        {QString(QChar(0xdc00)), "?"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zitierbar(f.text), f.zitat) << f.text.toStdString();
    // The second argument sets the limit: ten z cut to three plus the ellipsis.
    EXPECT_EQ(zitierbar(QString(10, u'z'), 3), QStringLiteral("zzz") + QChar(0x2026));
}

} // namespace
} // namespace tintora

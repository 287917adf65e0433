// The switch sounds: which sound each number plays, the menu switch, and a number without a sound.
#include "support/fake_platform.h"
#include "support/form1_fixture.h"
#include "system/einstellungen.h"
#include "system/toene.h"

#include <QFile>

namespace tintora::test {
namespace {

// Members initialise in declaration order, so einstellungen exists before toene takes it.
// FakePlatform records each played sound's name in platform.toene.
class ToeneTest : public ::testing::Test {
protected:
    FakePlatform platform;
    Einstellungen einstellungen{platform};
    Toene toene{platform, einstellungen};
};

TEST_F(ToeneTest, JedeNummerSpieltIhrenTon) {
    struct Fall {
        int nummer;
        const char* ton;
    };
    // Numbers 1–6 and 8 have sounds of their own. Any other number, from 0 and 9 to −1 and 32767,
    // falls back to "abgebrochen". Number 7 is tested separately.
    const Fall faelle[] = {
        {1, "abgebrochen"}, {2, "standard"},     {3, "blubb"},           {4, "einblenden"},
        {5, "ausblenden"},  {6, "loeschen"},     {8, "speichern"},       {0, "abgebrochen"},
        {9, "abgebrochen"}, {-1, "abgebrochen"}, {32767, "abgebrochen"},
    };
    for (const Fall& f : faelle) {
        toene.TonAbspielen(f.nummer);
        ASSERT_FALSE(platform.toene.empty());
        EXPECT_EQ(platform.toene.back(), QString::fromLatin1(f.ton)) << f.nummer;
        // Each name played must exist as a resource.
        EXPECT_TRUE(QFile::exists(tonRessource(platform.toene.back()))) << f.nummer;
    }
    // One recorded sound per call.
    EXPECT_EQ(platform.toene.size(), std::size(faelle));
}

TEST_F(ToeneTest, PapierkorbHatKeinenTonUndSpieltDenZuletztGeladenen) {
    // Nothing is loaded yet, so number 7 plays nothing.
    toene.TonAbspielen(7);
    EXPECT_TRUE(platform.toene.empty()) << "nothing loaded yet: silence";
    toene.TonAbspielen(3);
    // Number 7 repeats the sound loaded last, here "blubb".
    toene.TonAbspielen(7);
    EXPECT_EQ(platform.toene, (std::vector<QString>{QStringLiteral("blubb"), QStringLiteral("blubb")}));
    EXPECT_FALSE(QFile::exists(tonRessource(QStringLiteral("papierkorb"))));
}

TEST_F(ToeneTest, NurDieEinsSchaltetDieToeneEin) {
    struct Fall {
        const char* gespeichert; // nullptr: nothing stored
        bool an;
    };
    // A missing setting and "1 " count as on. "0", "2", "-1", the empty string and "ja" count as
    // off.
    for (const Fall& f : {Fall{nullptr, true}, Fall{"1", true}, Fall{"1 ", true}, Fall{"0", false},
                          Fall{"2", false}, Fall{"-1", false}, Fall{"", false}, Fall{"ja", false}}) {
        // A fresh platform for each case, so no stored value carries over.
        FakePlatform p;
        if (f.gespeichert)
            p.einstellungen.insert(QStringLiteral("Schaltertöne"), QString::fromLatin1(f.gespeichert));
        Einstellungen e(p);
        Toene t(p, e);
        t.TonAbspielen(4);
        EXPECT_EQ(p.toene.size(), f.an ? 1u : 0u) << (f.gespeichert ? f.gespeichert : "(nothing)");
        EXPECT_EQ(t.tonDaten().isEmpty(), !f.an) << "no sound is loaded while they are off";
    }
}

using ToeneImFenster = Form1Test;

// The first trigger switches the sounds off, the second switches them back on.
TEST_F(ToeneImFenster, MenueSchalterStelltDieToeneAbUndWiederAn) {
    s->mnuSchaltertöne->trigger();
    form->toene().TonAbspielen(3);
    EXPECT_TRUE(platform.toene.empty());
    s->mnuSchaltertöne->trigger();
    form->toene().TonAbspielen(3);
    EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("blubb")});
}

} // namespace
} // namespace tintora::test

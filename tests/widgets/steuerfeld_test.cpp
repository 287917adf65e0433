// Control arrays: copies of element 0 made on demand, removed, and connected.
#include "widgets/bezeichnung.h"
#include "widgets/steuerfeld.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace tintora::test {
namespace {

// Element 0 is a Bezeichnung on the parent with text, tooltip, colour and twips set; every copy
// must match it.
class SteuerfeldTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* null = new Bezeichnung(&eltern);
        null->setText(QStringLiteral("W"));
        null->setToolTip(QStringLiteral("Wählen aus dem Farbverlauf"));
        null->setzeVordergrund(0xFF8080);
        setzeTwips(null, {0, 270, 330, 240});
        // The first function makes a new element from element 0 through kopiere; the second is
        // told of each element removed, here by recording it.
        feld = Steuerfeld<Bezeichnung>(
            null, [](Bezeichnung* v) { return kopiere(*v); },
            [this](Bezeichnung* e) { entfernt.push_back(e); });
    }
    // The parent is declared first, so the field and the recorded pointers are destroyed before
    // it.
    QWidget eltern;
    Steuerfeld<Bezeichnung> feld;
    std::vector<Bezeichnung*> entfernt;
};

TEST_F(SteuerfeldTest, KopieGleichtElementNullUndIstVerborgen) {
    // Index 3 is made directly, without 1 or 2 existing.
    Bezeichnung* k = feld.erzeuge(3);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->parentWidget(), &eltern);
    EXPECT_EQ(k->toolTip(), "Wählen aus dem Farbverlauf");
    EXPECT_EQ(k->text(), "W");
    EXPECT_EQ(k->vordergrund(), 0xFF8080);
    EXPECT_EQ(twips(k), (Twips{0, 270, 330, 240}));
    // A copy starts hidden: showing the parent shows element 0 but not the copy.
    EXPECT_TRUE(k->isHidden());
    eltern.show();
    EXPECT_FALSE(k->isVisible());
    EXPECT_TRUE(feld(0)->isVisible());
}

TEST_F(SteuerfeldTest, FehlendesElementGibtNullptr) {
    // Only index 2 is made, so index 1 is a gap; gaps, indices past the end and negatives give
    // nullptr, and anzahl counts the two that exist.
    feld.erzeuge(2);
    EXPECT_EQ(feld(1), nullptr);
    EXPECT_EQ(feld(5), nullptr);
    EXPECT_EQ(feld(-1), nullptr);
    EXPECT_EQ(feld.anzahl(), 2);
    feld.entferne(7); // nothing there: nothing happens
    feld.entferne(0); // the design element stays
    EXPECT_NE(feld(0), nullptr);
    // Neither call reached the removal function.
    EXPECT_TRUE(entfernt.empty());
}

TEST_F(SteuerfeldTest, ZweimalErzeugenGibtDasselbeElement) {
    Bezeichnung* a = feld.erzeuge(1);
    a->setText(QStringLiteral("geändert"));
    // Asking for an existing index returns it as it is, changed text included, and makes nothing
    // new.
    EXPECT_EQ(feld.erzeuge(1), a);
    EXPECT_EQ(feld(1)->text(), "geändert");
    EXPECT_EQ(feld.anzahl(), 2);
}

TEST_F(SteuerfeldTest, EntfernenUndWiederErzeugen) {
    Bezeichnung* alt = feld.erzeuge(1);
    // Removal hands the element to the removal function and leaves its slot empty; obergrenze
    // falls back to 0, element 0 being the only one left.
    feld.entferne(1);
    ASSERT_EQ(entfernt.size(), 1u);
    EXPECT_EQ(entfernt[0], alt);
    EXPECT_EQ(feld(1), nullptr);
    EXPECT_EQ(feld.obergrenze(), 0);
    // A fresh copy of element 0, not the removed one: its text is element 0's again.
    Bezeichnung* neu = feld.erzeuge(1);
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt);
    EXPECT_EQ(neu->text(), "W");
}

TEST_F(SteuerfeldTest, VerbindenGiltAuchFuerSpaetereElemente) {
    feld.erzeuge(1);
    std::vector<int> gesehen;
    // verbinde calls the function at once for each existing element in index order, then for each
    // one made later, with its index.
    feld.verbinde([&](Bezeichnung* e, int n) {
        gesehen.push_back(n);
        e->setObjectName(QStringLiteral("W1(%1)").arg(n));
    });
    EXPECT_EQ(gesehen, (std::vector<int>{0, 1}));
    Bezeichnung* drei = feld.erzeuge(3);
    EXPECT_EQ(gesehen, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(drei->objectName(), "W1(3)");
}

} // namespace
} // namespace tintora::test

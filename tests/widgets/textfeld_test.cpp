// The text box: Change and colours.
#include "widgets/textfeld.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

// textChanged fires when setText brings a different text and stays silent when the text is the
// same.
TEST(Textfeld, ChangeKommtBeiNeuemTextAusDemCodeNichtBeiGleichem) {
    Textfeld feld;
    QSignalSpy change(&feld, &QLineEdit::textChanged);
    feld.setText(QStringLiteral("0"));
    EXPECT_EQ(change.count(), 1);
    feld.setText(QStringLiteral("0"));
    EXPECT_EQ(change.count(), 1);
    feld.setText(QStringLiteral("12"));
    ASSERT_EQ(change.count(), 2);
    EXPECT_EQ(change.at(1).at(0).toString(), "12");
}

TEST(Textfeld, FarbenUeberDiePalette) {
    Textfeld feld;
    // Colours are given with red in the lowest byte: 0xFF gives pure red and 0xFFFFFF white, set
    // on the palette's Text and Base roles.
    feld.setzeVordergrund(0xFF);
    feld.setzeHintergrund(0xFFFFFF);
    EXPECT_EQ(feld.palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(feld.palette().color(QPalette::Base), QColor(255, 255, 255));
}

} // namespace
} // namespace tintora::test

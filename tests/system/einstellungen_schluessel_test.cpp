/*
 * Checks the settings key builders: numbers are appended in decimal without padding, the
 * Merkspeicher and Farbtopf parts are joined by one space, and default store names read like "1.
 * Merkspeicher".
 */
#include "system/einstellungen_schluessel.h"

#include <gtest/gtest.h>

namespace tintora::schluessel {
namespace {

TEST(EinstellungenSchluessel, ZusammengesetzteSchluessel) {
    EXPECT_EQ(Topf(0), "Topf0");
    EXPECT_EQ(Topf(19), "Topf19");
    EXPECT_EQ(Bild(9), "Bild9");
    EXPECT_EQ(Bild(10), "Bild10");
    EXPECT_EQ(NameMerkspeicher(1), "NameMerkspeicher1");
    EXPECT_EQ(NameMerkspeicher(20), "NameMerkspeicher20");
    // The store number comes first and the pot number second.
    EXPECT_EQ(MerkspeicherFarbtopf(3, 0), "Merkspeicher3 Farbtopf0");
    EXPECT_EQ(MerkspeicherFarbtopf(20, 19), "Merkspeicher20 Farbtopf19");
}

TEST(EinstellungenSchluessel, StandardnameEinesMerkspeichers) {
    EXPECT_EQ(NameMerkspeicherStandard(1), "1. Merkspeicher");
    EXPECT_EQ(NameMerkspeicherStandard(20), "20. Merkspeicher");
}

} // namespace
} // namespace tintora::schluessel

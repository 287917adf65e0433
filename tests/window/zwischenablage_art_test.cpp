// The kind code of the clipboard's content.
#include "window/zwischenablage_art.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

TEST(ZwischenablageArt, NurBildformateZaehlen) {
    struct Fall {
        Zwischenablageformate formate;
        int erwartet;
    };
    for (const Fall& f : {
             Fall{{false, false, false}, 0},
             Fall{{true, false, false}, 2}, // bitmap only
             Fall{{true, true, false}, 3},  // a paint program's copy
             Fall{{false, true, false}, 3},
             Fall{{false, false, true}, 2}, // a metafile wins over everything
             Fall{{true, true, true}, 2},
             Fall{{false, true, true}, 2},
         }) {
        EXPECT_EQ(zwischenablageArt(f.formate), f.erwartet);
    }
}

} // namespace
} // namespace tintora

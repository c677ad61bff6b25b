// What may enter the store's name: what a label can show and the save's JSON can hold.

#include "shop/store_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A nullopt result means no name is left to keep, which is what blank, empty and control-only
// input give.
TEST(StoreNameTest, KeepsPrintableTextAndDropsTheRest) {
    struct Case {
        const char* name;
        std::string typed;
        std::optional<std::string> kept;
    };
    // Trimming has to follow the dropping of bad bytes: in "cut sequence" the two stray bytes go
    // first, and only then is the space before them at the end. The overlong case is split into
    // pieces because a hex escape would swallow the B after \xaf as another digit.
    const Case cases[] = {
        {"plain", "Corner Shop", "Corner Shop"},
        {"trimmed", "   Corner Shop  ", "Corner Shop"},
        {"blank", "    ", std::nullopt},
        {"empty", "", std::nullopt},
        {"controls", "Cor\tner\nShop\x7f", "CornerShop"},
        {"C1 controls", "Shop\xc2\x85\xc2\x9f!", "Shop!"},
        {"invalid UTF-8", "Caf\xe9 \xff\xfeOK", "Caf OK"},
        {"overlong and surrogate",
         "A\xc0\xaf"
         "B\xed\xa0\x80"
         "C",
         "ABC"},
        {"cut sequence", "Shop \xe2\x82", "Shop"},
        {"letters of every language", "Épicerie İstanbul 商店 가게", "Épicerie İstanbul 商店 가게"},
        {"only controls", "\x01\x02", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CleanStoreName(c.typed), c.kept);
    }
}

}  // namespace

#include "board/rules/HandSorter.h"

#include "support/CardText.h"

#include <gtest/gtest.h>

namespace zelk::rules {
namespace {

using namespace test;

TEST(HandSorter, PutsMeldsThenChainsThenLooseCards) {
    const struct {
        const char *held, *eaten, *sorted;
    } cases[] = {
        {"Ks 2h 5d 5s 6s 7s 9c 10c Ad", "", "5s 6s 7s 9c 10c Ad 2h 5d Ks"},
        {"5s 5c 10s Js 2c 3c 7d Qh Kh", "", "2c 3c 5c 5s 10s Js Qh Kh 7d"},
        {"5s 6s 7s 8s 9s Kc 2d Jh Ac", "", "7s 8s 9s 6s 5s Ac 2d Jh Kc"},
        {"5s 6s 8c 9c Jc Ad Qd 3d 10h", "7s", "6s 5s Ad 3d 8c 9c Jc 10h Qd"},
        {"6s 5s Ad 3d 8c 9c Jc 10h Qd", "7s", "5s 6s Ad 3d 8c 9c Jc 10h Qd"},
        // Exposed: no plan, but the eaten card that can be melded still gets its pair, and a meld follows.
        {"Jc 2h Jd 6s Jh 5s 9d", "7s Kc", "6s 5s Jc Jd Jh 2h 9d"},
        {"", "", ""},
    };
    for (const auto& each : cases) {
        Hand held = hand(each.held).eaten(each.eaten);
        sortCard(held, {});
        EXPECT_EQ(text(held.cardHolders), each.sorted);
    }
}

} // namespace
} // namespace zelk::rules

/*
 * Checks which arrangements are offered for cards that the player lifts out of the hand.
 * tryAutoHa() needs the whole hand besides the lifted cards, because what stays behind must still
 * be able to meld the eaten cards. applyHa() then turns each way into melds, and ways() writes
 * them as text in the order offered.
 */
#include "board/rules/Ways.h"

#include "support/CardText.h"

#include <gtest/gtest.h>

namespace zelk::rules {
namespace {

using namespace test;

using Texts = std::vector<std::string>;

Texts ways(const char* lifted, const Hand& held, bool canIllegalPlay = false) {
    Texts out;
    for (const Way& way : tryAutoHa(cards(lifted), held, canIllegalPlay))
        out.push_back(text(applyHa(way, held.eatCards)));
    return out;
}

Texts waysOfAll(const char* lifted, const char* eaten = "") {
    return ways(lifted, hand(lifted).eaten(eaten));
}

TEST(Ways, UseEveryLiftedCard) {
    EXPECT_EQ(waysOfAll("6s 7s", "8s"), Texts{"8s 7s 6s"});
    EXPECT_EQ(waysOfAll("5s 6s 7s 8s"), Texts{"5s 6s 7s 8s"});
    EXPECT_EQ(waysOfAll("4s 5s 6s 7s 8s 9s"), Texts{"4s 5s 6s | 7s 8s 9s"});
    // One card without a place rules out the whole lift; no partial arrangement is offered.
    EXPECT_EQ(waysOfAll("5s 6s 7s Kh"), Texts{});
    EXPECT_EQ(waysOfAll(""), Texts{});
}

TEST(Ways, ThatOnlyCutARunElsewhereAreOne) {
    // Seven in a row could also be cut as four and three, but that lays down the same cards of one
    // suit, so a single way remains.
    EXPECT_EQ(waysOfAll("3s 4s 5s 6s 7s 8s 9s"), Texts{"3s 4s 5s | 6s 7s 8s 9s"});
}

TEST(Ways, ThatDifferInSubstanceAreOfferedLargestFirst) {
    EXPECT_EQ(waysOfAll("4s 5s 6s 7s 7c 7d 7h"), (Texts{"4s 5s 6s | 7s 7c 7d 7h", "7c 7d 7h | 4s 5s 6s 7s"}));
    // Taking the eaten 7s along gives four cards and comes first. The shorter run is still allowed
    // because 7c 7d can meld 7s later.
    EXPECT_EQ(ways("4s 5s 6s", hand("4s 5s 6s 7c 7d").eaten("7s")), (Texts{"7s 5s 6s 4s", "4s 5s 6s"}));
}

TEST(Ways, NeverExposeThePlayerUnlessTheZoneAllowsTheOnlyOne) {
    const Hand held = hand("5s 6s 6c 6d").eaten("7s");
    EXPECT_EQ(ways("6s 6c 6d", held), Texts{});
    // Lifting 6s leaves the eaten 7s with 5s alone, which exposes the player, so this way appears
    // only with the flag set.
    EXPECT_EQ(ways("6s 6c 6d", held, true), Texts{"6s 6c 6d"});
    // The flag does not bring in an exposing way when another exists: 4s 5s 6s without the eaten
    // 7s is left out.
    EXPECT_EQ(ways("4s 5s 6s", hand("4s 5s 6s").eaten("7s"), true), Texts{"7s 5s 6s 4s"});
    // Either eaten card could complete the run, but the other would then have no partners. With
    // two exposing ways and no single one, none is offered.
    EXPECT_EQ(ways("5s 6s", hand("5s 6s").eaten("4s 7s"), true), Texts{});
}

} // namespace
} // namespace zelk::rules

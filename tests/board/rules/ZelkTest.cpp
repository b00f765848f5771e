/*
 * Checks the basic pieces of the rules: how two cards relate, what makes a meld of three, which
 * cards extend it, which pairs complete a given card, and which melds can be found among lifted
 * and eaten cards. Cards appear by name or by value, the value being four times the rank plus the
 * suit, with the ace as rank 1. That puts the same rank within a block of four and the next rank
 * of a suit four higher.
 */
#include "board/rules/Zelk.h"
#include "board/rules/ZelkCaList.h"
#include "board/rules/ZelkUtils.h"

#include "support/CardText.h"

#include <gtest/gtest.h>

namespace zelk::rules {
namespace {

using namespace test;

TEST(QZCard, IsNamedForTheVoiceByRankAndSuit) {
    // 4 is 1 × 4 + 0, an ace of the first suit; 42 is 10 × 4 + 2, a ten of the third.
    EXPECT_EQ(QZCard::soundName(4), "ab");
    EXPECT_EQ(QZCard::soundName(9), "2n");
    EXPECT_EQ(QZCard::soundName(42), "10r");
    EXPECT_EQ(QZCard::soundName(51), "qc");
}

TEST(QZCard, IsCaWithinItsRankOrTwoRanksOfItsSuit) {
    EXPECT_TRUE(card("7s").isCa(card("7d")));
    EXPECT_TRUE(card("Ah").isCa(card("3h")));
    EXPECT_TRUE(card("3h").isCa(card("Ah")));
    // The ace is low only and does not join the king. An ace and a three are two ranks apart and
    // pass in either order, while 5h and 8h are three apart.
    EXPECT_FALSE(card("Ah").isCa(card("Kh")));
    EXPECT_FALSE(card("5h").isCa(card("8h")));
    EXPECT_FALSE(card("5h").isCa(card("6s")));
}

// The order of the three cards does not matter, as 3s As 2s shows. A card given twice makes no
// set, so 9s 9h 9s is refused although the ranks agree.
TEST(Zelk, TellsSetsAndRunsFromOtherTriples) {
    const std::pair<const char*, Zelk::Type> cases[] = {
        {"3s As 2s", Zelk::ZELK_DOC}, {"9s 9h 9c", Zelk::ZELK_NGANG}, {"Qs Ks As", Zelk::NONE},
        {"4s 5s 7s", Zelk::NONE},     {"4s 5s 6h", Zelk::NONE},       {"9s 9h 9s", Zelk::NONE},
    };
    for (const auto& [names, type] : cases) {
        const Cards three = cards(names);
        EXPECT_EQ(Zelk::checkZelk(three[0], three[1], three[2]), type) << names;
    }
}

TEST(Zelk, TakesOnlyCardsThatExtendIt) {
    const auto taken = [](const char* meld) {
        Cards fitting;
        // The walk covers the meld's own cards too, so the expected texts also prove that a meld
        // refuses a card it already has.
        for (int value = QZCard::MIN_VALUE; value <= QZCard::MAX_VALUE; ++value)
            if (Zelk(cards(meld)).checkGui(QZCard(value)) != Zelk::NONE)
                fitting.emplace_back(value);
        return text(fitting);
    };
    EXPECT_EQ(taken("7c 5c 6c"), "4c 8c");
    EXPECT_EQ(taken("Jh Qh Kh"), "10h");
    EXPECT_EQ(taken("Js Jc Jh"), "Jd");
    // A lone card is not a meld yet, so nothing can be sent onto it.
    EXPECT_EQ(taken("Js"), "");
}

TEST(Zelk, TakesSeveralCardsInAnyOrderButNoGap) {
    const Zelk run(cards("3h 4h 5h"));
    // 7h and 8h fit only after 6h is in place, so the cards cannot be judged one by one in the
    // given order.
    EXPECT_TRUE(run.canGuiAll(cards("7h 2h 8h 6h")));
    EXPECT_FALSE(run.canGuiAll(cards("6h 8h")));
    // An empty list counts as nothing to send, not as a success.
    EXPECT_FALSE(run.canGuiAll({}));
}

TEST(ZelkCaList, ListsSetsThenRunsAroundBelowAndAbove) {
    // For 22, a five, the pairs are its three rank mates, then 18 26 around it, 14 18 below and 26
    // 30 above. Runs that would leave the deck drop out: an ace, 4, has only the run above, and a
    // king, 55, only the one below.
    const std::pair<int, std::vector<ZelkCa>> cases[] = {
        {4, {{5, 6}, {5, 7}, {6, 7}, {8, 12}}},
        {9, {{8, 10}, {8, 11}, {10, 11}, {5, 13}, {13, 17}}},
        {22, {{20, 21}, {20, 23}, {21, 23}, {18, 26}, {14, 18}, {26, 30}}},
        {49, {{48, 50}, {48, 51}, {50, 51}, {45, 53}, {41, 45}}},
        {55, {{52, 53}, {52, 54}, {53, 54}, {47, 51}}},
    };
    for (const auto& [value, pairs] : cases) {
        const auto cas = ZELK_CA_LISTS[value].cas();
        EXPECT_EQ(std::vector(cas.begin(), cas.end()), pairs) << value;
    }
}

// Melds of three come before those of four, and those before five. Eaten cards join lifted ones
// singly: 5s 6s with 4s and 7s eaten gives two runs, not 4s 5s 6s 7s.
TEST(ZelkUtils, FindsEachMeldOnceAndShortOnesFirst) {
    const struct {
        const char *lifted, *eaten, *found;
    } cases[] = {
        {"5s 6s 7s 8s", "", "5s 6s 7s | 6s 7s 8s | 5s 6s 7s 8s"},
        {"Qs Qc Qd Qh", "", "Qs Qc Qd | Qs Qc Qh | Qs Qd Qh | Qc Qd Qh | Qs Qc Qd Qh"},
        {"Qs Ks As", "", ""},
        {"5s 6s", "4s 7s", "5s 6s 7s | 4s 5s 6s"},
        {"As 2s 3s 4s 5s", "", "As 2s 3s | 2s 3s 4s | 3s 4s 5s | As 2s 3s 4s | 2s 3s 4s 5s | As 2s 3s 4s 5s"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(text(getAllZelk(cards(each.lifted), cards(each.eaten))), each.found);
}

} // namespace
} // namespace zelk::rules

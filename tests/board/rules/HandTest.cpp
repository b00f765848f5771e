/*
 * Checks how eaten cards tie down the rest of a hand: which held cards become bound to them, which
 * further eats and discards are refused because of that, and which card autoDanh() throws away.
 * Hands are built from card names, and analysed() yields a hand whose bindings and exposure can be
 * read. The last two tests need no hand; they check the wording that Tally gives to wins and
 * losses.
 */
#include "board/rules/Hand.h"
#include "board/rules/Tally.h"

#include "support/CardText.h"

#include <gtest/gtest.h>

namespace zelk::rules {
namespace {

using namespace test;

/// Each bound card with its eaten card: "6s>7s".
std::string bindings(const Hand& held) {
    std::string out;
    // troi is read only after isBound() holds, so an unbound card's value is not turned into a
    // card.
    for (const QZCard each : held.analysed().cardHolders)
        if (each.isBound())
            out += (out.empty() ? "" : " ") + text(each) + ">" + text(QZCard(each.troi));
    return out;
}

// A held card is bound when no way of melding the eaten cards can do without it. With 7s eaten, 5s
// 6s 8s allows 5s 6s 7s or 6s 7s 8s, so just 6s is bound. Adding 9c to 5s 6s 7c 7d 8c takes 7c and
// 8c, which leaves 7s nothing but 5s 6s, so those four are bound and 7d is free.
TEST(Hand, BindsTheCardsThatAnEatenCardCannotDoWithout) {
    const struct {
        const char *held, *eaten, *bound;
        // Set when the eaten cards cannot all be melded at once: 7s and 7h both want the pair 7c
        // 7d. The pair is still bound then, to 7h.
        bool isBao;
    } cases[] = {
        {"5s 6s 7s", "", "", false},
        {"5s 6s Kh", "7s", "5s>7s 6s>7s", false},
        {"5s 6s 8s", "7s", "6s>7s", false},
        {"5s 6s 7c 7d", "7s", "", false},
        {"5s 6s 7c 7d 8c", "9c 7s", "5s>7s 6s>7s 7c>9c 8c>9c", false},
        {"7c 7d", "7s 7h", "7c>7h 7d>7h", true},
    };
    for (const auto& each : cases) {
        const Hand held = hand(each.held).eaten(each.eaten);
        EXPECT_EQ(bindings(held), each.bound) << each.held;
        EXPECT_EQ(held.analysed().isBao, each.isBao) << each.held;
    }
}

// The hand starts out exposed with both sevens bound, so a recalculation that only added bindings,
// without resetting the old ones, would fail here.
TEST(Hand, ForgetsOldBindingsAndExposure) {
    Hand held = hand("7c 7d").eaten("7s 7h").analysed();
    held.eatCards.clear();
    held.updateTroiCards();
    EXPECT_FALSE(held.isBao);
    EXPECT_FALSE(held.getCardByValue(card("7c").v)->isBound());
}

TEST(Hand, RefusesAnEatThatCannotBeMelded) {
    const Hand held = hand("7c 7d 9h 10h").eaten("7s");
    // 7s already claims 7c 7d. Jh has its own partners 9h 10h, while Ks has none and 7h would need
    // the claimed pair.
    EXPECT_EQ(held.isIllegalEat(card("Jh")), std::nullopt);
    EXPECT_EQ(held.isIllegalEat(card("Ks")), MessageVO::AN_LAO);
    EXPECT_EQ(held.isIllegalEat(card("7h")), MessageVO::AN_LAO);
    // Ks has a free pair in Kc Kd, so the refusal comes from the three cards already eaten, not
    // from a lack of partners.
    EXPECT_EQ(hand("2c 2d 5c 5d 9c 9d Kc Kd").eaten("2s 5s 9s").isIllegalEat(card("Ks")), MessageVO::AN_LAO);
}

TEST(Hand, RefusesToDiscardABoundCard) {
    const Hand held = hand("5s 6s 8s").eaten("7s");
    // 6s is in both runs that can hold 7s. Without 5s there is still 6s 7s 8s, and without 8s
    // still 5s 6s 7s.
    EXPECT_EQ(held.isIllegalPlay(card("6s")), MessageVO::DANH_LAO);
    EXPECT_EQ(held.isIllegalPlay(card("5s")), std::nullopt);
    EXPECT_EQ(held.isIllegalPlay(card("8s")), std::nullopt);
}

TEST(Hand, DiscardsTheHighestCardThatBreaksTheLeast) {
    EXPECT_EQ(hand("Ks 2h 5d 5s 6s 7s 9c 10c Ad").autoDanh(), card("Ks"));
    // Ks is the highest card but would break a run, so the pair is broken instead, at its higher
    // suit.
    EXPECT_EQ(hand("Js Qs Ks 4h 4s").autoDanh(), card("4h"));
    EXPECT_EQ(hand("7s Kc Kd 5s 6s").eaten("Kh").autoDanh(), card("7s"));
    // Both cards are bound, so no discard is legal, yet a card still comes back: the result of
    // autoDanh() does not prove that it may be played.
    EXPECT_EQ(hand("6s 5s").eaten("7s").autoDanh(), card("5s"));
}

TEST(Tally, WordsTheWinningsByKittyModeAndEnding) {
    // numEatCards includes the chốt cards, so 2 eats with 1 chốt read as one plain and one chốt.
    const Tally two{.numEatCards = 2, .numEatChotCards = 1, .numBiBatBaoSai = 2};
    EXPECT_EQ(two.makeWinCoin(false, false), ", ăn 1 cây, ăn 1 cây chốt, bị bắt báo sai 2 lần");
    // With the first flag set, makeWinCoin() keeps the chốt part alone and makeNormalCoin() words
    // the plain eats; without it makeNormalCoin() is empty. The second flag empties both.
    EXPECT_EQ(two.makeWinCoin(true, false), ", ăn 1 cây chốt");
    EXPECT_EQ(two.makeWinCoin(false, true), "");
    EXPECT_EQ(two.makeNormalCoin(true, false), ", ăn 1 cây");
    EXPECT_EQ(two.makeNormalCoin(false, false), "");
    EXPECT_EQ(two.makeNormalCoin(true, true), "");
    // At three eats the full count is worded and the chốt card is not split off.
    EXPECT_EQ((Tally{.numEatCards = 3, .numEatChotCards = 1}.makeWinCoin(false, false)), ", ăn 3 cây");
}

TEST(Tally, WordsTheLossesByTheNextPlayersEats) {
    const Tally accuser{.numBatBaoSai = 1};
    const Tally next{.numEatCards = 1, .numEatChotCards = 1};
    // The next player's single eat is a chốt one, so no plain phrase appears. The flag drops the
    // next player's eats but keeps the accuser's own gain.
    EXPECT_EQ(accuser.makeLossCoin(next, false), ", bị ăn 1 cây chốt, bắt báo sai 1 lần");
    EXPECT_EQ(accuser.makeLossCoin(next, true), ", bắt báo sai 1 lần");
}

} // namespace
} // namespace zelk::rules

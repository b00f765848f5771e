/*
 * Checks how a hand is divided into melds to lay down, cards to send onto melds on the table, and
 * a rest. autoHaGui() takes the hand with a table holding each player's melds, where myIdx marks
 * the player's own, and returns the moves in act and the extended table melds in guiZelks.
 * autoHaDanh() answers a narrower question: what must be laid down for the eaten cards if a given
 * card is discarded.
 */
#include "board/rules/Planner.h"

#include "support/CardText.h"

#include <gtest/gtest.h>

namespace zelk::rules {
namespace {

using namespace test;

// A send is one flat list: the player's index, the first card of the meld that receives, then the
// cards sent. sendEntry(2, "3h 2h") puts 2h on player 2's meld starting with 3h.
std::vector<int> sendEntry(int playerIdx, const char* firstAndSent) {
    std::vector<int> entry = values(firstAndSent);
    entry.insert(entry.begin(), playerIdx);
    return entry;
}

TEST(Planner, MergesSendsOntoItsOwnMeldAndKeepsTheFirstOfEqualPlans) {
    const Plan plan = autoHaGui(hand("5s 6s 7s 8s 9s Kc 2d Jh Ac"), {});
    // 5s 6s 7s extended by 8s 9s would lay down the same five cards, so this order pins which of
    // the equal plans wins. 6s and 5s go onto a meld of the same act and are therefore folded into
    // it, leaving sends empty.
    EXPECT_EQ(text(plan.act.melds), "7s 8s 9s 6s 5s");
    EXPECT_EQ(plan.act.sends, Entries{});
    EXPECT_EQ(text(plan.guiZelks), "");
    EXPECT_EQ(text(plan.rest), "Kc 2d Jh Ac");
}

TEST(Planner, CarriesEveryEatenCardWhateverItCosts) {
    const Plan plan = autoHaGui(hand("8s 9s Js Jc Jd Qs Kh").eaten("10s"), {});
    EXPECT_EQ(text(plan.act.melds), "Js Jc Jd | 10s 9s 8s");
    // 10s fits only between 9s and Js, so the three jacks are given up and Jc Jd stay in hand.
    EXPECT_EQ(text(autoHaGui(hand("9s Js Jc Jd").eaten("10s"), {}).act.melds), "10s Js 9s");
}

TEST(Planner, SendsOntoOthersMeldsOnlyWhereTheTableAllowsIt) {
    Table table{.zelks = {melds("Qs Qc Qd"), {}, melds("3h 4h 5h")}, .myIdx = 1, .taiGuiKind = 0};
    const Hand held = hand("As Ac Ad 2h 7h 6h Qh 9c");
    // 2h, 6h, 7h and Qh would all fit melds of the others, but taiGuiKind 0 keeps them back.
    EXPECT_EQ(autoHaGui(held, table).act.sends, Entries{});

    table.taiGuiKind = 1;
    const Plan plan = autoHaGui(held, table);
    // 6h 7h and 2h extend opposite ends of the same run and form separate entries. The sends name
    // player 2 first, while guiZelks below follows the order of the players.
    EXPECT_EQ(plan.act.sends, (Entries{sendEntry(2, "3h 6h 7h"), sendEntry(2, "3h 2h"), sendEntry(0, "Qs Qh")}));
    EXPECT_EQ(text(plan.guiZelks), "Qs Qc Qd Qh | 3h 4h 5h 2h 6h 7h");
    EXPECT_EQ(text(plan.rest), "9c");
}

TEST(Planner, SendsOnlyForAPlayerWhoHasAMeld) {
    const Hand held = hand("6h Qh 9c");
    // Sending to others is allowed here, but the player has no meld on the table and none in hand,
    // so the plan is empty.
    EXPECT_TRUE(autoHaGui(held, {.zelks = {melds("3h 4h 5h"), {}}, .myIdx = 1, .taiGuiKind = 1}).empty());

    const Plan plan = autoHaGui(held, {.zelks = {melds("3h 4h 5h"), melds("Qs Qc Qd")}, .myIdx = 1});
    // 6h would fit player 0's run, but taiGuiKind is not set here, and only the player's own
    // queens receive a card.
    EXPECT_EQ(plan.act.sends, Entries{sendEntry(1, "Qs Qh")});
    EXPECT_EQ(text(plan.guiZelks), "Qs Qc Qd Qh");
}

TEST(Planner, HasNothingForAnExposedPlayer) {
    // 9h cannot be melded with aces, and that alone keeps even the finished set As Ac Ad in the
    // rest.
    const Plan plan = autoHaGui(hand("As Ac Ad").eaten("9h"), {});
    EXPECT_TRUE(plan.empty());
    EXPECT_EQ(text(plan.rest), "As Ac Ad");
}

TEST(Planner, LaysDownTheEatenCardsWithADiscard) {
    // An empty result means that the eaten cards cannot all be melded once the discard has left
    // the hand.
    const auto laidWith = [](const char* discard, const Hand& held) -> std::string {
        const auto act = autoHaDanh(held, card(discard));
        return act ? text(act->melds) + ", " + text(act->card.value()) : "exposed";
    };
    // The aces form a set too, but only the meld that holds the eaten card is laid down.
    EXPECT_EQ(laidWith("Kh", hand("5s 6s As Ac Ad Kh").eaten("7s")), "7s 6s 5s, Kh");
    EXPECT_EQ(laidWith("5s", hand("5s 6s 8s Kh").eaten("7s")), "7s 6s 8s, 5s");
    EXPECT_EQ(laidWith("6s", hand("5s 6s 8s Kh").eaten("7s")), "exposed");
    EXPECT_EQ(laidWith("Kh", hand("5s 9d Kh").eaten("7s")), "exposed");
}

} // namespace
} // namespace zelk::rules

/*
 * Pins down when a hand may go out, and with which flags, melds and discard. Hands are written as
 * text, and the answer is turned back into text for comparison. The cases turn on how many cards
 * the player has, what discard is on offer, what already lies on the table and whether a first
 * discard was made.
 */
#include "board/rules/GoingOut.h"

#include "support/CardText.h"

#include <gtest/gtest.h>

namespace zelk::rules {
namespace {

using namespace test;

/// "flags: melds, discard", or "no".
std::string goingOut(const Hand& held, const Turn& turn, const Table& table = {}) {
    const auto info = getUInfo(held, table, turn);
    if (!info)
        return "no";
    const std::string discard = info->act.card ? ", " + text(*info->act.card) : "";
    return std::to_string(static_cast<int>(info->uType)) + ": " + text(info->act.melds) + discard;
}

// Ten cards mean that the draw is done; offered() has nine, with a discard still to be taken.
const Turn AFTER_DRAW{.numCard = 10};

Turn offered(const char* discard) {
    return {.numCard = 9, .prvDiscard = card(discard)};
}

TEST(GoingOut, AfterADrawLeavesOneCardAtMost) {
    EXPECT_EQ(goingOut(hand("As 2s 3s 5c 6c 7c 9s 9d 9h Kh"), AFTER_DRAW), "1: 9s 9d 9h | 5c 6c 7c | As 2s 3s, Kh");
    // The run 5c to 9c and the three spades leave two cards, one too many.
    EXPECT_EQ(goingOut(hand("As 2s 3s 5c 6c 7c 8c 9c Qh Kh"), AFTER_DRAW), "no");
}

TEST(GoingOut, BeforeDrawingNeedsTheEatOrNoCardLeft) {
    const Hand held = hand("As 2s 3s 5c 6c 7c 9s 9d 4s");
    EXPECT_EQ(goingOut(held, offered("9h")), "64: 9s 9d 9h | 5c 6c 7c | 2s 3s 4s As");
    // The same hand and discard, but counted as ten cards, may no longer eat, and the two nines
    // stay over.
    EXPECT_EQ(goingOut(held, {.numCard = 10, .prvDiscard = card("9h")}), "no");
    EXPECT_EQ(goingOut(hand("As 2s 3s 5c 6c 7c 9s 9d Kh"), offered("9h")), "64: 9s 9d 9h | 5c 6c 7c | As 2s 3s, Kh");
    // Just Kh is left, but before drawing that is one too many, and Jd fits nothing.
    EXPECT_EQ(goingOut(hand("As 2s 3s 4s 5c 6c 7c 8c Kh"), offered("Jd")), "no");
}

TEST(GoingOut, PassesUpALegalEatThatSpoilsACompleteHand) {
    // 5d would make a set with 5s and 5c, but both are needed in the runs of a hand that is
    // already complete.
    EXPECT_EQ(goingOut(hand("3s 4s 5s 5c 6c 7c 9s 9d 9h"), offered("5d")), "1: 9s 9d 9h | 5c 6c 7c | 3s 4s 5s");
}

TEST(GoingOut, PrefersOneCardLeftToFewerPoints) {
    // Laying Ac 2c 3c and the diamonds from ace to five leaves 2h and Ah; laying the aces, the
    // twos and 3d 4d 5d leaves 3c alone.
    const Hand held = hand("3c 2h Ah 2c 3d Ad 5d Ac 2d 4d");
    EXPECT_EQ(autoHaGui(held, {}).rest.size(), 2U);
    const auto info = getUInfo(held, {}, AFTER_DRAW);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->act.card, card("3c"));
}

TEST(GoingOut, CountsCardsSentOntoTheTable) {
    // 4s and 8c extend the two runs and Qh joins the queens, which leaves Kd.
    const Table table{.zelks = {melds("As 2s 3s | 5c 6c 7c"), melds("Qs Qc Qd")}, .myIdx = 0, .taiGuiKind = 1};
    const auto info = getUInfo(hand("4s 8c Qh Kd"), table, AFTER_DRAW);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->act.sends.size(), 3U);
    EXPECT_EQ(info->act.card, card("Kd"));
}

TEST(GoingOut, KhanIsAHandWithoutPartnersBeforeTheFirstDiscard) {
    const WrittenHand loose = hand("As 4s 7s 10s 2c 5c 8c 3d 6d");
    EXPECT_EQ(goingOut(loose, {.hasDiscarded = false}), "2: ");
    EXPECT_EQ(goingOut(loose, {.hasDiscarded = true}), "no");
    EXPECT_EQ(goingOut(loose.eaten("Kh"), {.numCard = 10, .hasDiscarded = false}), "no");
    // Qs stands two ranks from 10s in the same suit, which is near enough to count as a partner.
    EXPECT_EQ(goingOut(hand("As 4s 7s 10s 2c 5c 8c 3d Qs"), {.hasDiscarded = false}), "no");
}

} // namespace
} // namespace zelk::rules

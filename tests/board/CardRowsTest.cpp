/*
 * Checks how rows of cards space, order and limit their cards. Gaps are compared in full steps, so
 * 1 is a normal gap and 0.5 one squeezed to half.
 */
#include "board/components/LeftHandCardsZone.h"
#include "board/components/RightHandCardsZone.h"
#include "board/components/ZelkView.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

/// The gaps between neighbours from left to right, in full steps.
std::vector<double> gapsOf(const CardsZone& row) {
    // Rounds to hundredths so that the results can be compared exactly; a row of n cards gives n -
    // 1 gaps.
    std::vector<double> gaps;
    const std::vector<CardView*> cards = row.cards();
    for (std::size_t i = 1; i < cards.size(); ++i)
        gaps.push_back(std::round((cards[i]->x() - cards[i - 1]->x()) / row.overlapWidth() * 100) / 100);
    return gaps;
}

TEST(CardRows, ACrowdedPileClosesUpInTheMiddleEvenWhileItsCardsAreFlying) {
    Driver driver;
    auto* pile = driver.stage().addNew<RightHandCardsZone>();
    // Seven cards give six gaps. The short wait adds each card while earlier ones may still be
    // moving, and the gaps are read after everything has settled.
    for (int value = 4; value < 11; ++value) {
        pile->addCard(make<CardView>(value), true);
        driver.wait(50ms);
    }
    driver.settle();
    EXPECT_EQ(gapsOf(*pile), (std::vector{1.0, 0.5, 0.5, 0.5, 1.0, 1.0}));
    EXPECT_EQ(pile->cards().back()->rotation(), 48);
}

TEST(CardRows, ARowAnchoredAtItsRightEndSlipsNewCardsUnderTheOthers) {
    Driver driver;
    auto* row = driver.stage().addNew<ZelkView>();
    row->align = CardsZone::ALIGN_RIGHT;
    row->maxSupportDisplay = 4;
    for (int value = 4; value < 9; ++value)
        row->addCard(make<CardView>(value));
    // The cards 4 to 8 went in by rising value, so the last one added now comes first.
    EXPECT_EQ(row->getFirstCard()->value(), 8);
    EXPECT_EQ(gapsOf(*row), (std::vector{1.0, 1.0, 0.5, 1.0}));
    // The row ends at its own origin and grows to the left.
    EXPECT_NEAR(row->bounds().right(), 0, 1e-9);
}

TEST(CardRows, AFourthEatenCardFindsNoRowAndLeavesTheTable) {
    Driver driver;
    auto* melds = driver.stage().addNew<LeftHandCardsZone>(nullptr);
    for (int value = 4; value < 8; ++value)
        melds->eatCard(driver.stage().addNew<CardView>(value), false);
    // Four cards were put on the stage and eaten, and only three are left anywhere on it.
    EXPECT_EQ(driver.findAll<CardView>().size(), 3u);
}

} // namespace
} // namespace zelk

/*
 * Compares the rules with a slow but simple search on random hands. The search lists every
 * lay-down of a hand and notes the least it can leave; the fast functions must reach the same
 * result. Their melds must also be valid and, with the cards left over, make up the whole hand
 * again.
 */
#include "board/rules/GoingOut.h"
#include "board/rules/HandSorter.h"

#include "support/CardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zelk::rules {
namespace {

using namespace test;

Cards ascending(Cards some) {
    std::ranges::sort(some, {}, &QZCard::v);
    return some;
}

// Expects ascending cards. A value divided by 4 is the rank, so 4 5 6 is a set, and a step of 4
// keeps the suit, so 4 8 12 is a run. A meld may hold one eaten card at most.
bool isMeld(const Cards& sorted, const Cards& eaten) {
    bool isSet = true;
    bool isRun = true;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        isSet = isSet && sorted[i].v / 4 == sorted[0].v / 4;
        isRun = isRun && sorted[i].v == sorted[i - 1].v + 4;
    }
    const auto isEaten = [&](QZCard each) { return std::ranges::count(eaten, each) > 0; };
    return sorted.size() >= 3 && (isSet || isRun) && std::ranges::count_if(sorted, isEaten) <= 1;
}

// Sorted, so that two hands can be compared whatever order their cards were in.
Cards allOf(const Hand& held) {
    Cards all = held.cardHolders;
    all.insert(all.end(), held.eatCards.begin(), held.eatCards.end());
    return ascending(all);
}

/// The least that any lay-down of all the eaten cards leaves.
struct Least {
    int points;
    int cards;
};

/// Tries every subset of the cards as a meld and every union of such subsets. Nothing means exposed.
std::optional<Least> bruteForce(const Hand& held) {
    const Cards all = allOf(held);
    // One bit for each card: ten cards give 1023. The shift needs fewer cards than an unsigned has
    // bits.
    const unsigned whole = (1U << all.size()) - 1;
    Cards picked;
    // Bit i picks all[i]. The result lives in one shared buffer, so it holds until the next call.
    const auto pick = [&](unsigned subset) -> const Cards& {
        picked.clear();
        for (std::size_t i = 0; i < all.size(); ++i)
            if ((subset >> i & 1U) != 0)
                picked.push_back(all[i]);
        return picked;
    };

    // Starts with the empty lay-down, so a hand without melds is judged by all its cards. Each
    // meld is then joined to the earlier lay-downs that share no card with it, looping over a copy
    // because the list grows meanwhile.
    std::vector<unsigned> layDowns{0};
    for (unsigned meld = 1; meld <= whole; ++meld)
        if (isMeld(pick(meld), held.eatCards))
            for (const unsigned earlier : std::vector(layDowns))
                if ((earlier & meld) == 0)
                    layDowns.push_back(earlier | meld);

    std::optional<Least> least;
    for (const unsigned laid : layDowns) {
        const Cards& left = pick(whole & ~laid);
        // An eaten card must end up in a meld; if no lay-down manages that, the result stays
        // empty.
        if (std::ranges::find_first_of(left, held.eatCards) != left.end())
            continue;
        const Least here{points(left), static_cast<int>(left.size())};
        // The two minima are taken separately and may come from different lay-downs.
        least = least ? Least{std::min(least->points, here.points), std::min(least->cards, here.cards)} : here;
    }
    return least;
}

/// Ten cards from four to six neighbouring ranks, up to three of them eaten: nearly every such hand holds melds.
Hand richHand(std::mt19937& random) {
    const int ranks = 4 + static_cast<int>(random() % 3);
    // Keeps the highest rank at 13: with six ranks the lowest is 1 to 8. Even four ranks give 16
    // cards, enough for the ten.
    const int lowest = 1 + static_cast<int>(random() % static_cast<unsigned>(14 - ranks));
    Cards deck;
    for (int value = lowest * 4; value < (lowest + ranks) * 4; ++value)
        deck.emplace_back(value);
    std::ranges::shuffle(deck, random);
    // The first none to three shuffled cards count as eaten, and the rest of the first ten are
    // held.
    const auto firstHeld = deck.begin() + static_cast<int>(random() % 4);
    return {Cards(firstHeld, deck.begin() + 10), Cards(deck.begin(), firstHeld)};
}

/// The melds are valid, and with the cards left they are the whole hand.
void expectSound(const Hand& held, const Entries& laid, Cards left) {
    for (const auto& entry : laid) {
        const Cards meld = ascending(toCards(entry));
        EXPECT_TRUE(isMeld(meld, held.eatCards)) << text(meld);
        left.insert(left.end(), meld.begin(), meld.end());
    }
    EXPECT_EQ(ascending(left), allOf(held));
}

TEST(Rules, AgreeWithBruteForceOnMeldRichHands) {
    // The fixed seed makes a failing hand come up again in the next run, and the loop stops at the
    // first failure.
    std::mt19937 random(1);
    for (int round = 0; round < 1500 && !HasFailure(); ++round) {
        const Hand held = richHand(random);
        SCOPED_TRACE(text(held.cardHolders) + " eaten " + text(held.eatCards));
        const auto least = bruteForce(held);
        EXPECT_EQ(held.analysed().isBao, !least);

        if (least) {
            const Plan plan = autoHaGui(held, {});
            expectSound(held, plan.act.melds, plan.rest);
            EXPECT_EQ(points(plan.rest), least->points);
        }

        const auto info = getUInfo(held, {}, {.numCard = 10});
        // Going out must be found exactly when some lay-down leaves one card or none.
        EXPECT_EQ(info.has_value(), least && least->cards <= 1);
        if (info)
            expectSound(held, info->act.melds, info->act.card ? Cards{*info->act.card} : Cards{});

        // Sorts a copy, since sorting may move cards about but must not lose or add one.
        Hand sorted = held;
        sortCard(sorted, {});
        EXPECT_EQ(allOf(sorted), allOf(held));
    }
}

} // namespace
} // namespace zelk::rules

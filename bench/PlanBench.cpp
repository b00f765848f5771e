/*
 * Times autoHaGui on hands of ten cards, once drawn from the whole range of ranks and once from
 * the lowest ranks only. The hands are dealt before the clock starts, and the loop goes round
 * them.
 */
#include "board/rules/Planner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace zelk::rules {
namespace {

/// Ten-card hands drawn from the ranks Ace to `highestRank`.
std::vector<Hand> dealHands(int highestRank) {
    Cards deck;
    for (int num = QZCard::ACE; num <= highestRank; ++num)
        for (int prop = 0; prop < QZCard::NUM_PROP; ++prop)
            deck.emplace_back(num, prop);

    // A fixed seed, so that each run plans the same hands.
    std::mt19937 random(1);
    std::vector<Hand> hands(1024);
    // The deck must hold at least ten cards; taking the first ten of it gives a hand without
    // duplicates.
    for (Hand& hand : hands) {
        std::ranges::shuffle(deck, random);
        hand.cardHolders.assign(deck.begin(), deck.begin() + 10);
    }
    return hands;
}

/// The time of one plan.
void plan(benchmark::State& state, int highestRank) {
    const std::vector<Hand> hands = dealHands(highestRank);
    const Table table{.zelks = std::vector<Zelks>(4)};
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(autoHaGui(hands[next++ % hands.size()], table));
}

BENCHMARK_CAPTURE(plan, Random, QZCard::KING)->Name("Plan/Random");
BENCHMARK_CAPTURE(plan, Rich, 4)->Name("Plan/Rich");

} // namespace
} // namespace zelk::rules

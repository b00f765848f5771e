/*
 * Words the coin texts of the game summary from a player's counts. A clause with a zero count
 * vanishes, so the parts can be joined without separators or tests.
 */
#include "board/rules/Tally.h"

namespace zelk::rules {
namespace {

std::string clause(const char* before, int count, const char* after) {
    return count > 0 ? before + std::to_string(count) + after : std::string();
}

std::string earlyEats(const char* verb, const Tally& eater) {
    return clause(verb, eater.numEatCards - eater.numEatChotCards, " cây");
}

std::string finalEats(const char* verb, const Tally& eater) {
    return clause(verb, eater.numEatChotCards, " cây chốt");
}

/// Three eats are settled as one, in whichever rounds they fell.
std::string allEats(const char* verb, const Tally& eater) {
    // Two eats, one of them final, give two clauses of 1 each; three eats give a single clause of
    // 3.
    return eater.numEatCards == 3 ? clause(verb, 3, " cây") : earlyEats(verb, eater) + finalEats(verb, eater);
}

} // namespace

std::string Tally::makeWinCoin(bool isNuoiGa, bool isEndByBao) const {
    if (isEndByBao)
        return {};
    // The earlier eats are left to makeNormalCoin(), which reports them under the same flag.
    if (isNuoiGa)
        return finalEats(", ăn ", *this);
    return allEats(", ăn ", *this) + clause(", bị bắt báo sai ", numBiBatBaoSai, " lần");
}

std::string Tally::makeNormalCoin(bool isNuoiGa, bool isEndByBao) const {
    return isNuoiGa && !isEndByBao ? earlyEats(", ăn ", *this) : std::string();
}

std::string Tally::makeLossCoin(const Tally& next, bool isEndByBao) const {
    // Ending by bao drops only the eats; the wrong accusations are still listed.
    const std::string eaten = isEndByBao ? std::string() : allEats(", bị ăn ", next);
    return eaten + clause(", bắt báo sai ", numBatBaoSai, " lần");
}

} // namespace zelk::rules

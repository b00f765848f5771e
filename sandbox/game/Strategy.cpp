#include "sandbox/game/Strategy.h"

#include "sandbox/game/Game.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace zelk::sandbox {
namespace {

/// A way to lay down with every eaten card in a meld, and the hand cards that it leaves.
struct Plan {
    std::vector<Cards> melds;
    std::vector<Send> sends;
    Cards rest;

    /// The highest card left does not count, because it will be discarded.
    auto cost() const {
        const int points = rest.empty() ? 0 : pointsOf(rest) - rankOf(std::ranges::max(rest));
        return std::pair(points, rest.size());
    }
};

/// Finds the cheapest plan for the player whose turn it is.
class Planner {
public:
    Planner(const Game& game, const Cards& hand, Cards eaten) : game_(game), eaten_(std::move(eaten)) {
        Cards all = eaten_;
        all.insert(all.end(), hand.begin(), hand.end());
        for (const Card card : all) {
            collectSets(card, all);
            collectRuns(card, all);
        }
        search({.rest = all}, 0);
    }

    /// None when an eaten card cannot be melded.
    const std::optional<Plan>& best() const { return best_; }

private:
    void collect(const Cards& cards) {
        if (cards.size() >= 3 && cards.size() - without(cards, eaten_).size() <= 1)
            melds_.push_back(cards);
    }

    void collectSets(Card lowest, const Cards& all) {
        for (unsigned others = 1; others < 8; ++others) {
            Cards set{lowest};
            for (int step = 1; step <= 3; ++step)
                if ((others >> (step - 1) & 1) != 0 && suitOf(lowest) + step < 4 && contains(all, lowest + step))
                    set.push_back(lowest + step);
            if (std::ssize(set) == 1 + std::popcount(others))
                collect(set);
        }
    }

    void collectRuns(Card lowest, const Cards& all) {
        Cards run;
        for (Card card = lowest; contains(all, card); card += 4) {
            run.push_back(card);
            collect(run);
        }
    }

    void search(const Plan& plan, std::size_t firstMeld) {
        if (without(plan.rest, eaten_).size() == plan.rest.size())
            consider(plan);
        for (std::size_t index = firstMeld; index < melds_.size(); ++index) {
            if (!without(melds_[index], plan.rest).empty())
                continue;
            Plan longer{plan.melds, {}, without(plan.rest, melds_[index])};
            longer.melds.push_back(melds_[index]);
            search(longer, index + 1);
        }
    }

    void consider(Plan plan) {
        const int me = game_.turn();
        if (!plan.melds.empty() || !game_.player(me).melds.empty())
            for (int owner = 0; owner < game_.playerCount(); ++owner)
                if (owner == me || game_.rules().remeld != Remeld::Off)
                    for (const Cards& meld : game_.player(owner).melds)
                        sendOnto(meld, owner, plan);
        if (!best_ || plan.cost() < best_->cost())
            best_ = std::move(plan);
    }

    static void sendOnto(Cards meld, int owner, Plan& plan) {
        const auto fits = [&meld](Card card) {
            Cards longer = meld;
            longer.push_back(card);
            return isMeld(longer);
        };
        Send send{owner, meld.front()};
        for (auto card = std::ranges::find_if(plan.rest, fits); card != plan.rest.end();
             card = std::ranges::find_if(plan.rest, fits)) {
            meld.push_back(*card);
            send.cards.push_back(*card);
            plan.rest.erase(card);
        }
        if (!send.cards.empty())
            plan.sends.push_back(send);
    }

    const Game& game_;
    Cards eaten_;
    std::vector<Cards> melds_;
    std::optional<Plan> best_;
};

Act goOutWith(const Plan& plan, int player, int goingOut = 0) {
    Act act{.type = ActType::GoOut, .player = player, .melds = plan.melds, .sends = plan.sends, .goingOut = goingOut};
    if (!plan.rest.empty())
        act.card = plan.rest.front();
    return act;
}

/// Keeps the cards that could still make a meld, and sheds points with the others.
Card leastUseful(const Cards& spare) {
    return std::ranges::min(spare, {}, [&](Card card) {
        const auto partners = std::ranges::count_if(spare, [card](Card other) { return areRelated(card, other); });
        return std::tuple(partners, -card);
    });
}

/// What follows a draw or an eat.
Act finishTurn(const Game& game, bool goesOutUnasked) {
    const int me = game.turn();
    const PlayerCards& cards = game.player(me);
    const auto plan = Planner(game, cards.hand, cards.eaten).best();

    if (plan && plan->rest.size() <= 1 && (!plan->melds.empty() || !plan->sends.empty()) &&
        (goesOutUnasked || game.asked() == ActType::GoOut))
        return goOutWith(*plan, me);
    if (game.asked() == ActType::Discard) {
        const Cards& spare = plan && !plan->rest.empty() ? plan->rest : cards.hand;
        Cards allowed = spare;
        std::erase_if(allowed, [&](Card card) { return !canMeldAll(cards.eaten, without(cards.hand, {card})); });
        return {.type = ActType::Discard, .player = me, .card = leastUseful(allowed.empty() ? spare : allowed)};
    }
    if (!plan || game.asked() == ActType::GoOut)
        return {.type = ActType::Accuse, .player = me, .accused = me};
    if (!plan->melds.empty() || !plan->sends.empty())
        return {.type = ActType::LayDown, .player = me, .melds = plan->melds, .sends = plan->sends};
    return {.type = ActType::Discard, .player = me, .card = std::ranges::max(plan->rest)};
}

Act startTurn(const Game& game) {
    const int me = game.turn();
    const PlayerCards& cards = game.player(me);
    const Cards& offered = game.player(game.previous(me)).pile;
    Cards eaten = cards.eaten;
    eaten.push_back(offered.back());

    const auto fed = Planner(game, cards.hand, eaten).best();
    if (!fed || cards.eats == Game::MAX_EATS)
        return {.type = ActType::Draw, .player = me};
    if (fed->rest.size() <= 1)
        return goOutWith(*fed, me, GoingOut::AFTER_EAT);

    // A card that only breaks up a meld in hand is not worth eating.
    const auto unfed = Planner(game, cards.hand, cards.eaten).best();
    const bool helps = unfed && fed->rest.size() < unfed->rest.size();
    return {.type = helps ? ActType::Eat : ActType::Draw, .player = me};
}

} // namespace

Act botMove(const Game& game) {
    if (game.player(game.turn()).isKhan())
        return {.type = ActType::GoOut, .player = game.turn()};
    return game.asked() == ActType::Draw ? startTurn(game) : finishTurn(game, true);
}

Act standInMove(const Game& game) {
    if (game.asked() == ActType::Draw)
        return {.type = ActType::Draw, .player = game.turn()};
    return finishTurn(game, false);
}

} // namespace zelk::sandbox

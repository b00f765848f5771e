/*
 * Chooses what to lay down, send and keep so that few points stay in the hand. planLeaving() takes
 * the full choices of a MeldSearch, lets SendTrial play out the sends after each, and keeps the
 * cheapest outcome within the limit. saveInfo() then turns the winning sends into longer melds,
 * previews and record entries. autoHaDanh() uses the search alone, without sends.
 */
#include "board/rules/Planner.h"

#include "board/rules/MeldSearch.h"

#include <algorithm>

namespace zelk::rules {
namespace {

/// Cards sent in one go onto the meld that begins with `firstCard`.
struct Send {
    int playerIdx;
    QZCard firstCard;
    Cards cards;
};

/// Where one choice of melds leads.
struct Outcome {
    std::vector<Send> sends;
    Cards rest;
};

/// Tries out the sends that follow a choice of melds, on its own copies of all the melds.
class SendTrial {
public:
    SendTrial(const MeldSearch& search, const Table& table) : search_(search), myIdx_(table.myIdx) {
        // The loop must reach myIdx_ even when the table has no row for the local player: with no
        // rows and index 2 it still visits 0, 1 and 2.
        const int players = std::max(static_cast<int>(table.zelks.size()), myIdx_ + 1);
        for (int idx = 0; idx < players; ++idx) {
            if (idx < std::ssize(table.zelks) && (idx == myIdx_ || table.taiGuiKind > 0))
                addTargets(idx, table.zelks[idx], true);
            if (idx == myIdx_) {
                // Has to come before the next two calls: at this point the last target is the
                // local player's only if a meld of theirs is already on the table.
                hasOwnMeld_ = !search.forcedMelds().empty() || (!targets_.empty() && targets_.back().playerIdx == idx);
                addTargets(idx, search.forcedMelds(), true);
                firstOptional_ = targets_.size();
                // Added in the order of threeCardMelds(), so setLaid() finds a chosen meld at
                // firstOptional_ plus its position.
                addTargets(idx, search.threeCardMelds(), false);
            }
        }
    }

    /// Valid until the next call.
    const Outcome& run(const MeldSearch::Choice& choice) {
        outcome_.sends.clear();
        outcome_.rest = search_.freeCards();
        unsent_ = CardSet(outcome_.rest) - choice.used;

        // Only a player who has laid down a meld may send.
        if (hasOwnMeld_ || choice.size > 0) {
            setLaid(choice, true);
            // Runs are served before sets, so a card that fits both goes to the run.
            sendOnto(Zelk::ZELK_DOC);
            sendOnto(Zelk::ZELK_NGANG);
            // The targets are shared by all trials, so the chosen melds must be unmarked before
            // the next choice is run.
            setLaid(choice, false);
        }
        std::erase_if(outcome_.rest, [this](QZCard card) { return !unsent_.contains(card); });
        return outcome_;
    }

private:
    struct Target {
        int playerIdx;
        Zelk zelk;
        bool isLaid;
    };

    void addTargets(int playerIdx, const Zelks& zelks, bool isLaid) {
        for (const Zelk& zelk : zelks)
            targets_.push_back({playerIdx, zelk, isLaid});
    }

    void setLaid(const MeldSearch::Choice& choice, bool isLaid) {
        for (const std::size_t position : choice.melds())
            targets_[firstOptional_ + position].isLaid = isLaid;
    }

    void sendOnto(Zelk::Type type) {
        for (Target& target : targets_) {
            if (!target.isLaid || target.zelk.getType() != type)
                continue;
            target.zelk.bookMark();
            for (const QZCard card : search_.freeCards())
                if (unsent_.contains(card) && target.zelk.checkGui(card) != Zelk::NONE)
                    send(card, target);
            target.zelk.rollback();
        }
    }

    /// A card sent onto a run takes its neighbour in the suit along.
    void send(QZCard card, Target& target) {
        // sendOnto() tests each card once per target. On the run 20, 24, 28 it may reject 36
        // before it comes to 32; taking 32 + 4 along here still gets 36 sent.
        Cards cards{card};
        if (target.zelk.getType() == Zelk::ZELK_DOC)
            for (const int step : {-QZCard::NUM_PROP, +QZCard::NUM_PROP})
                if (const QZCard neighbour(card.v + step); unsent_.contains(neighbour))
                    cards.push_back(neighbour);
        unsent_ = unsent_ - CardSet(cards);
        target.zelk.addAll(cards);
        outcome_.sends.push_back({target.playerIdx, target.zelk.cards.front(), std::move(cards)});
    }

    const MeldSearch& search_;
    int myIdx_;
    bool hasOwnMeld_ = false;
    /// In table order. The melds to choose from stand among the local player's, from `firstOptional_` on.
    std::vector<Target> targets_;
    std::size_t firstOptional_ = 0;
    CardSet unsent_;
    Outcome outcome_;
};

/// Merges the sends onto the plan's own melds into them; the others become entries and previews.
void saveInfo(const std::vector<Send>& sends, const Table& table, Plan& plan) {
    // Going backwards while inserting each entry at the front leaves plan.act.sends in the order
    // of sending.
    for (auto send = sends.rbegin(); send != sends.rend(); ++send) {
        const int first = send->firstCard.v;
        // Only melds of this very play match; one that the player laid down earlier is in
        // table.zelks and gets an entry like any other target.
        if (Zelk* own = findZelkByCardValue(plan.showZelks, first)) {
            own->addAll(send->cards);
            continue;
        }
        Zelk* preview = findZelkByCardValue(plan.guiZelks, first);
        if (!preview)
            preview = &plan.guiZelks.emplace_back(*findZelkByCardValue(table.zelks[send->playerIdx], first));
        preview->addAll(send->cards);

        std::vector<int> entry{send->playerIdx, first};
        for (const QZCard card : send->cards)
            entry.push_back(card.v);
        plan.act.sends.insert(plan.act.sends.begin(), std::move(entry));
    }
}

} // namespace

std::optional<Plan> planLeaving(std::size_t maxLeft, const Hand& hand, const Table& table,
                                std::optional<QZCard> alsoEaten) {
    Hand trial = hand.analysed();
    if (trial.isBao)
        return std::nullopt;
    // Joins after the analysis, so no hand card is bound to it; the search still accepts only
    // choices that carry it.
    if (alsoEaten)
        trial.eatCards.push_back(*alsoEaten);

    const MeldSearch search(trial);
    SendTrial sendTrial(search, table);
    const MeldSearch::Choice* bestChoice = nullptr;
    Outcome best;
    for (const MeldSearch::Choice& choice : search.choices()) {
        if (!choice.isFull)
            continue;
        const Outcome& outcome = sendTrial.run(choice);
        // The limit comes before the points: with maxLeft 1, two aces worth 2 points are passed
        // over for a single king worth 13.
        if (outcome.rest.size() <= maxLeft && (!bestChoice || points(outcome.rest) < points(best.rest))) {
            bestChoice = &choice;
            best = outcome;
        }
    }
    if (!bestChoice)
        return std::nullopt;

    Plan plan;
    plan.showZelks = search.meldsOf(*bestChoice);
    saveInfo(best.sends, table, plan);
    // Must follow saveInfo(), which may have lengthened the plan's own melds; earlier entries
    // would lack the cards sent onto them.
    plan.act.melds = applyHa(plan.showZelks, hand.eatCards);
    plan.rest = std::move(trial.cardHolders);
    // best.rest runs last to first with bound cards at the end, so it serves as a filter and the
    // order comes from the hand.
    std::erase_if(plan.rest, [left = CardSet(best.rest)](QZCard card) { return !left.contains(card); });
    return plan;
}

Plan autoHaGui(const Hand& hand, const Table& table) {
    // No remainder is larger than the hand, so the limit excludes nothing here.
    if (auto plan = planLeaving(hand.cardHolders.size(), hand, table))
        return std::move(*plan);
    Plan nothing;
    nothing.rest = hand.cardHolders;
    return nothing;
}

std::optional<LayDown> autoHaDanh(const Hand& hand, QZCard playCard) {
    if (hand.isIllegalPlay(playCard))
        return std::nullopt;
    Hand after = hand.analysed();
    removeCardByCardValue(after.cardHolders, playCard.v);

    const MeldSearch search(after);
    // Bindings look at one eaten card at a time, so a discard that passes isIllegalPlay() can
    // still leave two of them competing for a card; then no choice carries them all.
    if (search.choices().empty())
        return std::nullopt;
    // Takes the first choice found, without comparing points.
    return LayDown{.melds = applyHa(search.meldsOf(search.choices().front()), hand.eatCards), .card = playCard};
}

} // namespace zelk::rules

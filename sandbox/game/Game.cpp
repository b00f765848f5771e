/*
 * Judges one game move by move. `play` passes the move to `apply`, whose handlers change `state_`
 * as they go and may refuse halfway; `play` then puts the earlier state back. The turn and the
 * asked act say who owes what: a draw or an eat leads to a discard or a lay-down, and `passTurn`
 * asks the next player to draw. Accusing and going out do not wait for a turn. An accepted move
 * joins the history with its payments and the next request filled in.
 */
#include "sandbox/game/Game.h"

#include "sandbox/game/Payouts.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace zelk::sandbox {
namespace {

bool take(Cards& from, Card card) {
    return std::erase(from, card) > 0;
}

void moveTop(Cards& from, Cards& to) {
    to.push_back(from.back());
    from.pop_back();
}

// Needs at least one meld. A winner who comes here has one, as even sending cards takes a meld of
// one's own.
bool isOneSuit(const std::vector<Cards>& melds) {
    const auto hasFirstSuit = [&](Card card) { return suitOf(card) == suitOf(melds.front().front()); };
    return std::ranges::all_of(melds, [&](const Cards& meld) { return std::ranges::all_of(meld, hasFirstSuit); });
}

} // namespace

Game::Game(GameRules rules, Deal deal, std::optional<int> lastToGoOut)
    : rules_(rules), deal_(std::move(deal)), lastToGoOut_(lastToGoOut) {
    for (const Cards& hand : deal_.hands)
        state_.players.push_back({.hand = hand});
    state_.stock = deal_.stock;
    // The first player holds ten cards and so starts with a discard. Without eats the lay-down
    // round starts there too: with four players and 15 cards in the stock, the twelfth draw opens
    // it and falls to the first player again.
    state_.turn = state_.firstToLayDown = deal_.firstPlayer;
}

std::vector<Payment> Game::antes() const {
    if (!rules_.kitty)
        return {};
    std::vector<int> everyone(playerCount());
    std::iota(everyone.begin(), everyone.end(), 0);
    return {{Payment::Kind::Ante, everyone, Payment::KITTY, Stakes::ANTE * rules_.stake}};
}

std::optional<Refusal> Game::play(Act act) {
    if (ending())
        return Refusal::GameOver;
    if (act.player < 0 || act.player >= playerCount())
        return Refusal::NotAsked;

    State before = state_;
    act.payments.clear();
    if (const auto refusal = apply(act)) {
        state_ = std::move(before);
        return refusal;
    }
    if (ending())
        state_.asked = ActType::None;
    act.nextPlayer = turn();
    act.nextAct = asked();
    history_.push_back(std::move(act));
    return std::nullopt;
}

std::optional<Refusal> Game::apply(Act& act) {
    const auto isAsked = [&](ActType type) { return act.player == turn() && asked() == type; };
    switch (act.type) {
    case ActType::Draw: return isAsked(ActType::Draw) ? draw(act) : Refusal::NotAsked;
    case ActType::Eat: return isAsked(ActType::Draw) ? eat(act) : Refusal::NotAsked;
    case ActType::Discard:
        // Drops melds and sends, so that a discard cannot lay down. In the lay-down round a bare
        // discard is accepted as well.
        act = {.type = act.type, .player = act.player, .card = act.card};
        return isAsked(ActType::Discard) || isAsked(ActType::LayDown) ? layDownAndDiscard(act) : Refusal::NotAsked;
    case ActType::LayDown: return isAsked(ActType::LayDown) ? layDownAndDiscard(act) : Refusal::NotAsked;
    case ActType::Accuse: return accuse(act);
    case ActType::GoOut: return goOut(act);
    case ActType::None: break;
    }
    return Refusal::NotAsked;
}

// The stock cannot be empty here, because `passTurn` asks for a draw only while cards are left.
std::optional<Refusal> Game::draw(Act& act) {
    act = {.type = act.type, .player = act.player, .card = state_.stock.front()};
    state_.stock.erase(state_.stock.begin());
    state_.players[act.player].hand.push_back(*act.card);
    askToFinishTurn();
    return std::nullopt;
}

std::optional<Refusal> Game::eat(Act& act) {
    act = {.type = act.type, .player = act.player};
    if (const auto refusal = takeDiscard(act))
        return refusal;
    // Judged with the card already taken; `play` gives it back on a refusal.
    if (!rules_.illegalPlay && player(act.player).isExposed())
        return Refusal::IllegalEat;

    // Three eaten cards make three melds: the player has either gone out or cheated.
    if (player(act.player).eats == MAX_EATS)
        state_.asked = ActType::GoOut;
    else
        askToFinishTurn();
    return std::nullopt;
}

const Ending& Game::ended() const {
    if (!state_.ending)
        throw std::logic_error("the game is still running");
    return *state_.ending;
}

// Laying down may take several moves: without a discard, the turn stays open as long as the hand
// has cards.
std::optional<Refusal> Game::layDownAndDiscard(Act& act) {
    if (!act.card && act.melds.empty() && act.sends.empty())
        return Refusal::CardNotHeld;
    if (asked() == ActType::Discard && !rules_.illegalPlay && act.card && isPlainlyNeeded(act.player, *act.card))
        return Refusal::IllegalDiscard;
    if (const auto refusal = placeCards(act))
        return refusal;

    const PlayerCards& cards = player(act.player);
    const bool endsTurn = act.card || cards.hand.empty();
    // Checked only when the turn closes, so that an eaten card may be laid in a later move of the
    // same turn.
    if (endsTurn && asked() == ActType::LayDown && !cards.eaten.empty())
        return Refusal::EatenCardNotLaid;

    if (cards.hand.empty())
        endByGoingOut(act, true);
    else if (endsTurn)
        passTurn();
    return std::nullopt;
}

// Nine cards go out without a discard, even out of turn. A player with ten may discard one of
// them. With `AFTER_EAT`, a player with nine takes the tenth from the previous player's pile.
std::optional<Refusal> Game::goOut(Act& act) {
    const PlayerCards& cards = player(act.player);
    const bool withEat = (act.goingOut & GoingOut::AFTER_EAT) != 0;
    const bool hadTen = holdsTenCards(act.player);

    // A request that names no cards can only mean khan, which is judged from the hand and lays
    // nothing down.
    if (!withEat && !act.card && act.melds.empty() && act.sends.empty()) {
        if (!cards.isKhan())
            return Refusal::CannotGoOut;
        act.goingOut = GoingOut::KHAN;
        state_.ending = {Ending::Kind::WentOut, act.player, act.goingOut};
        return std::nullopt;
    }

    // Only a tenth card, drawn or eaten, can be discarded.
    if (withEat ? hadTen : (act.card && !hadTen))
        return Refusal::CannotGoOut;
    if (const auto refusal = withEat ? takeDiscard(act) : std::nullopt)
        return refusal;
    if (const auto refusal = placeCards(act))
        return refusal;
    if (!cards.hand.empty() || !cards.eaten.empty())
        return Refusal::CannotGoOut;
    endByGoingOut(act, hadTen || withEat);
    return std::nullopt;
}

// Players who accuse themselves confess: the named card, if any, is discarded, and the game ends
// without a look at the hand. Others are judged by `isExposed`, and a wrong accusation costs a
// payment but leaves the turn as it was.
std::optional<Refusal> Game::accuse(Act& act) {
    PlayerCards& accuser = state_.players[act.player];
    const bool confesses = act.accused == act.player;
    act = {.type = act.type, .player = act.player, .card = confesses ? act.card : std::nullopt, .accused = act.accused};

    if (confesses) {
        if (const auto refusal = placeCards(act))
            return refusal;
    } else if (!rules_.illegalPlay || act.accused < 0 || act.accused >= playerCount() ||
               accuser.wrongAccusations == MAX_WRONG_ACCUSATIONS) {
        return Refusal::IllegalAccusation;
    }

    if (confesses || player(act.accused).isExposed()) {
        state_.ending = {Ending::Kind::Exposed, act.accused};
    } else {
        ++accuser.wrongAccusations;
        act.payments.push_back({Payment::Kind::WrongAccusation,
                                {act.player},
                                rules_.kitty ? Payment::KITTY : act.accused,
                                Stakes::WRONG_ACCUSATION * rules_.stake});
    }
    return std::nullopt;
}

std::optional<Refusal> Game::takeDiscard(Act& act) {
    PlayerCards& eater = state_.players[act.player];
    const int feeder = previous(act.player);
    Cards& pile = state_.players[feeder].pile;
    if (pile.empty() || eater.eats == MAX_EATS)
        return Refusal::IllegalEat;
    moveTop(pile, eater.eaten);
    ++eater.eats;

    // With four players and 4 cards left, an eat already pays as one of the last round, though
    // `isLayDownRound` begins at 3.
    if (drawsLeft() <= playerCount())
        act.payments.push_back(
            {Payment::Kind::LastRoundEat, {feeder}, act.player, Stakes::LAST_ROUND_EAT * rules_.stake});
    else
        act.payments.push_back(
            {Payment::Kind::Eat, {feeder}, rules_.kitty ? Payment::KITTY : act.player, Stakes::EAT * rules_.stake});
    if (isLayDownRound())
        state_.layDownRoundEaters.push_back(act.player);

    // No message tells of these two: every client works them out in the same way.
    Cards& longestPile = state_.players[firstToLayDown()].pile;
    // The feeder's pile has lost a card and gets the top discard of the first to lay down, unless
    // they are the same player. The step below moves that role on, so it must come after.
    if (rules_.cardPassing && firstToLayDown() != feeder && !longestPile.empty())
        moveTop(longestPile, pile);
    // An eat saves a draw, so the draw that opens the lay-down round falls to the next player.
    // With remeld off, the role stays put once the round has begun.
    if (rules_.remeld != Remeld::Off || !isLayDownRound())
        state_.firstToLayDown = (firstToLayDown() + 1) % playerCount();
    return std::nullopt;
}

// The order matters: sends need a meld of the sender's own, which this same move may have laid,
// and the discard must still be in the hand after both.
std::optional<Refusal> Game::placeCards(Act& act) {
    PlayerCards& cards = state_.players[act.player];
    for (Cards& meld : act.melds)
        if (const auto refusal = layMeld(cards, meld))
            return refusal;
    if (const auto refusal = sendCards(act))
        return refusal;
    if (act.card) {
        if (!take(cards.hand, *act.card))
            return Refusal::CardNotHeld;
        cards.pile.push_back(*act.card);
        cards.hasDiscarded = true;
    }
    return std::nullopt;
}

// A meld may hold one eaten card at most. The move itself is reordered, so the history and the
// table show the same order.
std::optional<Refusal> Game::layMeld(PlayerCards& owner, Cards& meld) {
    // Clients expect the eaten card at the front.
    const auto fromHand = std::ranges::stable_partition(meld, [&](Card card) { return contains(owner.eaten, card); });
    if (!isMeld(meld) || meld.size() - fromHand.size() > 1)
        return Refusal::NotAMeld;
    for (const Card card : meld)
        if (!take(owner.hand, card) && !take(owner.eaten, card))
            return Refusal::CardNotHeld;
    owner.melds.push_back(meld);
    return std::nullopt;
}

std::optional<Refusal> Game::sendCards(const Act& act) {
    PlayerCards& sender = state_.players[act.player];
    // The pointers stay valid because sending adds cards to melds but no meld to a player's list.
    std::vector<const Cards*> grown;
    for (const Send& send : act.sends) {
        if (sender.melds.empty() || send.cards.empty() || send.owner < 0 || send.owner >= playerCount() ||
            (send.owner != act.player && rules_.remeld == Remeld::Off))
            return Refusal::IllegalSend;
        auto& melds = state_.players[send.owner].melds;
        const auto meld =
            std::ranges::find_if(melds, [&](const Cards& cards) { return contains(cards, send.meldCard); });
        if (meld == melds.end())
            return Refusal::IllegalSend;
        for (const Card card : send.cards) {
            if (!take(sender.hand, card))
                return Refusal::CardNotHeld;
            meld->push_back(card);
        }
        grown.push_back(&*meld);
    }
    // Judged at the end, so that the cards may come in any order.
    if (!std::ranges::all_of(grown, [](const Cards* meld) { return isMeld(*meld); }))
        return Refusal::IllegalSend;
    return std::nullopt;
}

// Each eaten card is looked at on its own. A client does not foresee every clash between two of them, and the
// discard that it makes when its clock runs out must never be refused.
bool Game::isPlainlyNeeded(int index, Card card) const {
    const PlayerCards& cards = player(index);
    const Cards rest = without(cards.hand, {card});
    // With 12 eaten, and 8 and 16 its only partners in the hand, discarding 8 is refused. A player
    // already exposed is let through, since an eaten card without partners would otherwise block
    // every discard.
    return !cards.isExposed() &&
           std::ranges::any_of(cards.eaten, [&](Card eaten) { return !canMeldAll({eaten}, rest); });
}

bool Game::holdsTenCards(int index) const {
    return index == turn() && asked() != ActType::Draw;
}

// Must follow the draw or eat, since the stock left decides: four players lay down from the draw
// that leaves 3. With remeld, turns come round again, so a player is listed only once.
void Game::askToFinishTurn() {
    state_.asked = isLayDownRound() ? ActType::LayDown : ActType::Discard;
    if (isLayDownRound() && std::ranges::count(layDownOrder(), turn()) == 0)
        state_.layDownOrder.push_back(turn());
}

// With remeld off, an eat in the lay-down round leaves a card undrawn, so waiting for an empty
// stock would give somebody a second turn.
void Game::passTurn() {
    const bool allLaidDown = std::ssize(layDownOrder()) == playerCount();
    if (drawsLeft() == 0 || (allLaidDown && rules_.remeld == Remeld::Off)) {
        state_.ending = {Ending::Kind::Points};
        return;
    }
    state_.turn = (turn() + 1) % playerCount();
    state_.asked = ActType::Draw;
}

void Game::endByGoingOut(Act& act, bool withTenCards) {
    const PlayerCards& winner = player(act.player);

    std::vector<int> liable;
    // Three eats all came from the previous player's pile, so that player is liable ahead of the
    // eaters below.
    if (winner.eats == MAX_EATS)
        liable.push_back(previous(act.player));
    // Walks back from the latest eater, skipping the winner and repeats. With eaters 1 and 2,
    // winner 0 and nobody liable yet, `LastPays` adds 2, and `EachPays` adds 2 and then 1. The
    // order counts, as `settle` charges the kitty's worth to the first.
    const auto& eaters = state_.layDownRoundEaters;
    for (auto eater = eaters.rbegin(); eater != eaters.rend() && rules_.remeld != Remeld::Off; ++eater) {
        const bool anotherPays = liable.empty() || rules_.remeld == Remeld::EachPays;
        if (anotherPays && *eater != act.player && std::ranges::count(liable, *eater) == 0)
            liable.push_back(*eater);
    }

    act.goingOut = (act.type == ActType::GoOut ? act.goingOut & GoingOut::AFTER_EAT : 0) | GoingOut::PLAIN;
    // Nine cards laid out of turn, or ten less a discard, do not earn `TRON`.
    if (withTenCards && !act.card)
        act.goingOut |= GoingOut::TRON;
    if (!liable.empty())
        act.goingOut |= GoingOut::DEN;
    if (lastToGoOut_ == act.player)
        act.goingOut |= GoingOut::THONG;
    if (isOneSuit(winner.melds))
        act.goingOut |= GoingOut::DONG_HOA;
    state_.ending = {Ending::Kind::WentOut, act.player, act.goingOut, liable};
}

} // namespace zelk::sandbox

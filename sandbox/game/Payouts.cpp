/*
 * Turns a finished game into what each player gains or loses. `settle` ranks the players, gathers
 * the antes, the payments made during play and those of the result into one list, adds the kitty
 * as one more payment, and only then books the list on the shares. The game is read but not
 * changed, and one that is still running makes `ended` throw.
 */
#include "sandbox/game/Payouts.h"

#include "sandbox/game/Game.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace zelk::sandbox {
namespace {

std::vector<Payment> paymentsOfPlay(const Game& game) {
    std::vector<Payment> payments = game.antes();
    for (const Act& act : game.history())
        payments.insert(payments.end(), act.payments.begin(), act.payments.end());
    return payments;
}

std::vector<int> placesOf(const Game& game) {
    const Ending& ending = game.ended();
    // Compared from left to right, false and lower values first: the winner leads, players at
    // fault come last, and a meld beats none. Points left in the hand count only between players
    // with melds, where 7 is ahead of 12.
    const auto standing = [&](int index) {
        const bool won = ending.kind == Ending::Kind::WentOut && ending.player == index;
        const bool atFault = (ending.kind == Ending::Kind::Exposed && ending.player == index) ||
                             std::ranges::count(ending.liable, index) > 0;
        const PlayerCards& cards = game.player(index);
        // Among equals, and among those without a meld, whoever laid down first is ahead.
        const auto laidDown = std::ranges::find(game.layDownOrder(), index) - game.layDownOrder().begin();
        return std::tuple(!won, atFault, cards.melds.empty(), cards.melds.empty() ? 0 : pointsOf(cards.hand), laidDown);
    };
    std::vector<int> places(game.playerCount());
    std::iota(places.begin(), places.end(), 0);
    std::ranges::stable_sort(places, {}, standing);
    return places;
}

std::vector<Payment> paymentsOfResult(const Game& game, const std::vector<int>& places) {
    const Ending& ending = game.ended();
    const std::vector<int> losers(places.begin() + 1, places.end());
    std::vector<Payment> payments;
    const auto pay = [&](std::vector<int> payers, int receiver, Coins stakes) {
        payments.push_back({Payment::Kind::Result, std::move(payers), receiver, stakes * game.rules().stake});
    };

    switch (ending.kind) {
    case Ending::Kind::Points:
        for (int place = 1; place < game.playerCount(); ++place) {
            const bool hasMeld = !game.player(places[place]).melds.empty();
            pay({places[place]}, places.front(), hasMeld ? Stakes::BY_PLACE.at(place) : Stakes::NO_MELD);
        }
        break;
    case Ending::Kind::WentOut: {
        // A liable player pays for every loser: with four players and `TRON`, that is 2 x 3 = 6
        // times `GOING_OUT`. Two liable players each pay this in full.
        const Coins each = Coins{Stakes::GOING_OUT} * ((ending.goingOut & GoingOut::TRON) != 0 ? 2 : 1);
        if (ending.liable.empty())
            pay(losers, ending.player, each);
        else
            pay(ending.liable, ending.player, each * std::ssize(losers));
        break;
    }
    case Ending::Kind::Exposed:
        for (const int other : places)
            if (other != ending.player)
                pay({ending.player}, other, Stakes::EXPOSED);
        break;
    }
    return payments;
}

} // namespace

// A payment's amount is per payer, so an ante by four players counts four times.
Coins paidIntoKitty(const Game& game) {
    Coins paid = 0;
    for (const Payment& payment : paymentsOfPlay(game))
        if (payment.receiver == Payment::KITTY)
            paid += payment.amount * std::ssize(payment.payers);
    return paid;
}

Settlement settle(const Game& game, const Purses& purses) {
    Settlement result{.places = placesOf(game), .kittyLeft = purses.kitty + paidIntoKitty(game)};
    result.shares.resize(game.playerCount());

    std::vector<Payment> payments = paymentsOfPlay(game);
    std::ranges::copy(paymentsOfResult(game, result.places), std::back_inserter(payments));

    // Going out wins the kitty. A player who pays for all pays its worth instead, and the kitty stays.
    if (const Ending& ending = game.ended(); ending.kind == Ending::Kind::WentOut) {
        result.kittyWon = result.kittyLeft;
        // The first liable player stands in for the kitty; with nobody liable, the kitty itself is
        // the payer and is emptied below.
        const int payer = ending.liable.empty() ? Payment::KITTY : ending.liable.front();
        payments.push_back({Payment::Kind::Result, {payer}, ending.player, result.kittyWon});
        if (payer == Payment::KITTY)
            result.kittyLeft = 0;
    }

    for (const Payment& payment : payments)
        for (const int payer : payment.payers) {
            // The kitty is -1, which is no index of a share; what it holds is kept in `kittyLeft`.
            if (payer != Payment::KITTY)
                result.shares[payer].coins -= payment.amount;
            // Payers lose the full amount while receivers get the percentage: at 90, a payment of
            // 1000 brings 900.
            if (payment.receiver != Payment::KITTY)
                result.shares[payment.receiver].coins += payment.amount * purses.payoutPercent / 100;
        }

    for (int place = 0; place < game.playerCount(); ++place) {
        const int index = result.places[place];
        Settlement::Share& share = result.shares[index];
        share.experience = EXPERIENCE_BY_PLACE.at(place);
        // A share never takes more than the purse holds: with 3000 in it, a loss of 5000 leaves
        // 2000 unpaid and a share of -3000.
        share.unpaid = std::max<Coins>(0, -share.coins - purses.players.at(index));
        share.coins += share.unpaid;
    }
    return result;
}

} // namespace zelk::sandbox

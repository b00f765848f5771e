#pragma once

#include "sandbox/table/Table.h"

#include <deque>

namespace zelk::sandbox {

/// Every table. One is opened when it is first needed, and then lasts as long as the sandbox.
class Tables : public Scope {
public:
    Tables(GameServer& server, Accounts& accounts, const Zones& zones, Random& random);

    Table& at(Place place);
    /// Null unless it has been opened.
    Table* find(Place place);
    std::vector<Table*> all();
    /// Where the account sits or watches now.
    Table* of(const Account& account);
    /// Where the account has a seat in a running game, whether or not it is there.
    Table* unfinishedBy(const Account& account);

    /// Fixes cards of the next deal, at whichever table. Further calls are for the deals after it.
    void stackDeck(StackedDeck deck) { stackedDecks_.push_back(std::move(deck)); }
    StackedDeck takeDeck();
    Cashier& coinCashier() { return coinCashier_; }

    /// A person is about to be let in.
    Signal<Table&> approached;
    /// The table is about to deal, to whoever is seated now: the last moment to stack the deck.
    Signal<Table&> dealing;
    /// Somebody came, went or changed seats, or the game moved on.
    Signal<Table&> changed;
    /// After the payout, and before the table is reset for the next game.
    Signal<Table&, Settlement> gameEnded;

private:
    Table* tableOf(const Room* room);

    TableServices services_;
    Cashier coinCashier_;
    std::map<Place, Table> tables_;
    std::deque<StackedDeck> stackedDecks_;
};

} // namespace zelk::sandbox

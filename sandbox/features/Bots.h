#pragma once

#include "sandbox/Feature.h"
#include "sandbox/table/Table.h"

namespace zelk::sandbox {

/// Players that the sandbox plays. They come to a table where a person sits, deal when they own it, make room for
/// more people, and go when the last person has gone.
class Bots : public Feature {
public:
    explicit Bots(Sandbox& sandbox);

    /// A bot that is logged in and at no table. It is kept from every other use until it has left one.
    Peer& recruit();
    /// Seats a bot, with coins enough for the stake.
    Peer& addTo(Table& table);
    /// The bot that sat down last leaves, if there is one.
    void removeFrom(Table& table);

private:
    Account& makeAccount();
    void fund(Account& bot, const Table& table);
    void onApproached(Table& table);
    void planNextStep(Table& table);
    int wantedAt(const Table& table) const;

    std::vector<Account*> idle_;
    /// The tables that people have come to, until the bots have left them again.
    std::set<const Table*> hosted_;
    std::map<const Table*, Connection> nextSteps_;
};

} // namespace zelk::sandbox

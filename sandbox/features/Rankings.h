#pragma once

#include "platform/http/Http.h"
#include "sandbox/Feature.h"

namespace zelk::sandbox {

class Account;
struct WebRequest;

/// The top tens of the lobby ("top") and a player's own places in them ("my-top-zelk/" and the uid in base 36).
class Rankings : public Feature {
public:
    /// The lists by key: the most coins, experience, the biggest win, the most wins.
    enum List { Coins, Experience, BiggestWin, Wins };

    explicit Rankings(Sandbox& sandbox);

    /// Best first; a player with nothing to show is not ranked.
    std::vector<const Account*> ranked(List list) const;

private:
    HttpResponse top() const;
    HttpResponse myRanks(const WebRequest& request) const;
};

} // namespace zelk::sandbox

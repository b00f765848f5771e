/*
 * Ranks the sandbox's accounts by a chosen score and serves the result over two web routes. Both
 * handlers go through ranked(), which collects and sorts the accounts afresh on every request, so
 * nothing is cached and a change of coins or wins shows at once. One handler cuts each list to its
 * head, the other looks up the caller's own place in the full lists.
 */
#include "sandbox/features/Rankings.h"

#include "sandbox/Sandbox.h"

#include <ranges>

namespace zelk::sandbox {
namespace {

constexpr int SHOWN = 10;
/// Beyond this place, a rank reads as none.
constexpr int LAST_RANK = 999;

struct ListKey {
    const char16_t* key;
    Rankings::List list;
};

/// "t3" has no list of its own: it repeats the biggest win.
constexpr ListKey TOP_KEYS[] = {
    {u"tb", Rankings::Coins}, {u"te", Rankings::Experience}, {u"tc", Rankings::BiggestWin}, {u"tw", Rankings::Wins}};
constexpr ListKey RANK_KEYS[] = {{u"tb", Rankings::Coins},
                                 {u"te", Rankings::Experience},
                                 {u"t3", Rankings::BiggestWin},
                                 {u"tc", Rankings::BiggestWin},
                                 {u"tw", Rankings::Wins}};

qint64 scoreOf(const Account& account, Rankings::List list) {
    switch (list) {
    case Rankings::Coins: return account.coins();
    case Rankings::Experience: return account.experience();
    case Rankings::BiggestWin: return account.record.biggestWin;
    case Rankings::Wins: return account.record.wins;
    }
    return 0;
}

} // namespace

Rankings::Rankings(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.get(u"top"_s, [this](const WebRequest&) { return top(); });
    sandbox.web.get(u"my-top-zelk/"_s, std::bind_front(&Rankings::myRanks, this));
}

std::vector<const Account*> Rankings::ranked(List list) const {
    std::vector<const Account*> players;
    for (const Account& account : sandbox_.accounts.all())
        if (scoreOf(account, list) > 0)
            players.push_back(&account);
    // The stable sort leaves equal scores in the order of the account store, and they get
    // successive places, not a shared one: 500, 500 and 300 rank 1, 2 and 3.
    std::ranges::stable_sort(players, std::greater{}, [list](const Account* a) { return scoreOf(*a, list); });
    return players;
}

HttpResponse Rankings::top() const {
    QJsonObject lists;
    for (const auto& [key, list] : TOP_KEYS) {
        QJsonArray entries;
        const std::vector<const Account*> players = ranked(list);
        for (const Account* player : players | std::views::take(SHOWN))
            entries.append(u"%1|%2|%3"_s.arg(player->uid).arg(player->name).arg(scoreOf(*player, list)));
        lists[QString::fromUtf16(key)] = entries;
    }
    return jsonReply(lists);
}

HttpResponse Rankings::myRanks(const WebRequest& request) const {
    bool isNumber = false;
    // Base 36, so "zz" reads as 35 * 36 + 35 = 1295.
    const int uid = request.tail.toInt(&isNumber, 36);
    if (!isNumber || uid != request.account->uid)
        return refusedReply(u"Không tìm thấy người chơi"_s);
    QJsonObject ranks;
    for (const auto& [key, list] : RANK_KEYS) {
        const std::vector<const Account*> players = ranked(list);
        // Compares addresses, which works because ranked() points into the same account store as
        // the request.
        const auto place = std::ranges::find(players, request.account);
        // Places count from 1; 0 is left for a player whose score is not above zero.
        const auto rank = place == players.end() ? 0 : place - players.begin() + 1;
        // Place 999 is still sent as it is, while 1000 becomes -1, distinct from the 0 of the
        // unranked.
        ranks[QString::fromUtf16(key)] = rank > LAST_RANK ? -1 : int(rank);
    }
    return jsonReply(ranks);
}

} // namespace zelk::sandbox

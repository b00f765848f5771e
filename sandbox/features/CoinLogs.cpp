/*
 * Turns the shared coin ledger into one player's log, a page at a time. A query picks the player's
 * movements by time and game, puts them in order, cuts them to length and writes each one out
 * under an id made from its time and ledger position.
 */
#include "sandbox/features/CoinLogs.h"

#include "sandbox/Sandbox.h"

namespace zelk::sandbox {
namespace {

/// The games of the log: none, and this one.
constexpr int NO_GAME = 0;
constexpr int ZELK = 2;

// Pads with zeros but never shortens: 40 at width 3 gives "014".
QString base36(qint64 value, int width) {
    return QString::number(value, 36).rightJustified(width, u'0');
}

} // namespace

CoinLogs::CoinLogs(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.post(u"logs"_s, std::bind_front(&CoinLogs::logs, this));
}

// A movement at 36,000 ms with index 40 gets "zk000010014". The index tells apart movements of the
// same second, so it must be the position in the whole ledger, not in the reply.
QString CoinLogs::logId(const CoinMovement& movement, size_t index) {
    return u"zk"_s + base36(movement.epochMillis / 1000, 6) + base36(static_cast<qint64>(index), 3);
}

HttpResponse CoinLogs::logs(const WebRequest& request) const {
    const QJsonObject& query = request.json;
    const int uid = request.account->uid;
    const int app = query[u"app"].toInt(-1);
    const bool forwards = query.contains(u"fromDate");
    const qint64 from = static_cast<qint64>(query[u"fromDate"].toDouble());
    const qint64 to = static_cast<qint64>(query[u"toDate"].toDouble());
    const bool isNext = query[u"next"].toBool();
    const auto& ledger = sandbox_.accounts.ledger();

    std::vector<size_t> mine;
    for (size_t index = 0; index < ledger.size(); ++index) {
        const CoinMovement& movement = ledger[index];
        const qint64 second = movement.epochMillis / 1000;
        const int game = movement.reason == CoinReason::Game ? ZELK : NO_GAME;
        // With `fromDate` the range starts at that second. Otherwise it ends at `toDate`, which
        // `next` leaves out: for 100, the last second is 99 with `next` and 100 without.
        const bool inRange = forwards ? second >= from : isNext ? second < to : second <= to;
        if (movement.uid == uid && inRange && (app == -1 || app == game))
            mine.push_back(index);
    }
    // Reversing comes before the cut, so that a backward query keeps the newest entries rather
    // than the oldest.
    if (!forwards)
        std::reverse(mine.begin(), mine.end());
    // One entry more than a page is kept, so a reply of that length shows that the matches go
    // beyond the page.
    if (std::ssize(mine) > PAGE + 1)
        mine.resize(PAGE + 1);

    QJsonArray data;
    for (const size_t index : mine) {
        const CoinMovement& movement = ledger[index];
        QJsonObject entry;
        QJsonArray parties;
        if (movement.reason == CoinReason::Game) {
            entry = {{u"r"_s, ZELK}, {u"m"_s, u"Ván Zelk $0"_s}, {u"n"_s, QJsonArray{movement.note}}};
            // A game's movements are tied together by their note alone, so each game needs its
            // own. The whole ledger is searched, which brings in the other players' amounts and
            // balances too.
            for (const CoinMovement& other : ledger)
                if (other.reason == CoinReason::Game && other.note == movement.note)
                    parties << QJsonArray{other.uid, static_cast<double>(other.amount),
                                          static_cast<double>(other.balance)};
        } else {
            const QString note = movement.reason == CoinReason::FreeGift     ? u"Nhận quà Bảo miễn phí"_s
                                 : movement.reason == CoinReason::Adjustment ? u"Điều chỉnh số dư"_s
                                                                             : movement.note;
            entry = {{u"r"_s, NO_GAME}, {u"m"_s, u"$0"_s}, {u"n"_s, QJsonArray{note}}};
            parties << QJsonArray{uid, static_cast<double>(movement.amount), static_cast<double>(movement.balance)};
        }
        entry[u"d"_s] = parties;
        data << QJsonObject{{logId(movement, index), entry}};
    }
    return okReply({{u"data"_s, data}});
}

} // namespace zelk::sandbox

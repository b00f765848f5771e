/*
 * Turns finished games into daily and weekly points, pays tier rewards for them, and pays one-off
 * rewards for profile details. recordGame adds the points, status shows them and claim pays them
 * out. All three reach a player's state through progressOf, which first clears whatever belongs to
 * a past day or week. The profile details live in a map of their own that a new day leaves alone.
 */
#include "sandbox/features/Missions.h"

#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"
#include "sandbox/Sandbox.h"

#include <QJsonArray>

namespace zelk::sandbox {
namespace {

struct Tier {
    int threshold;
    Coins reward;
};

constexpr Tier DAY_TIERS[]{{20, 40'000}, {50, 60'000}, {100, 100'000}, {200, 200'000}, {400, 400'000}};
// The top tier needs 2800 points, which is seven days at the daily cap of 400. Raising it further
// would put it out of reach, as the cap limits weekly points too.
constexpr Tier WEEK_TIERS[]{{600, 500'000}, {1200, 1'000'000}, {2000, 2'000'000}, {2800, 5'000'000}};
constexpr Coins CHEST_REWARD = 200'000;
// These numbers are part of the protocol: giftType arrives as one, and the states below leave as
// "s". Reordering either enum changes what the client reads.
enum GiftType { DAY, WEEK, CHEST };
enum State { NOT_EARNED, EARNED, CLAIMED };

// Points per game by table size. With fewer than three seats a game itself earns nothing, though
// going out still pays its winner.
constexpr int THREE_PLAYERS = 2;
constexpr int FOUR_PLAYERS = 4;
constexpr int GOING_OUT = 6;

struct FixedMission {
    int type;
    QString key;
    Coins reward;
};

const FixedMission FIXED[]{{1, u"sdt"_s, 1'000'000},   {2, u"fullname"_s, 500'000}, {3, u"facebook"_s, 500'000},
                           {4, u"major"_s, 500'000},   {5, u"email"_s, 1'000'000},  {6, u"dob"_s, 500'000},
                           {7, u"address"_s, 500'000}, {8, u"income"_s, 500'000}};

// A claim outranks the points. With 60 daily points and the first tier claimed, the states are 2,
// 1, 0, 0, 0.
template <std::size_t N>
QJsonArray tiers(const Tier (&row)[N], int points, const std::set<int>& claimed) {
    QJsonArray list;
    for (std::size_t k = 0; k < N; ++k) {
        const int state = claimed.contains(static_cast<int>(k)) ? CLAIMED
                          : points >= row[k].threshold          ? EARNED
                                                                : NOT_EARNED;
        list << QJsonObject{{u"a"_s, row[k].reward}, {u"s"_s, state}};
    }
    return list;
}

/// The index of the tier that pays `amount` and may be claimed, or -1.
template <std::size_t N>
int claimable(const Tier (&row)[N], int points, const std::set<int>& claimed, Coins amount) {
    // With 60 daily points, 60'000 finds index 1, while 100'000 finds nothing because its tier
    // needs 100 points.
    for (std::size_t k = 0; k < N; ++k)
        if (row[k].reward == amount && points >= row[k].threshold && !claimed.contains(static_cast<int>(k)))
            return static_cast<int>(k);
    return -1;
}

} // namespace

Missions::Missions(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.post(u"status-daily-task"_s, std::bind_front(&Missions::status, this));
    sandbox.web.post(u"update-daily-task"_s, std::bind_front(&Missions::claim, this));
    sandbox.web.get(u"fix-mission"_s, std::bind_front(&Missions::fixedMissions, this));
    sandbox.web.post(u"fix-mission"_s, std::bind_front(&Missions::updateFixedMission, this));
    sandbox.tables.gameEnded.add(this, &Missions::recordGame);
}

// A new player's entry starts with an invalid day, which cannot equal today, so it takes the same
// reset path as an entry from an earlier day.
Missions::Progress& Missions::progressOf(const Account& account) {
    Progress& progress = progress_[account.uid];
    const QDate today = scheduler().localTime().date();
    if (progress.day != today) {
        const int week = today.weekNumber();
        const bool sameWeek = progress.day.isValid() && progress.week == week;
        // Fields not named here return to their defaults, which clears the day's points, the
        // claimed day tiers and both chest flags. Weekly points survive within the same week: 300
        // on Tuesday are still 300 on Wednesday, but a new week starts from 0. The done counters
        // carry over. The new value is built in full before it is assigned, so the old one can
        // still be read here.
        progress = {.day = today,
                    .week = week,
                    .weekPoints = sameWeek ? progress.weekPoints : 0,
                    .claimedWeek = sameWeek ? progress.claimedWeek : std::set<int>(),
                    .doneDay = progress.doneDay,
                    .doneWeek = progress.doneWeek,
                    .doneSpecial = progress.doneSpecial};
    }
    return progress;
}

// Adds a null for each missing key and keeps values already stored, so the client receives the
// full list of missions, open ones included.
QJsonObject& Missions::detailsOf(const Account& account) {
    QJsonObject& details = details_[account.uid];
    for (const FixedMission& mission : FIXED)
        if (!details.contains(mission.key))
            details[mission.key] = QJsonValue::Null;
    return details;
}

HttpResponse Missions::status(const WebRequest& request) {
    const Progress& p = progressOf(*request.account);
    const int chest = p.claimedChest ? CLAIMED : p.wonByGoingOut ? EARNED : NOT_EARNED;
    const QJsonObject data{{u"d"_s, p.dayPoints},
                           {u"w"_s, p.weekPoints},
                           {u"gd"_s, tiers(DAY_TIERS, p.dayPoints, p.claimedDay)},
                           {u"gw"_s, tiers(WEEK_TIERS, p.weekPoints, p.claimedWeek)},
                           {u"s"_s, QJsonObject{{u"a"_s, CHEST_REWARD}, {u"s"_s, chest}}},
                           {u"sd"_s, p.doneDay},
                           {u"sw"_s, p.doneWeek},
                           {u"ss"_s, p.doneSpecial},
                           {u"ti"_s, p.day.toString(Qt::ISODate)}};
    return okReply({{u"data"_s, data}});
}

// The client names a reward by its amount, and that amount is paid only if it matches a tier or
// the chest that is earned and unclaimed. Rewards of a past day are gone by then, since progressOf
// resets them first.
HttpResponse Missions::claim(const WebRequest& request) {
    Account& account = *request.account;
    Progress& p = progressOf(account);
    const Coins amount = Json::toLong(request.json[u"amount"]);
    // The fallback is -1 because 0 would mean DAY.
    const int giftType = Json::toInt(request.json[u"giftType"], -1);
    // Doubles as the success flag: it stays null unless a branch marks a reward as claimed. The
    // mark comes before the coins move, so a repeated request is refused.
    int* done = nullptr;
    if (giftType == DAY) {
        const int tier = claimable(DAY_TIERS, p.dayPoints, p.claimedDay, amount);
        if (tier >= 0 && p.claimedDay.insert(tier).second)
            done = &p.doneDay;
    } else if (giftType == WEEK) {
        const int tier = claimable(WEEK_TIERS, p.weekPoints, p.claimedWeek, amount);
        if (tier >= 0 && p.claimedWeek.insert(tier).second)
            done = &p.doneWeek;
    } else if (giftType == CHEST && amount == CHEST_REWARD && p.wonByGoingOut && !p.claimedChest) {
        p.claimedChest = true;
        done = &p.doneSpecial;
    }
    if (!done)
        return refusedReply(u"Phần thưởng không hợp lệ"_s);
    ++*done;
    sandbox_.accounts.moveCoins(account, amount, CoinReason::Mission, u"Thưởng nhiệm vụ"_s);
    return okReply();
}

HttpResponse Missions::fixedMissions(const WebRequest& request) {
    return jsonReply(detailsOf(*request.account));
}

HttpResponse Missions::updateFixedMission(const WebRequest& request) {
    const int type = Json::toInt(request.json[u"type"]);
    const QString value = Json::toText(request.json[u"value"]);
    const auto mission = std::ranges::find(FIXED, type, &FixedMission::type);
    if (mission == std::end(FIXED) || value.trimmed().isEmpty())
        return refusedReply(u"Thông tin không hợp lệ"_s);
    // The phone is proved by the identity service, whose proof comes along.
    if (type == 1 && Json::toText(request.json[u"idToken"]).isEmpty())
        return refusedReply(u"Số điện thoại chưa được xác thực"_s);
    // One Facebook value may belong to one account only. The player's own entry is skipped, so
    // sending the same value again is accepted.
    if (type == 3)
        for (auto& [uid, details] : details_)
            if (uid != request.account->uid && details[mission->key] == value)
                return refusedReply(u"Tài khoản Facebook đã được liên kết với nick khác"_s);

    QJsonObject& details = detailsOf(*request.account);
    // Must be read before the new value is stored, because the reward is paid only for the first
    // one. Later changes replace the value without payment.
    const bool isNew = details[mission->key].isNull() || details[mission->key].toString().isEmpty();
    details[mission->key] = value;
    if (isNew)
        sandbox_.accounts.moveCoins(*request.account, mission->reward, CoinReason::Mission,
                                    u"Thưởng nhiệm vụ cố định"_s);
    return okReply();
}

// Needs a settlement with at least one place and a dealer that still holds the finished game.
// Places are seat indexes, so they can be compared with the loop's seat.
void Missions::recordGame(Table& table, const Settlement& settlement) {
    const auto& seats = table.dealer().seats();
    const int perGame = seats.size() >= 4 ? FOUR_PLAYERS : seats.size() == 3 ? THREE_PLAYERS : 0;
    const int winner = settlement.places.front();
    const bool wentOut = table.dealer().game()->ended().goingOut != 0;
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        Progress& p = progressOf(*seats[seat].account);
        const int earned = perGame + (wentOut && static_cast<int>(seat) == winner ? GOING_OUT : 0);
        // The daily cap cuts the weekly gain as well. A winner who goes out at a table of four
        // earns 4 + 6 = 10, but with 395 points already that day only 5 are added to both totals.
        const int added = std::min(earned, MAX_DAY_POINTS - p.dayPoints);
        p.dayPoints += added;
        p.weekPoints += added;
        if (wentOut && static_cast<int>(seat) == winner)
            p.wonByGoingOut = true;
    }
}

} // namespace zelk::sandbox

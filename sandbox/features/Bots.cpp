/*
 * Keeps bots at the tables that people approach and makes their moves. Changes at a table lead to
 * `planNextStep`, which schedules at most one step for it: a move, a bot joining or leaving, or a
 * deal. Bots come from `idle_` or from new accounts, and return to `idle_` when they leave. Chance
 * comes from the sandbox's generator and pauses run on the scheduler.
 */
#include "sandbox/features/Bots.h"

#include "platform/events/Scheduler.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Strategy.h"

namespace zelk::sandbox {
namespace {

struct Persona {
    QString gender;
    QStringList givenNames;
    QStringList middleNames;
    std::vector<int> portraits;
};

const std::array<Persona, 2>& personas() {
    static const std::array<Persona, 2> all{{
        {u"M"_s,
         u"Hùng Dũng Tuấn Nam Long Sơn Khoa Phúc Đạt Kiên Hiếu Thắng Trung Quân Bình Tùng Hải Cường Lâm Vinh"_s.split(
             u' '),
         u"Minh Văn Quốc Đức Anh Hoàng Thành Mạnh Gia Tiến"_s.split(u' '),
         {0, 2, 4, 6, 8, 10}},
        {u"F"_s,
         u"Lan Hương Thảo Linh Trang Mai Hà Ngân Vy Yến Nhung Hạnh Chi Quỳnh Hằng Oanh Trâm Nga Duyên Thư"_s.split(
             u' '),
         u"Thu Ngọc Thanh Phương Mỹ Kim Diệu Khánh Bích Thùy"_s.split(u' '),
         {1, 3, 5, 7, 9, 11}},
    }};
    return all;
}

// The list must not be empty, as the bounds run from 0 to its last index.
template <class List>
const auto& pick(const List& list, Random& random) {
    return list[random.between(0, int(list.size()) - 1)];
}

std::vector<Peer*> botsAt(const Table& table) {
    std::vector<Peer*> bots = table.players();
    std::erase_if(bots, [](const Peer* player) { return !player->account.isBot; });
    return bots;
}

} // namespace

Bots::Bots(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.tables.approached.add(this, &Bots::onApproached);
    sandbox.tables.changed.add(this, &Bots::planNextStep);
    // Bots are topped up between games, so that losses do not cost them their seats. Tournament
    // tables are left out.
    sandbox.tables.gameEnded.add(this, [this](Table& table, const Settlement&) {
        if (!table.zone().isTournament)
            for (Peer* bot : botsAt(table))
                fund(bot->account, table);
    });
    // A bot is free for `recruit` only when it is in no room and has no unfinished game; otherwise
    // it could be sent to a second table while the first still counts on it.
    sandbox.game.left.add(this, [this](Peer& peer, Room&) {
        if (peer.account.isBot && !peer.room && !sandbox_.tables.unfinishedBy(peer.account))
            idle_.push_back(&peer.account);
    });
}

// Taking the bot out of `idle_` is what reserves it. One that has been logged out since is logged
// in again.
Peer& Bots::recruit() {
    if (idle_.empty())
        return sandbox_.game.logIn(makeAccount());
    Account& bot = *idle_.back();
    idle_.pop_back();
    Peer* peer = sandbox_.game.peer(bot.uid);
    return peer ? *peer : sandbox_.game.logIn(bot);
}

Account& Bots::makeAccount() {
    Random& random = sandbox_.random;
    const Persona& persona = pick(personas(), random);
    const QString plainName = pick(persona.middleNames, random) + u' ' + pick(persona.givenNames, random);
    QString name = plainName;
    // A year of birth tells namesakes apart, and after that any number.
    for (int number = random.between(80, 99); sandbox_.accounts.findByName(name); ++number)
        name = u"%1 %2"_s.arg(plainName).arg(number);

    const int games = random.between(30, 3000);
    Account& bot = sandbox_.accounts.add({.name = name,
                                          .coins = Coins(random.between(300, 60'000)) * 50,
                                          .experience = games * 4,
                                          .vipScore = random.chance(0.25) ? random.between(200, 2500) : 0,
                                          .gender = persona.gender,
                                          .isBot = true});
    bot.portrait = u"bot_%1"_s.arg(pick(persona.portraits, random));
    // The record follows from the number of games, in whole numbers: 1000 games give 180 to 340
    // wins, 40 goings out, 2 `tron`, no `dongHoa` and 11 kitties. The wins are multiplied before
    // the division, since a percentage divided by 100 first would be 0.
    bot.record = {.games = games,
                  .wins = games * random.between(18, 34) / 100,
                  .biggestWin = bot.coins() / 8,
                  .goingsOut = games / 25,
                  .tron = games / 400,
                  .dongHoa = games / 1500,
                  .kittiesWon = games / 90};
    return bot;
}

// Pays only when the bot holds no more than twice what sitting down takes. At a stake of 1000 the
// payment is 60,000 to 300,000 coins.
void Bots::fund(Account& bot, const Table& table) {
    const Coins stake = table.settings().stake;
    if (bot.coins() <= 2 * Cashier::STAKES_TO_SIT * stake)
        sandbox_.accounts.moveCoins(bot, stake * sandbox_.random.between(60, 300), CoinReason::Adjustment);
}

Peer& Bots::addTo(Table& table) {
    Peer& bot = recruit();
    fund(bot.account, table);
    table.admit(bot);
    table.seat(bot);
    return bot;
}

void Bots::removeFrom(Table& table) {
    if (const auto bots = botsAt(table); !bots.empty())
        sandbox_.game.leaveRoom(*bots.back());
}

// Marks the table as one to be kept in company. If it is full and no game is on, a bot gives up
// its seat at once, without the pause that `planNextStep` would take.
void Bots::onApproached(Table& table) {
    if (table.zone().isTournament)
        return;
    hosted_.insert(&table);
    if (!table.dealer().isBusy() && !table.hasFreeSeat() && table.seatsAnyone())
        removeFrom(table);
}

// Onlookers count as people where the table seats anyone, so bots leave them room. With `perTable`
// at 3, one seat left over by people gives 1 bot, and five would still give 3. `perTable` must not
// be negative, because `std::clamp` needs its bounds in order.
int Bots::wantedAt(const Table& table) const {
    if (!table.hasPeople())
        return 0;
    const auto people = std::ranges::count_if(table.peers(), [&](const Peer* peer) {
        return !peer->account.isBot && (peer->user->isPlayer() || table.seatsAnyone());
    });
    return std::clamp(Table::SEATS - int(people), 0, sandbox_.options.bots.perTable);
}

void Bots::planNextStep(Table& table) {
    Connection& step = nextSteps_[&table];
    // Whatever was planned rested on the table's earlier state, so it is dropped before a new
    // choice is made.
    step.cancel();
    const BotOptions& options = sandbox_.options.bots;
    Dealer& dealer = table.dealer();

    // Returning here keeps bots from joining or leaving during a game. While a person is to move,
    // nothing is scheduled.
    if (dealer.isBusy()) {
        const Game& game = *dealer.game();
        if (dealer.phase() == Dealer::Phase::Playing && !game.ending() && dealer.seats()[game.turn()].account->isBot) {
            // 1300 ms becomes 910 to 1820 ms. The percentage is applied before the division to
            // keep whole milliseconds exact.
            const Millis pause = options.movePause * sandbox_.random.between(70, 140) / 100;
            // The move is chosen when the pause is over, from the game as it stands then.
            step = scheduler().after(this, pause, [&dealer] { dealer.play(botMove(*dealer.game())); });
        }
        return;
    }
    // Tables that no person has approached, and tournament tables, get no joins, departures or
    // deals from here.
    if (!hosted_.contains(&table))
        return;

    // One bot comes or goes at a time, and the table's next change plans the rest. With 3 bots
    // seated and 2 wanted, `missing` is -1 and one leaves. A table is forgotten only when it needs
    // no bots and is empty, so the last bots are still sent away.
    const int missing = wantedAt(table) - int(botsAt(table).size());
    if (missing > 0)
        step = scheduler().after(this, options.joinPause, [this, &table] { addTo(table); });
    else if (missing < 0)
        step = scheduler().after(this, options.joinPause, [this, &table] { removeFrom(table); });
    else if (table.isEmpty())
        hosted_.erase(&table);
    else if (dealer.canDeal() && table.owner()->account.isBot)
        step = scheduler().after(this, options.dealPause, [&dealer] { dealer.deal(); });
}

} // namespace zelk::sandbox

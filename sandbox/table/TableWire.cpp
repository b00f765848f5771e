/*
 * Turns acts, deals and game results into keyed messages and reads a client's act back from one.
 * readAct and request mirror each other: what request omits as empty or default, readAct fills in
 * again. echo builds on request, then adds what the dealer decided and takes out what the viewer
 * may not see. The short keys mean different things by message and nesting level, so "a" is a
 * player in an echo but an amount inside a payment.
 */
#include "sandbox/table/TableWire.h"

namespace zelk::sandbox::TableWire {
namespace {

constexpr int ENDED_BY_EXPOSURE = -3;
constexpr int ENDED_BY_POINTS = -4;

ByteList bytesOf(const std::vector<int>& numbers) {
    return {numbers.begin(), numbers.end()};
}

std::vector<Cards> listsOf(const DataObject& params, const QString& key) {
    std::vector<Cards> lists;
    for (const DataValue& entry : params.get<DataArray>(key).value_or(DataArray())) {
        const auto bytes = entry.require<ByteList>(key);
        lists.emplace_back(bytes.begin(), bytes.end());
    }
    return lists;
}

void putPayments(DataObject& message, const std::vector<Payment>& payments) {
    DataArray entries;
    // The key "g" is left out when nothing remains to send, so a list holding just a wrong
    // accusation adds nothing to the message.
    for (const Payment& payment : payments)
        // Clients work out the price of a wrong accusation themselves.
        if (payment.kind != Payment::Kind::WrongAccusation)
            entries.add(DataObject{{u"t"_s, Byte(payment.kind)},
                                   {u"f"_s, bytesOf(payment.payers)},
                                   {u"d"_s, Byte(payment.receiver)},
                                   {u"a"_s, payment.amount}});
    if (!entries.isEmpty())
        message.put(u"g"_s, entries);
}

int endTypeOf(const Ending& ending) {
    // One number tells how the game ended: the winning act's own goingOut value, or else -3 for an
    // exposure and -4 for the remaining kind.
    if (ending.kind == Ending::Kind::WentOut)
        return ending.goingOut;
    return ending.kind == Ending::Kind::Exposed ? ENDED_BY_EXPOSURE : ENDED_BY_POINTS;
}

} // namespace

QString commandOf(ActType type) {
    // Acts other than going out and accusing share "p", so the receiver tells them apart by the
    // "t" field.
    if (type == ActType::GoOut)
        return u"w"_s;
    return type == ActType::Accuse ? u"g"_s : u"p"_s;
}

Act readAct(const DataObject& params) {
    Act act{.type = ActType(params.require<Byte>(u"t"_s)),
            .player = params.require<Byte>(u"u"_s),
            .melds = listsOf(params, u"h"_s),
            .accused = params.get<Byte>(u"b"_s).value_or(-1),
            .goingOut = params.get<Byte>(u"m"_s).value_or(0)};
    // A card of zero or less counts as no card, the same as a missing "c".
    if (const auto card = params.get<Byte>(u"c"_s); card && *card > 0)
        act.card = *card;
    for (const Cards& entry : listsOf(params, u"s"_s)) {
        // An entry is the owner, a card of the meld, then at least one card to add: {2, 17, 18,
        // 19} sends 18 and 19 to owner 2's meld with 17.
        if (entry.size() < 3)
            throw BadMessage(u"a send without a card"_s);
        act.sends.push_back({entry[0], entry[1], {entry.begin() + 2, entry.end()}});
    }
    return act;
}

DataObject request(const Act& act) {
    DataObject message{{u"t"_s, Byte(act.type)}, {u"u"_s, Byte(act.player)}};
    if (act.card)
        message.put(u"c"_s, Byte(*act.card));
    if (act.type == ActType::Accuse)
        message.put(u"b"_s, Byte(act.accused));
    // Zero can be omitted because readAct takes a missing "m" as 0.
    if (act.type == ActType::GoOut && act.goingOut != 0)
        message.put(u"m"_s, Byte(act.goingOut));

    DataArray melds;
    for (const Cards& meld : act.melds)
        melds.add(bytesOf(meld));
    if (!melds.isEmpty())
        message.put(u"h"_s, melds);

    DataArray sends;
    for (const Send& send : act.sends)
        sends.add(bytesOf({send.owner, send.meldCard}) + bytesOf(send.cards));
    if (!sends.isEmpty())
        message.put(u"s"_s, sends);
    return message;
}

DataObject echo(const Act& act, std::optional<int> viewer) {
    DataObject message = request(act);
    // An empty viewer compares unequal to every player, so a spectator is denied the drawn card
    // just as the other players are.
    if (act.type == ActType::Draw && viewer != act.player)
        message.remove(u"c"_s);
    // readAct fills in neither the next player and act nor the payments, so they must be set
    // before the echo is made.
    message.put(u"a"_s, Byte(act.nextPlayer)).put(u"n"_s, Byte(act.nextAct));
    putPayments(message, act.payments);
    return message;
}

DataObject deal(const Deal& deal, std::optional<int> viewer) {
    DataObject message{{u"a"_s, Byte(deal.firstPlayer)}};
    if (viewer)
        message.put(u"p"_s, bytesOf(deal.hands.at(*viewer)));
    return message;
}

DataObject start(const Game& game, Millis addedTime) {
    DataObject message{{u"p"_s, int(addedTime.count())}};
    putPayments(message, game.antes());
    return message;
}

DataObject summary(const Game& game, const Settlement& settlement, const IntList& uids, const QString& logId) {
    DataArray players;
    for (int index = 0; index < game.playerCount(); ++index) {
        // The settlement needs a share for each player index, as this access does not check the
        // range.
        const Settlement::Share& share = settlement.shares[index];
        players.add(DataObject{{u"h"_s, bytesOf(game.player(index).hand)},
                               {u"e"_s, share.experience},
                               {u"b"_s, share.coins},
                               {u"l"_s, share.unpaid}});
    }

    const Ending& ending = game.ended();
    // Only the first liable player is named: with liable {2, 0} and uids {11, 12, 13, 14} this
    // gives 13. An exposure overrides it with the exposed player, and -1 means nobody.
    int culprit = ending.liable.empty() ? -1 : uids[ending.liable.front()];
    if (ending.kind == Ending::Kind::Exposed)
        culprit = uids[ending.player];

    return {{u"u"_s, players}, {u"n"_s, bytesOf(game.stock())}, {u"e"_s, endTypeOf(ending)},
            {u"d"_s, culprit}, {u"g"_s, settlement.kittyWon},   {u"r"_s, logId}};
}

} // namespace zelk::sandbox::TableWire

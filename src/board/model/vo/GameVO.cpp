/*
 * Reads the messages that deal, start, end and restore a game, and writes the start request. A
 * restored game nests the others: its deal comes under a key of its own, then a list holds the
 * start, the plays and perhaps the sum-up. Several lists are appended to, so each record is to be
 * read once, when fresh.
 */
#include "board/model/vo/GameVO.h"

#include "board/model/vo/Wire.h"
#include "board/rules/CardSet.h"

namespace zelk {

void ChiaBaiVO::fromSFSObject(const DataObject& o) {
    cards = wire::cards(wire::optional<ByteList>(o, u"p"_s));
    // A set drops repeats, so a duplicate card makes it smaller than the list. Ten cards pass, for
    // the player who opens.
    wire::check(cards.size() <= HAND_SIZE + 1 && rules::CardSet(cards).size() == std::ssize(cards), u"not a hand"_s);
    activePlayerIdx = o.require<Byte>(u"a"_s);
}

std::optional<DataObject> StartVO::toSFSObject() const {
    return DataObject{{u"m"_s, Byte(calcScoreMode)}};
}

void StartVO::fromSFSObject(const DataObject& o) {
    addTime = Millis(wire::optional<int>(o, u"p"_s));
    vaoGaVO.fromSFSObject(o);
}

void SumUpVO::fromSFSObject(const DataObject& o) {
    // Each round adds to all four lists, even when a key is absent, which keeps them of one
    // length.
    for (const DataObject& player : wire::elements<DataObject>(o, u"u"_s)) {
        cardHolders.push_back(wire::cards(wire::optional<ByteList>(player, u"h"_s)));
        std::ranges::sort(cardHolders.back(), {}, &rules::QZCard::v);
        changeExps.push_back(wire::optional<int>(player, u"e"_s));
        changeCoins.push_back(wire::optional<qint64>(player, u"b"_s));
        debtCoins.push_back(wire::optional<qint64>(player, u"l"_s));
    }
    nocCards = wire::cards(wire::optional<ByteList>(o, u"n"_s));
    endType = wire::optional<int>(o, u"e"_s);
    uDenOrBaoUid = wire::optional<int>(o, u"d"_s, -1);
    ga = wire::optional<qint64>(o, u"g"_s);
    for (const DataObject& leaver : wire::elements<DataObject>(o, u"p"_s)) {
        disNames << wire::optional<QString>(leaver, u"n"_s, u"--"_s);
        disChangeCoins.push_back(wire::optional<qint64>(leaver, u"b"_s));
    }
    logId = wire::optional<QString>(o, u"r"_s);
}

void ResumeVO::fromSFSObject(const DataObject& o) {
    currActionTimeSpend = Millis(std::clamp<qint64>(wire::optional<qint64>(o, u"t"_s), 0, INT_MAX));
    chiaBaiVO.fromSFSObject(o.require<DataObject>(u"b"_s));
    // Messages are told apart by place and key: the first is the start, one with "t" is a play,
    // and the first later one without it is the sum-up, which ends the reading.
    for (const DataObject& message : wire::elements<DataObject>(o, u"v"_s)) {
        if (!startVO) {
            startVO.emplace().fromSFSObject(message);
        } else if (message.contains(u"t"_s)) {
            acts.emplace_back().fromSFSObject(message);
        } else {
            sumUpVO.emplace().fromSFSObject(message);
            break;
        }
    }
}

} // namespace zelk

/*
 * Carries a player's act both ways. A lay-down found by the rules becomes a record through the
 * constructor and goes out as a request; a message from the server is read back with its card
 * values checked, along with the next act and the payments. Fields that do not apply keep their
 * defaults.
 */
#include "board/model/vo/PlayVO.h"

#include "board/model/vo/Wire.h"
#include "framework/QZUtils.h"

namespace zelk {
namespace {

/// A meld has three cards or more; a send has an owner, a target and a card or more.
constexpr int MIN_ENTRY_SIZE = 3;

// `firstCard` is where the card values begin. A send starts with its owner's index, so in {2, 17,
// 18} only 17 and 18 are checked as cards.
rules::Entries readEntries(const DataObject& o, const QString& key, int firstCard) {
    rules::Entries entries;
    for (const ByteList& bytes : wire::elements<ByteList>(o, key)) {
        // `sentCards()` skips the first two values of a send without looking, and relies on this
        // minimum.
        wire::check(bytes.size() >= MIN_ENTRY_SIZE, u"a short entry"_s);
        wire::check(std::ranges::all_of(bytes.mid(firstCard), rules::QZCard::isValid), u"no such card"_s);
        entries.push_back(QZUtils::byteArrayToIntVec(bytes));
    }
    return entries;
}

void writeEntries(DataObject& o, const QString& key, const rules::Entries& entries) {
    DataArray array;
    for (const std::vector<int>& entry : entries)
        array.add(QZUtils::intVecToByteArray(entry));
    // No key is written for an empty list; `readEntries()` takes an absent key as no entries.
    if (!array.isEmpty())
        o.put(key, array);
}

} // namespace

PlayVO::PlayVO(int actType, int uIdx, const rules::LayDown& layDown)
    : actType(actType),
      uIdx(uIdx),
      card(layDown.card ? layDown.card->v : NO_CARD),
      haInfo(layDown.melds),
      guiInfo(layDown.sends) {}

std::optional<DataObject> PlayVO::toSFSObject() const {
    DataObject o{{u"t"_s, Byte(actType)}, {u"u"_s, Byte(uIdx)}};
    if (hasCard())
        o.put(u"c"_s, Byte(card));
    if (biBaoUidx != -1)
        o.put(u"b"_s, Byte(biBaoUidx));
    // The server works out the other flags itself.
    if (uType == EndReason::U_AFTER_EAT)
        o.put(u"m"_s, Byte(uType));
    writeEntries(o, u"h"_s, haInfo);
    writeEntries(o, u"s"_s, guiInfo);
    return o;
}

void PlayVO::fromSFSObject(const DataObject& o) {
    actType = o.require<Byte>(u"t"_s);
    uIdx = o.require<Byte>(u"u"_s);
    // An absent card reads as 0 and leaves `NO_CARD` in place, so `hasCard()` stays false.
    if (const int value = wire::optional<Byte>(o, u"c"_s); value > 0) {
        wire::check(rules::QZCard::isValid(value), u"no such card"_s);
        card = value;
    }
    nextUIdx = wire::optional<Byte>(o, u"a"_s);
    nextActType = wire::optional<Byte>(o, u"n"_s, -1);
    addTime = Millis(wire::optional<int>(o, u"p"_s));
    if (actType == ACT_BAT_BAO)
        biBaoUidx = wire::optional<Byte>(o, u"b"_s, -1);
    // Read for a going-out alone; for other acts the flags stay 0.
    if (actType == ACT_U)
        uType = wire::optional<Byte>(o, u"m"_s);
    haInfo = readEntries(o, u"h"_s, 0);
    guiInfo = readEntries(o, u"s"_s, 1);
    vaoGaVO.fromSFSObject(o);
}

} // namespace zelk

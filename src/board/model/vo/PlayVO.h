#pragma once

#include "board/model/vo/EndReason.h"
#include "board/model/vo/VaoGaVO.h"
#include "board/rules/LayDown.h"

namespace zelk {

/// "p", "w" and "g": a player's act and, from the server, the act that is asked next.
/// One that was read holds only real card values; whether it fits the table is for `PlayCheck` to say.
struct PlayVO : ISFSObjVO {
    /// Asked next: the game is over.
    static constexpr int ACT_NONE = 0;
    /// Asked next, it also allows an eat.
    static constexpr int ACT_DRAW = 1;
    static constexpr int ACT_EAT = 2;
    static constexpr int ACT_DANH = 3;
    static constexpr int ACT_HA_GUI = 4;
    static constexpr int ACT_BAT_BAO = 5;
    static constexpr int ACT_U = 6;
    /// Asked next: somebody went out, and the others have a few seconds to do so too.
    static constexpr int ACT_STOP_PLAY = 7;

    static constexpr int NO_CARD = -1;

    explicit PlayVO(int actType = -1, int uIdx = -1) : actType(actType), uIdx(uIdx) {}
    /// An act that puts these cards on the table.
    PlayVO(int actType, int uIdx, const rules::LayDown& layDown);

    std::optional<DataObject> toSFSObject() const override;
    void fromSFSObject(const DataObject& o) override;

    bool hasCard() const { return card != NO_CARD; }
    bool isEat() const { return actType == ACT_EAT || (actType == ACT_U && (uType & EndReason::U_AFTER_EAT)); }
    /// Whether `haInfo` and `guiInfo` count.
    bool isLayDown() const { return actType == ACT_HA_GUI || actType == ACT_U; }
    bool isDiscard() const { return actType == ACT_DANH || (isLayDown() && hasCard()); }

    int actType;
    int uIdx;
    /// The discard; in my own draw, the card drawn.
    int card = NO_CARD;
    int nextUIdx = 0;
    /// -1 when the message names none.
    int nextActType = -1;
    /// Added to the table's turn time for the next act.
    Millis addTime = 0ms;
    /// The `EndReason` flags of a going-out.
    int uType = 0;
    /// Who is accused.
    int biBaoUidx = -1;
    /// The card values of each meld, its eaten card first.
    rules::Entries haInfo;
    /// Each is: the index of the target's owner, the value of a card of the target, the values sent.
    rules::Entries guiInfo;
    VaoGaVO vaoGaVO;
};

/// The cards that an entry of `guiInfo` sends.
inline rules::Cards sentCards(const std::vector<int>& entry) {
    return rules::toCards(std::span(entry).subspan(2));
}

} // namespace zelk

#pragma once

#include "board/model/vo/PlayVO.h"

// The messages that open, close and restore a game.
namespace zelk {

/// "l": the deal.
struct ChiaBaiVO : ISFSObjVO {
    /// The first player gets one more, and opens with a discard.
    static constexpr int HAND_SIZE = 9;

    void fromSFSObject(const DataObject& o) override;

    /// Mine; none for a spectator.
    rules::Cards cards;
    int activePlayerIdx = 0;
};

/// "a": the game starts. As a request, it says how the scores go on after a player has left.
struct StartVO : ISFSObjVO {
    enum CalcScoreMode { SCORE_REMAINING = 0, SCORE_ALL = 1, RESTART_SCORES = 2 };

    std::optional<DataObject> toSFSObject() const override;
    void fromSFSObject(const DataObject& o) override;

    /// Added to the first turn.
    Millis addTime = 0ms;
    VaoGaVO vaoGaVO;
    int calcScoreMode = SCORE_REMAINING;
};

/// "s": the end of a game.
struct SumUpVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    bool isEndByU() const { return endType > 0; }
    bool isEndByBao() const { return endType == EndReason::BAO; }

    /// These four go by player index, and are of one length. The hands are in ascending order.
    std::vector<rules::Cards> cardHolders;
    std::vector<int> changeExps;
    std::vector<qint64> changeCoins;
    /// The part of a loss that was left unpaid.
    std::vector<qint64> debtCoins;

    /// What is left of the stock.
    rules::Cards nocCards;
    int endType = 0;
    /// The kitty that the winner takes, or that the player who pays for all pays.
    qint64 ga = 0;
    /// Who pays for all or was caught exposed; -1 for nobody.
    int uDenOrBaoUid = -1;
    /// The players who left during the game, and their coin changes.
    QStringList disNames;
    std::vector<qint64> disChangeCoins;
    QString logId;
};

/// "r": all messages of the running game so far.
struct ResumeVO : ISFSObjVO {
    void fromSFSObject(const DataObject& o) override;

    ChiaBaiVO chiaBaiVO;
    /// None while the cards are being dealt.
    std::optional<StartVO> startVO;
    /// How much of the present turn has gone.
    Millis currActionTimeSpend = 0ms;
    std::vector<PlayVO> acts;
    std::optional<SumUpVO> sumUpVO;
};

} // namespace zelk

#pragma once

#include "board/rules/Hand.h"
#include "board/rules/Tally.h"
#include "board/rules/Zelk.h"
#include "platform/gameserver/User.h"
#include "platform/injection/Injector.h"

namespace zelk {

class BoardModel;
struct PlayerStatusChangedSignal;

/// A seated player, for one game: who it is, and the cards that the table knows of. Only my own hand is known.
class QZPlayer : public RefCounted, public rules::Hand, public rules::Tally {
public:
    explicit QZPlayer(User* user, bool dis = false) : u(user), dis_(dis) {}

    const QString& uid() const { return u->name; }
    QString name() const;
    qint64 coin() const;
    qint64 ip() const;
    /// -1 once the player is off the list.
    int getPlayerIdx() const;

    /// Has left the running game, and is played for.
    bool dis() const { return dis_; }
    void setDis(bool dis);

    void giveCards(const rules::Cards& cards);
    std::optional<rules::QZCard> getTopRightHandCard() const;
    int onOwnerCard() const { return numCard; }
    int onHolderCard() const { return numCardHolder; }
    void sortCard();

    /// With the tally of the player who eats this one's discards.
    std::string makeLossCoin(bool isEndByBao) const;

    Ref<User> u;
    /// On the screen: 0 bottom, 1 right, 2 top, 3 left.
    int seat = 0;
    /// In the order laid.
    rules::Zelks zelks;
    /// The discard pile, its top card last.
    rules::Cards rightHandCards;
    /// The cards in the hand, known or not.
    int numCardHolder = 9;
    /// Dealt, drawn and eaten cards less discards: 9 between turns, 10 after a draw or an eat.
    int numCard = 0;
    bool hasDiscarded = false;

private:
    Inject<BoardModel> boardModel_;
    Inject<PlayerStatusChangedSignal> playerStatusChangedSignal_;
    bool dis_;
};

} // namespace zelk

#pragma once

#include "room/model/vo/UserContainerVO.h"

#include <memory>
#include <optional>

class QJsonValue;

namespace zelk {

class FriendData;

struct LdrParamsVO {
    /// The server's clock, in seconds since 1970, at the moment that the app started.
    qint64 startTime = 0;
    int lastNews = 0;
};

/// The values of the back end's "pay".
enum class PayMode { Enabled = 1, Hidden = 2, Unknown = 3, CardOnly = 4, WalletOnly = 5 };

/// What the web back end's login reply has told: who plays, the session, where the servers are and how one may pay.
class LdrModel {
public:
    /// What the reply does not name keeps its value.
    void init(const QJsonValue& reply);

    /// The server's clock, in seconds since 1970.
    qint64 serverTime() const;

    bool isEnablePay() const { return payEnable == PayMode::Enabled; }
    bool isPayEnableUnKnown() const { return payEnable == PayMode::Unknown; }
    bool isEnableCardOnly() const { return payEnable == PayMode::CardOnly; }
    bool isEnableWalletOnly() const { return payEnable == PayMode::WalletOnly; }
    /// Whether scratch cards are taken, and so whether promotions apply.
    bool isCardPayOpen() const {
        return isEnablePay() || isEnableCardOnly() || (isPayEnableUnKnown() && totalPlay >= minPlay);
    }
    /// Whether links to the web site and the store may be opened.
    bool isCanLinkWeb() const;
    /// Whether the buttons that have to do with payment are shown.
    bool isShowOrHideForReview() const;

    std::optional<QString> SESSION;
    /// The game server; empty and 0 until a reply names them.
    QString HOST;
    int PORT = 0;

    LdrParamsVO ldrParams;
    /// Shared with the player model.
    std::shared_ptr<UserContainerVO> userVO = std::make_shared<UserContainerVO>();
    /// Null until the messaging service has the friend list.
    std::shared_ptr<FriendData> friendVO;
    /// Goes into the address of the player's own picture, so that a new picture has a new address.
    qint64 myAvatarDate = -1;

    bool mqttEnable = false;
    QString mqttHost;
    int mqttPort = 0;
    QString mqttUserName;
    QString mqttPassWord;

    PayMode payEnable = PayMode::Enabled;
    /// Games played, and how many it takes before payment is offered during a store's review.
    int totalPlay = 0;
    int minPlay = 15;
    bool isShowHideForReview = false;
    bool isShowNotice = false;

    /// The store pages of our sibling game.
    QString url3IOS;
    QString url3Android;

private:
    void readServer(const QJsonValue& source);
    void readConfiguration(const QJsonValue& cfg);
    void readBroker(const QString& address);
};

} // namespace zelk

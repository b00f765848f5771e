#pragma once

#include <QJsonObject>

// The bodies of the requests to the web back end.
namespace zelk {

/// Describes this client.
struct AgentData {
    QJsonObject toJson() const;
};

struct LoginData {
    QString username;
    QString pass;

    QJsonObject toJson() const;
};

struct RegisterData {
    QString username;
    QString pass;
    /// Despite its name, the password typed a second time.
    QString phone;

    QJsonObject toJson() const;
};

/// A profile of the social network.
struct FbLoginData {
    QString fbUid;
    QString fbEmail;
    QString fbUserName;
    QString gender;

    QJsonObject toJson() const;
};

struct ChangePassData {
    QString pass;
    QString newPass;

    QJsonObject toJson() const;
};

struct TransferCoinData {
    int recipient_id = 0;
    qint64 amount = 0;
    QString sender_pass;
    QString msg;

    QJsonObject toJson() const;
};

struct FindUserByNameData {
    QString name;

    QJsonObject toJson() const;
};

struct BlockAvatarData {
    int uid = 0;
    bool isBlock = true;

    QJsonObject toJson() const;
};

struct ReportData {
    enum Kind { Avatar = 0, Name = 1 };

    int uid = 0;
    Kind tpe = Avatar;
    QString message;

    QJsonObject toJson() const;
};

/// Claims a mission's reward.
struct UpdateDailyTaskData {
    qint64 amount = 0;
    int giftType = 0;

    QJsonObject toJson() const;
};

/// A phone scratch card: its carrier, serial number, code and face value.
struct PayCardDataNew {
    QString cardType;
    QString seri;
    QString pin;
    qint64 amount = 0;
    qint64 uid = 0;

    QJsonObject toJson() const;
};

} // namespace zelk

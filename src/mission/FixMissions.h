#pragma once

#include "platform/Literals.h"

#include <QJsonObject>
#include <optional>
#include <span>

namespace zelk {

/// One of the eight one-off rewards for telling something about oneself.
struct FixMission {
    enum Type { Phone = 1, FullName, Facebook, Major, Email, Birthday, Address, Income };

    int type;
    /// Where the back end keeps the value.
    QString key;
    QString name;
    /// Above the value, once it is given.
    QString doneLabel;
    QString prize;
    bool shown;
    /// 0 for no limit.
    int maxChars;

    /// "Cập nhật " and the name; the Facebook link goes by its name alone.
    QString cellText() const;

    static std::span<const FixMission> all();
    static const FixMission& of(int type);
};

/// The fixed-mission data: the eight keys, each null or empty while the mission is open.
struct FixMissionData {
    /// The stored value, or none while the mission is open.
    static std::optional<QString> valueOf(const QJsonObject& data, const FixMission& mission);
};

/// Whether a date of birth of the form D/M/YYYY exists, lies in the past and at most 100 years back.
bool checkDate(int day, int month, int year, int todayDay, int todayMonth, int todayYear);
/// The message for a date of birth as typed; empty when it passes.
QString checkBirthday(const QString& typed, int todayDay, int todayMonth, int todayYear);
bool isValidEmail(const QString& address);
/// The number in international form, from the area code and the number as typed.
QString internationalNumber(bool inVietnam, const QString& areaCode, const QString& typed);

} // namespace zelk

/*
 * Keeps the table of the eight missions and the checks for typed values. A mission's row supplies
 * the key under which its stored answer is read. A birthday is checked in two stages, first its
 * written form and then the calendar, with today's date handed in by the caller, so nothing here
 * reads the clock.
 */
#include "mission/FixMissions.h"

#include "platform/http/Json.h"

#include <QRegularExpression>

namespace zelk {
namespace {

constexpr int NO_LIMIT = 0;
constexpr int CENTURY = 100;

// The rows must follow the enum's order without gaps, because `of` picks them by position: Email
// is 5 and sits at index 4.
const FixMission MISSIONS[]{
    {FixMission::Phone, u"sdt"_s, u"số điện thoại"_s, u"Số điện thoại:"_s, u"1.000.000"_s, true, 20},
    {FixMission::FullName, u"fullname"_s, u"họ & tên thật"_s, u"Họ & tên:"_s, u"500.000"_s, true, 40},
    {FixMission::Facebook, u"facebook"_s, u"Liên kết Facebook"_s, {}, u"500.000"_s, true, NO_LIMIT},
    {FixMission::Major, u"major"_s, u"nghề nghiệp"_s, u"Nghề nghiệp:"_s, u"500.000"_s, false, NO_LIMIT},
    {FixMission::Email, u"email"_s, u"email"_s, u"Email:"_s, u"1.000.000"_s, true, 50},
    {FixMission::Birthday, u"dob"_s, u"ngày sinh"_s, u"Ngày sinh:"_s, u"500.000"_s, true, 15},
    {FixMission::Address, u"address"_s, u"địa chỉ"_s, u"Địa chỉ:"_s, u"500.000"_s, true, 100},
    {FixMission::Income, u"income"_s, u"thu nhập tháng"_s, u"Thu nhập tháng:"_s, u"500.000"_s, false, NO_LIMIT},
};

} // namespace

QString FixMission::cellText() const {
    return type == Facebook ? name : u"Cập nhật "_s + name;
}

std::span<const FixMission> FixMission::all() {
    return MISSIONS;
}

const FixMission& FixMission::of(int type) {
    // A type out of range gets the nearest row: 0 gives Phone, 12 gives Income.
    return MISSIONS[std::clamp(type, 1, 8) - 1];
}

std::optional<QString> FixMissionData::valueOf(const QJsonObject& data, const FixMission& mission) {
    const QJsonValue value = data[mission.key];
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    // What is stored here is the account's id, so a fixed sentence is returned in its place.
    if (mission.type == FixMission::Facebook)
        return u"Đã liên kết tài khoản Facebook"_s;
    const QString text = Json::toText(value);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

bool checkDate(int d, int m, int y, int todayDay, int todayMonth, int todayYear) {
    if (y == todayYear && m > todayMonth)
        return false;
    if (y == todayYear && m == todayMonth && d > todayDay)
        return false;
    // The limit goes by year alone: in 2025, 1925 passes and 1924 does not.
    if (y > todayYear || y < todayYear - CENTURY)
        return false;
    if ((m == 4 || m == 6 || m == 9 || m == 11) && d > 30)
        return false;
    if (m == 2 && d > (y % 4 == 0 ? 29 : 28))
        return false;
    return true;
}

QString checkBirthday(const QString& typed, int todayDay, int todayMonth, int todayYear) {
    // The \2 demands the same separator twice, so 1/2/1990 passes and 1/2-1990 fails. The
    // separator is group 2, which makes the month group 3 and the year group 4.
    static const QRegularExpression DATE(uR"(^(0?[1-9]|[12][0-9]|3[01])([./ -])(0?[1-9]|1[012])\2([1-9][0-9]{3})$)"_s);
    if (typed.isEmpty())
        return u"Vui lòng chọn ngày sinh."_s;
    const QRegularExpressionMatch match = DATE.match(typed);
    if (!match.hasMatch())
        return u"Sai định dạng ngày tháng."_s;
    if (!checkDate(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt(), todayDay,
                   todayMonth, todayYear))
        return u"Ngày tháng bạn nhập không khả dụng."_s;
    return {};
}

bool isValidEmail(const QString& address) {
    // The domain needs two characters before its last dot and two letters at the end: bc.vn
    // passes, b.vn does not.
    static const QRegularExpression EMAIL(uR"(^[a-zA-Z][\w.-]+@\w[\w.-]+\.[\w.-]*[a-zA-Z][a-zA-Z]$)"_s);
    return EMAIL.match(address).hasMatch();
}

// In Vietnam one leading 0 gives way to the area code: +84 and 0123456789 make +84123456789.
// Abroad the number is appended as typed.
QString internationalNumber(bool inVietnam, const QString& areaCode, const QString& typed) {
    if (inVietnam)
        return areaCode + (typed.startsWith(u'0') ? typed.mid(1) : typed);
    return (areaCode.startsWith(u'+') ? areaCode : u'+' + areaCode) + typed;
}

} // namespace zelk

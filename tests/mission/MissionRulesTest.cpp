/*
 * Checks the rules behind missions, profile and loans as plain functions, without a journey:
 * inputs are paired with the exact value or message that must come back. Where typed text is
 * checked, an empty message means that it passes. Today's date and the player's name are handed in
 * as arguments, so no result hangs on the clock or on an account.
 */
#include "mission/DailyTasksView.h"
#include "mission/FixMissions.h"
#include "room/services/ApiReply.h"
#include "room/view/profile/ChangePassView.h"
#include "room/view/profile/UserDetailView.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(TierBars, FillUpToEachMarkerInProportion) {
    // Ten points fill half of what twenty do, 27.5 of 55. The last marker is a jump: 399 points
    // give 481.46 and 400 the whole 500, and points beyond it add nothing.
    const std::pair<int, double> day[]{{0, 0}, {10, 27.5}, {20, 55}, {35, 108}, {399, 481.46}, {400, 500}, {900, 500}};
    for (const auto& [points, fill] : day)
        EXPECT_NEAR(TierRow::DAY.fill(points), fill, 0.01) << points;
    // The week's bar has markers of its own but the same full length of 500, with the same jump at
    // its last point.
    const std::pair<int, double> week[]{{300, 42.5}, {600, 85}, {2799, 479.82}, {2800, 500}};
    for (const auto& [points, fill] : week)
        EXPECT_NEAR(TierRow::WEEK.fill(points), fill, 0.01) << points;
}

// The form is judged before the date: mixed separators or a year such as 0990 are errors of form,
// while 31/04 is well formed but no real day. 29 February passes in 1996, a leap year, and not in
// 1999.
TEST(Birthdays, TakeOneSeparatorAndRealDatesWithinACentury) {
    // Today is 15 June 2026.
    const std::pair<const char16_t*, const char16_t*> cases[]{
        {u"7/5/1990", u""},
        {u"07-05-1990", u""},
        {u"7.5.1990", u""},
        {u"7 5 1990", u""},
        {u"", u"Vui lòng chọn ngày sinh."},
        {u"07/05-1990", u"Sai định dạng ngày tháng."},
        {u"1990/05/07", u"Sai định dạng ngày tháng."},
        {u"7/5/0990", u"Sai định dạng ngày tháng."},
        {u"31/04/1990", u"Ngày tháng bạn nhập không khả dụng."},
        {u"29/02/1999", u"Ngày tháng bạn nhập không khả dụng."},
        {u"29/02/1996", u""},
        {u"16/06/2026", u"Ngày tháng bạn nhập không khả dụng."},
        {u"01/07/2026", u"Ngày tháng bạn nhập không khả dụng."},
        {u"15/06/2026", u""},
        {u"15/06/1926", u""},
        {u"15/06/1925", u"Ngày tháng bạn nhập không khả dụng."},
    };
    // Today goes in as day, month and year, and the limits are exact to the day. Being born today
    // is accepted and tomorrow is not; 15/06/1926, a hundred years back, passes and 15/06/1925
    // does not.
    for (const auto& [typed, message] : cases)
        EXPECT_EQ(checkBirthday(QString::fromUtf16(typed), 15, 6, 2026), QString::fromUtf16(message))
            << QString::fromUtf16(typed).toStdString();
}

TEST(FixedMissions, ProveAddressesAndNumbersInTheirOwnForm) {
    EXPECT_TRUE(isValidEmail(u"lan.anh_90@mail.example.vn"_s));
    // Each of these breaks one rule: a digit in front, no dot in the domain, two @ signs, a name
    // of one letter, a digit in the last part.
    for (const QString& bad : {u"9lan@mail.vn"_s, u"lan@mail"_s, u"lan@@mail.vn"_s, u"l@mail.vn"_s, u"lan@mail.v1"_s})
        EXPECT_FALSE(isValidEmail(bad)) << bad.toStdString();

    // With true, a leading zero is dropped before the prefix goes on, so the number comes out the
    // same whether it was typed with the zero or without.
    EXPECT_EQ(internationalNumber(true, u"+84"_s, u"0912345678"_s), u"+84912345678"_s);
    EXPECT_EQ(internationalNumber(true, u"+84"_s, u"912345678"_s), u"+84912345678"_s);
    // A prefix without a plus gets one, so 33 and +33 lead to the same number.
    EXPECT_EQ(internationalNumber(false, u"33"_s, u"612345678"_s), u"+33612345678"_s);
    EXPECT_EQ(internationalNumber(false, u"+33"_s, u"612345678"_s), u"+33612345678"_s);

    const QJsonObject data{
        {u"sdt"_s, QJsonValue::Null}, {u"fullname"_s, u""_s}, {u"facebook"_s, false}, {u"email"_s, u"lan@mail.vn"_s}};
    // Null and an empty text both count as not filled in.
    EXPECT_FALSE(FixMissionData::valueOf(data, FixMission::of(FixMission::Phone)));
    EXPECT_FALSE(FixMissionData::valueOf(data, FixMission::of(FixMission::FullName)));
    // Here false still counts as a value, and a fixed text is shown in its place; an address is
    // returned as it is.
    EXPECT_EQ(FixMissionData::valueOf(data, FixMission::of(FixMission::Facebook)), u"Đã liên kết tài khoản Facebook"_s);
    EXPECT_EQ(FixMissionData::valueOf(data, FixMission::of(FixMission::Email)), u"lan@mail.vn"_s);
}

// The first rule that fails gives the message: with both new fields empty, the missing password is
// reported and not the missing confirmation. Five characters are too few, and a password that
// equals the player's name or has 123456 in it is too simple.
TEST(NewPasswords, AreCheckedInOrder) {
    const QString name = u"Minh Anh"_s;
    const std::tuple<const char16_t*, const char16_t*, const char16_t*, const char16_t*> cases[]{
        {u"", u"abcdefg", u"abcdefg", u"Bạn phải điền mật khẩu"},
        {u"old", u"", u"", u"Bạn phải điền mật khẩu mới"},
        {u"old", u"abcdefg", u"", u"Bạn phải điền vào ô xác nhận mật khẩu"},
        {u"old", u"abcde", u"abcde", u"Mật khẩu mới phải có từ 6 kí tự trở lên"},
        {u"old", u"ab123456cd", u"ab123456cd", u"Mật khẩu quá đơn giản. Bạn vui lòng chọn mật khẩu khác."},
        {u"old", u"Minh Anh", u"Minh Anh", u"Mật khẩu quá đơn giản. Bạn vui lòng chọn mật khẩu khác."},
        {u"hoa sen 75", u"hoa sen 75", u"hoa sen 75", u"Mật khẩu mới phải khác với mật khẩu cũ."},
        {u"old", u"abcdefg", u"abcdefh",
         u"Xác nhận mật khẩu không chính xác, mật khẩu xác nhận phải trùng với mật khẩu mới."},
        {u"old", u"abcdefg", u"abcdefg", u""},
    };
    for (const auto& [current, wanted, confirmed, message] : cases)
        EXPECT_EQ(checkNewPassword(QString::fromUtf16(current), QString::fromUtf16(wanted),
                                   QString::fromUtf16(confirmed), name),
                  QString::fromUtf16(message));
}

TEST(Loans, AnswerWithTheBalanceOnlyForANonNegativeResult) {
    const auto text = [](const QJsonObject& reply) { return loanResultText({reply}); };
    // Wraps the result in a reply whose status is OK, so that a failure can come only from the
    // result itself.
    const auto ok = [](QJsonValue result) { return QJsonObject{{u"status"_s, u"OK"_s}, {u"result"_s, result}}; };
    EXPECT_EQ(text(ok(12'500'000)), u"Giao dịch thành công.\n Số Bảo của bạn là: 12.500.000 Bảo"_s);
    // Only -4 and -6 add a reason on a second line.
    EXPECT_EQ(text(ok(-4)), u"Giao dịch thất bại\nBạn đang nợ Bảo"_s);
    EXPECT_EQ(text(ok(-6)), u"Giao dịch thất bại\nBạn đang không nợ Bảo"_s);
    EXPECT_EQ(text(ok(-9)), u"Giao dịch thất bại"_s);
    // Neither a code that nobody listed nor a missing result is a success.
    EXPECT_EQ(text(ok(-8)), u"Giao dịch thất bại"_s);
    // Qt reads a missing number as 0, which would pass for a balance, so the absence itself has to
    // be noticed.
    EXPECT_EQ(text({{u"status"_s, u"OK"_s}}), u"Giao dịch thất bại"_s);
    // The status comes first: a result of 100 does not help when it is not OK.
    EXPECT_EQ(text({{u"status"_s, u"KO"_s}, {u"result"_s, 100}}), u"Giao dịch thất bại"_s);
}

} // namespace
} // namespace zelk

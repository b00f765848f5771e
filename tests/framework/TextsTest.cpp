/*
 * Pins down the short texts made from raw numbers, templates and JSON: coin amounts, durations,
 * addresses, place names and picture notices. Formatters run through one helper that takes a
 * function and a table of pairs; the template and notice tests compare results directly. Much of
 * the input is negative, out of range or malformed, and must still give a defined text.
 */
#include "framework/DataImageNotice.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

void expectTexts(QString (*format)(qint64), std::initializer_list<std::pair<qint64, const char*>> cases) {
    for (const auto& [number, text] : cases)
        EXPECT_EQ(format(number), QString::fromUtf8(text)) << number;
}

TEST(Texts, NumbersReadAsPlayersExpect) {
    expectTexts(QZUtils::insertCommas,
                {{0, "0"}, {999, "999"}, {-999, "-999"}, {-1500, "-1.500"}, {12'345'678'901, "12.345.678.901"}});
    // Three significant digits are kept from 10'000 up, and rounding may change the unit: 999'499
    // gives 999k, 999'500 gives 1m. The b is the largest unit, so 2'500 of it stays 2500b. Smaller
    // and negative amounts are written in full.
    expectTexts(QZUtils::coin2Txt, {{-20'000, "-20000"},
                                    {9999, "9999"},
                                    {10'000, "10k"},
                                    {10'500, "10.5k"},
                                    {100'000, "100k"},
                                    {100'500, "101k"},
                                    {999'499, "999k"},
                                    {999'500, "1m"},
                                    {1'005'000, "1m"},
                                    {1'050'000, "1.05m"},
                                    {9'999'999, "10m"},
                                    {999'999'999, "1b"},
                                    {2'500'000'000'000, "2500b"}});
    // The limits themselves still belong to the smaller unit: 1'000'000 is 1000K and one more is
    // 1M.
    expectTexts(QZUtils::shortenInt,
                {{1000, "1000"}, {1499, "1K"}, {1500, "2K"}, {1'000'000, "1000K"}, {1'000'001, "1M"}});
    expectTexts(QZUtils::getSecondStr, {{0, "0 giây"}, {60, "1 phút"}, {61, "1 phút 1 giây"}, {-61, "-1 giây"}});
    expectTexts(QZUtils::long2IP, {{3'232'235'778, "xxx.xxx.1.2"}, {-1, "xxx.xxx.255.255"}});
}

TEST(Texts, PlaceholdersAreFilledOnce) {
    // Filled-in text is not scanned again, so the {0} passed as an argument survives.
    EXPECT_EQ(QZMsg::join(u"{1}-{0}-{1}"_s, 0, u"{0}"_s), u"{0}-0-{0}"_s);
    EXPECT_EQ(QZMsg::join(u"{0}|{1}|{2}|{x}|{-1}"_s, QString(), std::nullopt), u"|{1?}|{2?}|{NaN?}|{-1?}"_s);
    EXPECT_EQ(QZMsg::join(u"{0} {1}"_s, 1e7, 1.5), u"10000000 1.5"_s);
}

TEST(Texts, AnEscapedNameIsNotMarkup) {
    const QString name = u"<font size='90'>A&amp;B"_s;
    const auto field = make<TextField>();
    field->setHtmlText(QZMsg::join(QZMsg::TRANSFERCOINCONFIRM, QZMsg::escape(name), 7));
    EXPECT_TRUE(field->text().endsWith(name + u" - ID: 7"_s));
}

TEST(Texts, AnyLocationCodeReadsSafely) {
    // The two digits before the last two count tables from zero: 2'010'902 holds 09 there and
    // reads Bàn 10.
    expectTexts(QZMsg::getLocationName, {{2'010'902, "Vip - Đài Truyền Hình - Bàn 10"},
                                         {2, "Zelk"},
                                         {105, "Offline"},
                                         {3'000'002, "Phòng họp - Bàn 1"},
                                         {990'001, "Dân Làng Thượng - Bàn 1"},
                                         {99'999'903, "Bàn 100"},
                                         {100, ""},
                                         {-102, ""}});
    expectTexts(QZMsg::getAppName, {{102, " - Zelk"}, {100, ""}, {5, ""}, {-1, ""}});
}

TEST(Texts, ImageNoticesSurviveBrokenEntries) {
    QJsonArray entries{7};
    for (const char* content :
         {"<img src='https://a.vn/1.png/' link='redirect:https://a.vn/km' x='12px' y='-3'>", "no picture",
          "<img alt='none'>", "<img src='https://a.vn/open", "<img src='https://a.vn/2.png/' link='short' x='left'>"})
        entries.append(QJsonObject{{u"content"_s, QString::fromUtf8(content)}});

    // The number, the entry without a tag, the one without src and the one with an unclosed src
    // are dropped. A bad link or coordinate costs its own field alone: short gives an empty link,
    // left gives 0.
    const std::vector<DataImageNotice> notices = QZUtils::parseDataNotice(entries);
    ASSERT_EQ(notices.size(), 2);
    const auto fields = [](const DataImageNotice& n) { return std::tuple(n.url, n.link, n.x, n.y); };
    EXPECT_EQ(fields(notices[0]), std::tuple(u"https://a.vn/1.png"_s, u"https://a.vn/km"_s, 12, -3));
    EXPECT_EQ(fields(notices[1]), std::tuple(u"https://a.vn/2.png"_s, QString(), 0, 0));
}

} // namespace
} // namespace zelk

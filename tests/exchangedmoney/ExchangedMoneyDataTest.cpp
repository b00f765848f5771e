/*
 * Pins down how the log of money changes is read from the server's JSON. Each entry is keyed by a
 * log id that also carries its time, and holds a note with placeholders and a list of amounts per
 * player. The parser turns these into rows that show only the amounts of the player asked for, as
 * text.
 */
#include "exchangedmoney/ExchangedMoneyData.h"

#include "platform/Literals.h"
#include "platform/http/Json.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace zelk {
namespace {

// The text has to be valid JSON, since the result is used without a check.
QJsonValue json(const char* text) {
    return *Json::parse(text);
}

TEST(ExchangedMoneyData, TheTimeIsReadFromTheLogIdInBase36) {
    // The two-letter prefix is skipped and the next six characters are read as digits, of either
    // case. What follows is ignored even where it would be valid digits, like "abc" here.
    EXPECT_EQ(ExchangedMoneyData::epochOf(u"zks44we8abc"_s), 1'700'000'000);
    EXPECT_EQ(ExchangedMoneyData::epochOf(u"zkS44WE8"_s), 1'700'000'000);
    // Reading stops at the first character that is no digit of base 36.
    EXPECT_EQ(ExchangedMoneyData::epochOf(u"zk1z-999"_s), 71);
    // An id that ends before its digits gives 0.
    EXPECT_EQ(ExchangedMoneyData::epochOf(u"z"_s), 0);
}

TEST(ExchangedMoneyData, PlaceholdersAreFilledInOnePass) {
    // The number after $ is read whole, so $10 is not $1 followed by a 0. A placeholder with no
    // value, or a $ with no number, stays as it is. Text that came from a value is not searched
    // again, so a value of "$1" survives.
    const struct {
        const char* note;
        const char* values;
        QString filled;
    } cases[] = {
        {"A $0 B $1", R"([5, "x"])", u"A 5 B x"_s},
        {"$1 and $10", R"(["a", "b"])", u"b and $10"_s},
        {"$0 gave $1", R"(["$1", 7])", u"$1 gave 7"_s},
        {"100$ for $2", R"(["a"])", u"100$ for $2"_s},
        {"$", "[]", u"$"_s},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ParseExchangedMoneyData::fillNote(QString::fromUtf8(each.note), json(each.values).toArray()),
                  each.filled)
            << each.note;
}

TEST(ExchangedMoneyData, EntriesNameThePlayersChangeAndReadMissingFieldsAsEmpty) {
    // An object may hold several ids, and each becomes a row: two objects give three rows. In "d"
    // each item is a player, the change and the total, and the item of player 1001 counts wherever
    // it stands. The amounts are larger than 32 bits can hold.
    const auto rows = ParseExchangedMoneyData::parse(json(R"({"data": [
        {"zks44we8a": {"r": 2, "m": "Ván $0", "n": ["Zelk"], "d": [[7, -5, 10], [1001, 3000000000, 3000000500]]}},
        {"zks44we8b": {"d": [[1001]]}, "zks44we9c": {"r": 0, "m": "Khác", "d": [[7, 1, 2]]}}
    ]})"),
                                                     u"1001"_s);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    const ExchangedMoneyData& game = (*rows)[0];
    EXPECT_EQ(game.app, 2);
    EXPECT_EQ(game.note, u"Ván Zelk"_s);
    EXPECT_EQ(game.trade, u"3000000000"_s);
    EXPECT_EQ(game.total, u"3000000500"_s);
    // The expected text is built in local time too, so the test does not depend on the machine's
    // time zone.
    EXPECT_EQ(game.time, QDateTime::fromSecsSinceEpoch(1'700'000'000).toLocalTime().toString(u"dd/MM/yyyy \n HH:mm"_s));
    EXPECT_EQ((*rows)[1].note, QString());
    // This player is listed but without amounts; in the next row the player is not listed at all.
    // Both read as empty.
    EXPECT_EQ((*rows)[1].trade, QString());
    EXPECT_EQ((*rows)[2].trade, QString());
    EXPECT_EQ((*rows)[2].logId, u"zks44we9c"_s);

    // A reply without "data" is a failure, while an empty list is a good reply with no rows.
    EXPECT_FALSE(ParseExchangedMoneyData::parse(json(R"({"status": "OK"})"), u"1001"_s));
    EXPECT_TRUE(ParseExchangedMoneyData::parse(json(R"({"data": []})"), u"1001"_s)->empty());
}

TEST(ExchangedMoneyData, SumsBeyondTheRangeOfAWholeNumberAreShownAsTheyCame) {
    // The first amount is the largest signed 64-bit number and keeps every digit. 1e300 and
    // -9.3e18 lie outside that range and stay in exponent form, while 2.5 lies within it and loses
    // its fraction.
    const auto rows =
        ParseExchangedMoneyData::parse(json(R"({"data": [{"zks44we8a": {"d": [[1001, 9223372036854775807, 1e300]]}},
                          {"zks44we8b": {"d": [[1001, -9.3e18, 2.5]]}}]})"),
                                       u"1001"_s);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].trade, u"9223372036854775807"_s);
    EXPECT_EQ((*rows)[0].total, u"1e+300"_s);
    EXPECT_EQ((*rows)[1].trade, u"-9.3e+18"_s);
    EXPECT_EQ((*rows)[1].total, u"2"_s);
}

} // namespace
} // namespace zelk

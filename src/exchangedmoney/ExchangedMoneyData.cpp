/*
 * Turns a history reply into rows, and builds the bodies of the requests for it. parse walks the
 * list "data", takes each entry's key as its log id, and derives the time from that id rather than
 * from a field of the record. The player's change and balance come from the party whose id equals
 * the player's.
 */
#include "exchangedmoney/ExchangedMoneyData.h"

#include "platform/Literals.h"
#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"

#include <QDateTime>
#include <QJsonArray>
#include <cmath>

namespace zelk {
namespace {

constexpr int TIME_START = 2;
constexpr int TIME_LENGTH = 6;

/// A sum in digits, however the number came; one beyond a whole number's range as it came.
QString decimal(const QJsonValue& value) {
    // At 2^63 and beyond a conversion to qint64 would overflow, so such a number skips it.
    if (value.isDouble() && std::abs(value.toDouble()) < 0x1p63)
        return QString::number(Json::toLong(value));
    return Json::toText(value);
}

} // namespace

// The six characters "00001z" give 1 * 36 + 35 = 71. Case does not matter, and an id too short to
// reach them gives 0. Six digits can pass 2^31, hence the 64-bit sum.
qint64 ExchangedMoneyData::epochOf(const QString& logId) {
    qint64 seconds = 0;
    for (const QChar character : logId.mid(TIME_START, TIME_LENGTH)) {
        const int digit = character.isDigit() ? character.digitValue()
                          : character.isLetter() && character.toLower() >= u'a' && character.toLower() <= u'z'
                              ? character.toLower().unicode() - u'a' + 10
                              : -1;
        if (digit < 0)
            break;
        seconds = seconds * 36 + digit;
    }
    return seconds;
}

QString ParseExchangedMoneyData::fillNote(const QString& note, const QJsonArray& values) {
    QString filled;
    for (qsizetype at = 0; at < note.size();) {
        qsizetype end = at + 1;
        if (note[at] == u'$')
            while (end < note.size() && note[end].isDigit())
                ++end;
        // A lone "$" or a plain character gives -1 and is copied. With values 5 and 7, "$1 of $0"
        // becomes "7 of 5", while "$2" stays as written.
        const qsizetype index = end - at > 1 ? note.mid(at + 1, end - at - 1).toLongLong() : -1;
        if (index >= 0 && index < values.size())
            filled += Json::toText(values[index]);
        else
            filled += note.mid(at, end - at);
        at = end;
    }
    return filled;
}

std::optional<std::vector<ExchangedMoneyData>> ParseExchangedMoneyData::parse(const QJsonValue& reply,
                                                                              const QString& uid) {
    // A missing list is a failure, but an empty one gives an empty vector.
    if (!reply[u"data"].isArray())
        return std::nullopt;
    std::vector<ExchangedMoneyData> rows;
    for (const QJsonValue element : reply[u"data"].toArray()) {
        const QJsonObject entries = element.toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const QJsonValue record = entry.value();
            ExchangedMoneyData row;
            row.logId = entry.key();
            row.app = Json::toInt(record[u"r"]);
            // epoch reads logId, which therefore has to be set before.
            row.time = QDateTime::fromSecsSinceEpoch(row.epoch()).toLocalTime().toString(u"dd/MM/yyyy \n HH:mm"_s);
            row.note = fillNote(Json::toText(record[u"m"]), record[u"n"].toArray());
            for (const QJsonValue triple : record[u"d"].toArray()) {
                const QJsonArray party = triple.toArray();
                // Both sides are compared as decimal text, since the id may come as a number; the
                // first match ends the search.
                if (!party.isEmpty() && decimal(party[0]) == uid) {
                    row.trade = party.size() > 1 ? decimal(party[1]) : QString();
                    row.total = party.size() > 2 ? decimal(party[2]) : QString();
                    break;
                }
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

qint64 ExchangedMoneyApiData::now() {
    // Rounds to the nearest second: 1499 ms gives 1, 1500 gives 2.
    return (scheduler().epochMillis() + 500) / 1000;
}

QByteArray ExchangedMoneyApiData::toDate(int app, int uid, qint64 toDate, bool prev, bool next) {
    // A QJsonObject would sort the keys, so the pairs go out as a list.
    return Json::writeInOrder(
        {{u"app"_s, app}, {u"uid"_s, uid}, {u"toDate"_s, toDate}, {u"prev"_s, prev}, {u"next"_s, next}});
}

QByteArray ExchangedMoneyApiData::fromDate(int app, int uid, qint64 fromDate, bool prev, bool next) {
    return Json::writeInOrder(
        {{u"app"_s, app}, {u"uid"_s, uid}, {u"fromDate"_s, fromDate}, {u"prev"_s, prev}, {u"next"_s, next}});
}

} // namespace zelk

#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace zelk {

/// One change of the player's coins, as the history shows it.
struct ExchangedMoneyData {
    /// The game that it belongs to: 0 none, 1 Vorn, 2 Zelk, 3 Gavrin.
    int app = 0;
    /// "dd/MM/yyyy \n HH:mm", in the device's time zone.
    QString time;
    QString note;
    /// The player's change and balance in decimal; empty when the entry does not name the player.
    QString trade;
    QString total;
    QString logId;

    /// When it happened, in seconds since 1970, as the log id tells.
    qint64 epoch() const { return epochOf(logId); }
    /// Characters 2 to 7 of a log id, read in base 36 up to the first that is no base-36 digit.
    static qint64 epochOf(const QString& logId);
};

/// Reads the entries of a reply of "logs".
class ParseExchangedMoneyData {
public:
    /// Fills "$0", "$1", ... in one pass, so that neither "$10" nor a filled-in value is read again.
    static QString fillNote(const QString& note, const QJsonArray& values);
    /// In the reply's order; none when the reply has no list "data". Missing or short fields read as empty.
    static std::optional<std::vector<ExchangedMoneyData>> parse(const QJsonValue& reply, const QString& uid);
};

/// The body of a request of "logs", as JSON text with its keys in the order app, uid, the date, prev, next.
class ExchangedMoneyApiData {
public:
    /// Up to `toDate`, newest first.
    static QByteArray toDate(int app, int uid, qint64 toDate, bool prev, bool next);
    /// From `fromDate` on, oldest first.
    static QByteArray fromDate(int app, int uid, qint64 fromDate, bool prev, bool next);
    /// The present time in whole seconds, as the requests give it.
    static qint64 now();
};

} // namespace zelk

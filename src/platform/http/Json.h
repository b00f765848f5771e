#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <initializer_list>
#include <optional>
#include <utility>

/// JSON as web back ends write it: numbers may come as texts and texts as numbers, and any key may be missing.
namespace zelk::Json {

/// Any JSON value, a bare number or text included; none when the text is not JSON. Whole numbers keep all 64 bits.
std::optional<QJsonValue> parse(const QByteArray& text);
/// Compact text.
QByteArray write(const QJsonValue& value);
/// Compact text of an object whose keys keep the order given, where `write` would sort them.
QByteArray writeInOrder(std::initializer_list<std::pair<QString, QJsonValue>> members);

/// A number, or a text that holds one, without its fraction; `fallback` for anything else or out of range.
qint64 toLong(const QJsonValue& value, qint64 fallback = 0);
int toInt(const QJsonValue& value, int fallback = 0);
double toDouble(const QJsonValue& value, double fallback = 0);
/// A text as it is, a number or a truth value written out; `fallback` for anything else.
QString toText(const QJsonValue& value, const QString& fallback = {});
/// False for a missing value, null, false, 0 and the empty text.
bool isTruthy(const QJsonValue& value);
/// Neither missing nor null.
bool isPresent(const QJsonValue& value);

} // namespace zelk::Json

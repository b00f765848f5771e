#include "platform/http/Json.h"

#include <QJsonDocument>
#include <cmath>
#include <utility>

namespace zelk::Json {

// Qt reads and writes only objects and arrays as documents, so a value travels inside an array of one.

std::optional<QJsonValue> parse(const QByteArray& text) {
    constexpr QByteArrayView BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const QByteArray bare = text.startsWith(BYTE_ORDER_MARK) ? text.sliced(BYTE_ORDER_MARK.size()) : text;
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + bare + ']').array();
    // Text such as `1,2` parses as two elements and is refused, as is empty text, which gives
    // none.
    return wrapped.size() == 1 ? std::optional(wrapped.first()) : std::nullopt;
}

QByteArray write(const QJsonValue& value) {
    // The brackets come off again: `[5]` becomes `5`.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QByteArray writeInOrder(std::initializer_list<std::pair<QString, QJsonValue>> members) {
    QByteArray text = "{";
    for (const auto& [key, value] : members) {
        if (text.size() > 1)
            text += ',';
        text += write(key) + ':' + write(value);
    }
    return text + '}';
}

qint64 toLong(const QJsonValue& value, qint64 fallback) {
    // By way of its digits, because a double would round a whole number above 2^53.
    bool isWhole = false;
    if (const qint64 whole = toText(value).toLongLong(&isWhole); isWhole)
        return whole;
    const double number = toDouble(value, NAN);
    // `12.7` arrives here and becomes 12. NaN, which stands for no number, fails the comparison as
    // well.
    return std::abs(number) < 0x1p63 ? qint64(number) : fallback;
}

int toInt(const QJsonValue& value, int fallback) {
    const qint64 number = toLong(value, fallback);
    return std::in_range<int>(number) ? int(number) : fallback;
}

double toDouble(const QJsonValue& value, double fallback) {
    if (!value.isString())
        return value.toDouble(fallback);
    bool isNumber = false;
    const double number = value.toString().toDouble(&isNumber);
    // Qt also reads `inf` and `nan` as numbers.
    return isNumber && std::isfinite(number) ? number : fallback;
}

QString toText(const QJsonValue& value, const QString& fallback) {
    return value.isDouble() || value.isBool() ? QString::fromLatin1(write(value)) : value.toString(fallback);
}

bool isTruthy(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double: return value.toDouble() != 0;
    // So the text `0` is truthy, unlike the number.
    case QJsonValue::String: return !value.toString().isEmpty();
    // Arrays and objects, even empty ones, are truthy.
    default: return isPresent(value);
    }
}

bool isPresent(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

} // namespace zelk::Json

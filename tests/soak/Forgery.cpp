/*
 * Makes an altered copy of a message or a JSON value by walking down one random branch and
 * changing what it finds there. For messages, forgeValue picks a forgeHeld overload by the type
 * held, and the overloads for objects and arrays call forgeValue again on one child. JSON goes
 * through a recursive function of its own. A forgery may still equal its original, as when a 3 is
 * drawn to replace a 3.
 */
#include "soak/Forgery.h"

#include "soak/Monkey.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zelk::soak {
namespace {

constexpr qint64 NUMBERS[] = {0, 1, 2, 3, 4, 7, 55, 56, 99, 127, -1, -2, -128, INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN};

const QString TEXTS[] = {
    {}, u"0"_s, u"-1"_s, u"9_9_999"_s, u"<font size='999'><a href='file:///'>"_s, u"$9 {7} %2"_s, QString(5000, u'x'),
};

// The cast wraps numbers too wide for T: as a 32-bit int, LLONG_MAX becomes -1 and LLONG_MIN
// becomes 0.
template <class T>
T oddValue(Random& random) {
    if constexpr (std::is_same_v<T, QString>)
        return anyOf(random, TEXTS);
    else if constexpr (std::is_same_v<T, double>)
        return random.chance(0.3) ? anyOf(random, std::array{1e300, -0.5, qQNaN()}) : double(anyOf(random, NUMBERS));
    else
        return static_cast<T>(anyOf(random, NUMBERS));
}

DataValue forgeValue(const DataValue& value, Random& random);

template <class T>
DataValue forgeHeld(const T& /*scalar*/, Random& random) {
    if constexpr (std::is_same_v<T, std::monostate>)
        return oddValue<int>(random);
    else
        return oddValue<T>(random);
}

template <class T>
DataValue forgeHeld(QList<T> list, Random& random) {
    // The range runs one past the end, and that extra index means grow. Of three items, index 3
    // appends up to 12 copies of the first, while index 1 cuts the list to one item or replaces
    // the second. An empty list can only grow, so front() is not called on it.
    const int index = random.between(0, static_cast<int>(list.size()));
    if (index == list.size())
        list.append(QList<T>(random.between(1, 12), list.isEmpty() ? oddValue<T>(random) : list.front()));
    else if (random.chance(0.4))
        list.resize(index);
    else
        list[index] = oddValue<T>(random);
    return list;
}

DataValue forgeHeld(DataObject object, Random& random) {
    if (object.isEmpty())
        return object;
    const auto [key, value] = anyOf(random, object.entries());
    if (random.chance(0.25))
        object.remove(key);
    else
        object.put(key, forgeValue(value, random));
    return object;
}

DataValue forgeHeld(const DataArray& array, Random& random) {
    const int victim = random.between(0, std::max(array.size() - 1, 0));
    const bool cuts = random.chance(0.25);
    DataArray forged;
    // A cut drops the victim and all after it: with five items and victim 2, items 0 and 1 remain.
    for (int index = 0; index < (cuts ? victim : array.size()); ++index)
        forged.add(index == victim ? forgeValue(array.value(index), random) : array.value(index));
    return forged;
}

DataValue forgeValue(const DataValue& value, Random& random) {
    const DataValue strangers[] = {true, Byte(3), 3, qint64(3), 3.0, u"3"_s, ByteList{3}, DataObject(), DataArray()};
    if (random.chance(0.15))
        return anyOf(random, strangers);
    return std::visit([&](const auto& held) { return forgeHeld(held, random); }, value.variant());
}

} // namespace

Message forge(const Message& message, Random& random) {
    // An extension's message keeps its envelope: a bad one would only end the session, which is tested elsewhere.
    Message forged = message;
    // Calls forgeHeld rather than forgeValue, which might swap the whole object for another type;
    // the require below counts on getting an object.
    if (const auto params = message.body.get<DataObject>(MessageKey::PARAMS))
        forged.body.put(MessageKey::PARAMS, forgeHeld(*params, random));
    else
        forged.body = forgeHeld(message.body, random).require<DataObject>();
    return forged;
}

QJsonValue forge(const QJsonValue& value, Random& random) {
    // toObject() gives an empty object for any other type, so one test covers both cases, and
    // empty objects fall through to be replaced whole.
    if (QJsonObject object = value.toObject(); !object.isEmpty() && random.chance(0.9)) {
        const QString key = anyOf(random, object.keys());
        // Inserting Undefined into a QJsonObject removes the key.
        object.insert(key, random.chance(0.25) ? QJsonValue(QJsonValue::Undefined) : forge(object.value(key), random));
        return object;
    }
    if (QJsonArray array = value.toArray(); !array.isEmpty() && random.chance(0.9)) {
        const int index = random.between(0, static_cast<int>(array.size()) - 1);
        if (random.chance(0.25))
            array.removeAt(index);
        else
            array[index] = forge(array.at(index), random);
        return array;
    }
    const QJsonValue strangers[] = {oddValue<qint64>(random),
                                    oddValue<qint64>(random),
                                    oddValue<QString>(random),
                                    1e300,
                                    true,
                                    QJsonValue(),
                                    QJsonArray(),
                                    QJsonObject()};
    return anyOf(random, strangers);
}

} // namespace zelk::soak

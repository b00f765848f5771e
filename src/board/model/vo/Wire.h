#pragma once

#include "board/rules/QZCard.h"
#include "platform/gameserver/DataObject.h"

/// What the table's records share in reading a message. Whatever is amiss throws `BadMessage`.
namespace zelk::wire {

/// The value of a key that may be absent, but not of another type.
template <class T>
T optional(const DataObject& o, const QString& key, T absent = {}) {
    return o.contains(key) ? o.require<T>(key) : absent;
}

/// The elements of an array that may be absent.
template <class T>
std::vector<T> elements(const DataObject& o, const QString& key) {
    std::vector<T> all;
    for (const DataValue& element : optional<DataArray>(o, key))
        all.push_back(element.require<T>(key));
    return all;
}

inline void check(bool holds, const QString& problem) {
    if (!holds)
        throw BadMessage(problem);
}

inline rules::Cards cards(const ByteList& values) {
    rules::Cards all;
    for (const int value : values) {
        check(rules::QZCard::isValid(value), u"no such card"_s);
        all.emplace_back(value);
    }
    return all;
}

} // namespace zelk::wire

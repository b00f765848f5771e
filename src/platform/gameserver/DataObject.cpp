/*
 * Holds the typed values that message bodies are built from. An object is a vector of entries
 * sorted by key, an array is a plain vector, and both store DataValue, which can in turn hold
 * either of them. Insertion keeps the order that the binary search relies on. A failed lookup
 * yields one shared null value, from which the header's get makes none and require makes a
 * BadMessage.
 */
#include "platform/gameserver/DataObject.h"

#include <algorithm>
#include <cmath>

namespace zelk {
namespace {

// Lookups return a reference, so a miss needs an object that outlives the call.
const DataValue NOTHING;

// Finds the first entry whose key is not less than `key`. That may be the end or a different key,
// so callers compare before using it: among "a" and "c", a search for "b" lands on "c", which is
// also where "b" must be inserted.
auto placeOf(auto& entries, const QString& key) {
    return std::ranges::lower_bound(entries, key, std::less(), &DataObject::Entry::first);
}

} // namespace

BadMessage::BadMessage(const QString& problem) : std::runtime_error(problem.toStdString()) {}

// The special members live here so that each user of the header does not compile the variant's again.
DataObject::DataObject() = default;
DataObject::DataObject(const DataObject&) = default;
DataObject::DataObject(DataObject&&) noexcept = default;
DataObject& DataObject::operator=(const DataObject&) = default;
DataObject& DataObject::operator=(DataObject&&) noexcept = default;
DataObject::~DataObject() = default;

DataObject::DataObject(std::initializer_list<Entry> entries) {
    // Entries go through put, so they may come in any order, and the last of several equal keys
    // wins.
    for (const auto& [key, value] : entries)
        put(key, value);
}

DataObject& DataObject::put(const QString& key, DataValue value) {
    const auto place = placeOf(entries_, key);
    if (place != entries_.end() && place->first == key)
        place->second = std::move(value);
    else
        entries_.emplace(place, key, std::move(value));
    return *this;
}

void DataObject::remove(const QString& key) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
}

const DataValue& DataObject::value(const QString& key) const {
    const auto place = placeOf(entries_, key);
    return place != entries_.end() && place->first == key ? place->second : NOTHING;
}

bool DataObject::contains(const QString& key) const {
    // Compares addresses, not contents, so a key stored with a null value still counts as
    // contained.
    return &value(key) != &NOTHING;
}

QStringList DataObject::keys() const {
    QStringList keys;
    for (const Entry& entry : entries_)
        keys.append(entry.first);
    return keys;
}

int DataObject::size() const {
    return int(entries_.size());
}

// Because entries are sorted, two objects filled in a different order still compare equal.
bool DataObject::operator==(const DataObject& other) const = default;

DataArray::DataArray() = default;
DataArray::DataArray(const DataArray&) = default;
DataArray::DataArray(DataArray&&) noexcept = default;
DataArray& DataArray::operator=(const DataArray&) = default;
DataArray& DataArray::operator=(DataArray&&) noexcept = default;
DataArray::~DataArray() = default;

DataArray::DataArray(std::initializer_list<DataValue> values) : values_(values) {}

DataArray& DataArray::add(DataValue value) {
    values_.push_back(std::move(value));
    return *this;
}

const DataValue& DataArray::value(int index) const {
    // The vector does not check its index, so both ends are tested here: with three values, -1 and
    // 3 both give the null value.
    return index >= 0 && index < size() ? values_[index] : NOTHING;
}

const DataValue* DataArray::begin() const {
    return values_.data();
}

const DataValue* DataArray::end() const {
    return values_.data() + values_.size();
}

int DataArray::size() const {
    return int(values_.size());
}

bool DataArray::operator==(const DataArray& other) const = default;

DataValue::DataValue() = default;
DataValue::DataValue(const DataValue&) = default;
DataValue::DataValue(DataValue&&) noexcept = default;
DataValue& DataValue::operator=(const DataValue&) = default;
DataValue& DataValue::operator=(DataValue&&) noexcept = default;
DataValue::~DataValue() = default;

DataValue::DataValue(Byte value) : value_(value) {}
DataValue::DataValue(int value) : value_(value) {}
DataValue::DataValue(qint64 value) : value_(value) {}
DataValue::DataValue(double value) : value_(value) {}
DataValue::DataValue(QString value) : value_(std::move(value)) {}
DataValue::DataValue(BoolList value) : value_(std::move(value)) {}
DataValue::DataValue(ByteList value) : value_(std::move(value)) {}
DataValue::DataValue(IntList value) : value_(std::move(value)) {}
DataValue::DataValue(LongList value) : value_(std::move(value)) {}
DataValue::DataValue(DoubleList value) : value_(std::move(value)) {}
DataValue::DataValue(QStringList value) : value_(std::move(value)) {}
DataValue::DataValue(DataObject value) : value_(std::move(value)) {}
DataValue::DataValue(DataArray value) : value_(std::move(value)) {}

std::optional<qint64> DataValue::wholeNumber() const {
    if (const auto number = get<Byte>())
        return *number;
    if (const auto number = get<int>())
        return *number;
    // From 2^63 on, a double no longer fits in a qint64 and the cast would be undefined; NaN and
    // the infinities fail the comparison too. The fraction is cut towards zero, so 2.9 gives 2 and
    // -2.9 gives -2.
    if (const auto number = get<double>(); number && std::abs(*number) < 0x1p63)
        return qint64(*number);
    return get<qint64>();
}

bool DataValue::operator==(const DataValue& other) const = default;

// An absent key and a stored null both arrive here as null, so both are reported as missing.
void DataValue::reject(const QString& place) const {
    throw BadMessage(
        (isNull() ? u"The value \"%1\" is missing"_s : u"The value \"%1\" has the wrong type"_s).arg(place));
}

} // namespace zelk

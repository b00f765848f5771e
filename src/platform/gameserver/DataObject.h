#pragma once

#include "platform/Literals.h"

#include <QStringList>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace zelk {

/// The wire's types are `bool`, `Byte`, `int`, `qint64`, `double`, `QString`, a list of any one of those, `DataObject`
/// and `DataArray`. A value is read with exactly the type it was written with.
using Byte = qint8;
using BoolList = QList<bool>;
using ByteList = QList<Byte>;
using IntList = QList<int>;
using LongList = QList<qint64>;
using DoubleList = QList<double>;

/// What a peer sent cannot be read. Whoever turns a message into a record catches it and drops the message whole.
class BadMessage : public std::runtime_error {
public:
    explicit BadMessage(const QString& problem);
};

class DataValue;

/// Typed values by key: `DataObject{{"z", Byte(2)}, {"w", password}}`, `o.get<int>("i")`, `o.require<Byte>("z")`.
class DataObject {
public:
    using Entry = std::pair<QString, DataValue>;

    DataObject();
    DataObject(std::initializer_list<Entry> entries);
    DataObject(const DataObject&);
    DataObject(DataObject&&) noexcept;
    DataObject& operator=(const DataObject&);
    DataObject& operator=(DataObject&&) noexcept;
    ~DataObject();

    DataObject& put(const QString& key, DataValue value);
    void remove(const QString& key);

    /// None when the key is absent or holds another type.
    template <class T>
    std::optional<T> get(const QString& key) const;
    /// Throws `BadMessage` when the key is absent or holds another type.
    template <class T>
    T require(const QString& key) const;
    /// Null when the key is absent.
    const DataValue& value(const QString& key) const;
    bool contains(const QString& key) const;

    QStringList keys() const;
    /// In the order of their keys.
    const std::vector<Entry>& entries() const { return entries_; }
    int size() const;
    bool isEmpty() const { return size() == 0; }
    bool operator==(const DataObject& other) const;

private:
    std::vector<Entry> entries_;
};

/// Typed values by index, each with a type of its own: `DataArray{7, u"Lan"_s, qint64(5000)}`.
class DataArray {
public:
    DataArray();
    DataArray(std::initializer_list<DataValue> values);
    DataArray(const DataArray&);
    DataArray(DataArray&&) noexcept;
    DataArray& operator=(const DataArray&);
    DataArray& operator=(DataArray&&) noexcept;
    ~DataArray();

    DataArray& add(DataValue value);

    /// None when the index is out of range or holds another type.
    template <class T>
    std::optional<T> get(int index) const;
    /// Throws `BadMessage` when the index is out of range or holds another type.
    template <class T>
    T require(int index) const;
    /// Null when the index is out of range.
    const DataValue& value(int index) const;

    const DataValue* begin() const;
    const DataValue* end() const;
    int size() const;
    bool isEmpty() const { return size() == 0; }
    bool operator==(const DataArray& other) const;

private:
    std::vector<DataValue> values_;
};

/// One value of any of the wire's types, or null.
class DataValue {
public:
    using Variant = std::variant<std::monostate, bool, Byte, int, qint64, double, QString, BoolList, ByteList, IntList,
                                 LongList, DoubleList, QStringList, DataObject, DataArray>;

    DataValue();
    DataValue(std::same_as<bool> auto value) : value_(value) {}
    DataValue(Byte value);
    DataValue(int value);
    DataValue(qint64 value);
    DataValue(double value);
    DataValue(QString value);
    DataValue(BoolList value);
    DataValue(ByteList value);
    DataValue(IntList value);
    DataValue(LongList value);
    DataValue(DoubleList value);
    DataValue(QStringList value);
    DataValue(DataObject value);
    DataValue(DataArray value);
    DataValue(const DataValue&);
    DataValue(DataValue&&) noexcept;
    DataValue& operator=(const DataValue&);
    DataValue& operator=(DataValue&&) noexcept;
    ~DataValue();

    bool isNull() const { return value_.index() == 0; }

    template <class T>
    std::optional<T> get() const {
        const T* held = std::get_if<T>(&value_);
        return held ? std::optional<T>(*held) : std::nullopt;
    }

    /// Throws `BadMessage`, which tells of `place`, when the value has another type.
    template <class T>
    T require(const QString& place = {}) const {
        const T* held = std::get_if<T>(&value_);
        if (!held)
            reject(place);
        return *held;
    }

    /// A number of any width as a whole one, for amounts that servers write now as one type and now as another.
    std::optional<qint64> wholeNumber() const;

    const Variant& variant() const { return value_; }
    bool operator==(const DataValue& other) const;

private:
    [[noreturn]] void reject(const QString& place) const;

    Variant value_;
};

template <class T>
std::optional<T> DataObject::get(const QString& key) const {
    return value(key).get<T>();
}

template <class T>
T DataObject::require(const QString& key) const {
    return value(key).require<T>(key);
}

template <class T>
std::optional<T> DataArray::get(int index) const {
    return value(index).get<T>();
}

template <class T>
T DataArray::require(int index) const {
    return value(index).require<T>(QString::number(index));
}

} // namespace zelk

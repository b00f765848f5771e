/*
 * Turns frames into CBOR bytes and back. Writer encodes a frame as an array led by its Kind and
 * visits nested values recursively, wrapping in a tag the types that CBOR would merge. On the way
 * back, decodeFrame checks the size and that the bytes hold exactly one value, readFrame picks
 * fields by kind, and the read functions check each type. A mismatch throws BadMessage, which
 * decodeFrame turns into none, so a caller gets a whole frame or nothing. Writer and the readers
 * must change together.
 */
#include "platform/gameserver/Frame.h"

#include "platform/gameserver/Link.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <utility>

namespace zelk {
namespace {

constexpr int MAX_KEYS = 1024;

// The position is the number on the wire, from 0 for Hello to 4 for Goodbye. A kind inserted in
// between would renumber those after it.
enum class Kind { Hello, Welcome, Message, Heartbeat, Goodbye };

/// The CBOR tags of the types that CBOR does not tell apart by itself.
enum class Tag : quint64 { Byte = 47'100, Long, BoolList, ByteList, IntList, LongList, DoubleList, TextList };

QCborValue tagged(Tag tag, const QCborValue& content) {
    return {QCborTag(tag), content};
}

template <class T>
QCborValue taggedList(Tag tag, const QList<T>& list) {
    // Only the list as a whole is tagged; the items stay bare, and an empty list still keeps its
    // type.
    QCborArray items;
    for (const T& item : list)
        items.append(item);
    return tagged(tag, items);
}

/// A visitor of values and of frames.
struct Writer {
    QCborValue operator()(std::monostate) const { return QCborValue::Null; }
    QCborValue operator()(bool value) const { return value; }
    QCborValue operator()(Byte value) const { return tagged(Tag::Byte, value); }
    QCborValue operator()(int value) const { return value; }
    // Without the tag, a qint64 of 5 would come back as an int, and one beyond the range of int
    // would be refused.
    QCborValue operator()(qint64 value) const { return tagged(Tag::Long, value); }
    QCborValue operator()(double value) const { return value; }
    QCborValue operator()(const QString& value) const { return value; }
    QCborValue operator()(const BoolList& list) const { return taggedList(Tag::BoolList, list); }
    QCborValue operator()(const ByteList& list) const { return taggedList(Tag::ByteList, list); }
    QCborValue operator()(const IntList& list) const { return taggedList(Tag::IntList, list); }
    QCborValue operator()(const LongList& list) const { return taggedList(Tag::LongList, list); }
    QCborValue operator()(const DoubleList& list) const { return taggedList(Tag::DoubleList, list); }
    QCborValue operator()(const QStringList& list) const { return taggedList(Tag::TextList, list); }

    QCborValue operator()(const DataObject& object) const {
        QCborMap map;
        for (const auto& [key, value] : object.entries())
            map.insert(key, std::visit(*this, value.variant()));
        return map;
    }

    QCborValue operator()(const DataArray& array) const {
        QCborArray items;
        for (const DataValue& value : array)
            items.append(std::visit(*this, value.variant()));
        return items;
    }

    // The order of the fields is the contract with readFrame, which picks them by index.
    QCborValue operator()(const Hello& hello) const {
        return QCborArray{int(Kind::Hello), Hello::VERSION, hello.token, hello.received};
    }
    QCborValue operator()(const Welcome& welcome) const {
        return QCborArray{int(Kind::Welcome), welcome.token, welcome.received};
    }
    QCborValue operator()(const Message& message) const {
        return QCborArray{int(Kind::Message), int(message.type), (*this)(message.body)};
    }
    QCborValue operator()(const Heartbeat& beat) const { return QCborArray{int(Kind::Heartbeat), beat.received}; }
    QCborValue operator()(const Goodbye& bye) const { return QCborArray{int(Kind::Goodbye), int(bye.reason)}; }
};

void expect(bool wellFormed) {
    if (!wellFormed)
        throw BadMessage(u"Malformed frame"_s);
}

// Each branch checks the CBOR type before converting, because Qt's conversions return a default on
// a mismatch instead of failing.
template <class T>
T read(const QCborValue& value) {
    // This comes before the integral branch because bool is an integral type too and would be read
    // there as a number.
    if constexpr (std::is_same_v<T, bool>) {
        expect(value.isBool());
        return value.toBool();
    } else if constexpr (std::is_integral_v<T>) {
        // A number that T cannot hold is refused rather than wrapped: 200 under the Byte tag
        // throws instead of becoming -56.
        expect(value.isInteger() && std::in_range<T>(value.toInteger()));
        return T(value.toInteger());
    } else if constexpr (std::is_same_v<T, double>) {
        expect(value.isDouble());
        return value.toDouble();
    } else if constexpr (std::is_same_v<T, QString>) {
        expect(value.isString());
        return value.toString();
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        expect(value.isByteArray());
        return value.toByteArray();
    } else {
        expect(value.isArray());
        T list;
        // Items are read by the same rules, so one wrong item refuses the whole list.
        for (const QCborValue item : value.toArray())
            list.append(read<typename T::value_type>(item));
        return list;
    }
}

DataValue readTagged(Tag tag, const QCborValue& content) {
    switch (tag) {
    case Tag::Byte: return read<Byte>(content);
    case Tag::Long: return read<qint64>(content);
    case Tag::BoolList: return read<BoolList>(content);
    case Tag::ByteList: return read<ByteList>(content);
    case Tag::IntList: return read<IntList>(content);
    case Tag::LongList: return read<LongList>(content);
    case Tag::DoubleList: return read<DoubleList>(content);
    case Tag::TextList: return read<QStringList>(content);
    }
    // The tag is cast from whatever number arrived, so it may match no case above.
    throw BadMessage(u"Unknown tag"_s);
}

DataValue readValue(const QCborValue& value, int depth);

DataObject readObject(const QCborValue& value, int depth) {
    // For a value of another type toMap gives an empty map, so it can run before the isMap check.
    const QCborMap map = value.toMap();
    // A message body starts at depth 1, and objects and arrays both add to the count: 16 levels
    // pass, a seventeenth throws.
    expect(value.isMap() && depth <= MAX_NESTING && map.size() <= MAX_KEYS);
    DataObject object;
    for (const auto [key, item] : map)
        object.put(read<QString>(key), readValue(item, depth + 1));
    return object;
}

DataArray readArray(const QCborArray& items, int depth) {
    expect(depth <= MAX_NESTING);
    DataArray array;
    for (const QCborValue item : items)
        array.add(readValue(item, depth + 1));
    return array;
}

DataValue readValue(const QCborValue& value, int depth) {
    switch (value.type()) {
    case QCborValue::Null: return {};
    case QCborValue::False:
    case QCborValue::True: return value.toBool();
    // A bare integer stands for an int only, so one outside that range throws; wider numbers come
    // under the Long tag.
    case QCborValue::Integer: return read<int>(value);
    case QCborValue::Double: return value.toDouble();
    case QCborValue::String: return value.toString();
    case QCborValue::Map: return readObject(value, depth);
    case QCborValue::Array: return readArray(value.toArray(), depth);
    case QCborValue::Tag: return readTagged(Tag(value.tag()), value.taggedValue());
    // Byte strings and undefined end up here, as do the types that Qt makes of standard tags, such
    // as dates.
    default: throw BadMessage(u"Unknown type"_s);
    }
}

DisconnectReason readReason(const QCborValue& value) {
    const int code = read<int>(value);
    // An integer outside the enum, such as 9, becomes Unknown instead of spoiling the frame, so
    // the goodbye still counts.
    return code >= 0 && code <= int(DisconnectReason::Ban) ? DisconnectReason(code) : DisconnectReason::Unknown;
}

Frame readFrame(const QCborArray& fields) {
    // An index past the end of the array yields undefined, which the read functions refuse, so
    // short frames need no length check. Surplus fields are ignored.
    switch (Kind(read<int>(fields[0]))) {
    case Kind::Hello:
        expect(read<int>(fields[1]) == Hello::VERSION);
        return Hello{read<QByteArray>(fields[2]), read<qint64>(fields[3])};
    case Kind::Welcome: return Welcome{read<QByteArray>(fields[1]), read<qint64>(fields[2])};
    case Kind::Message: return Message{MessageType(read<int>(fields[1])), readObject(fields[2], 1)};
    case Kind::Heartbeat: return Heartbeat{read<qint64>(fields[1])};
    case Kind::Goodbye: return Goodbye{readReason(fields[1])};
    }
    throw BadMessage(u"Unknown kind of frame"_s);
}

} // namespace

QByteArray encodeFrame(const Frame& frame) {
    return std::visit(Writer(), frame).toCbor();
}

std::optional<Frame> decodeFrame(const QByteArray& bytes) {
    // Checked before parsing, so oversized input costs no decoding.
    if (bytes.size() > Link::MAX_FRAME_BYTES)
        return std::nullopt;
    QCborStreamReader reader(bytes);
    const QCborValue value = QCborValue::fromCbor(reader);
    // fromCbor stops after one value, so the offset shows whether more bytes follow; a valid frame
    // with a trailing byte is refused.
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != bytes.size())
        return std::nullopt;
    try {
        // A value that is no array becomes an empty one here, and readFrame then fails on its
        // first field.
        return readFrame(value.toArray());
    } catch (const BadMessage&) {
        return std::nullopt;
    }
}

} // namespace zelk

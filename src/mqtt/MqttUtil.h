#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace zelk {

/// Puts fields into bytes. Numbers are big-endian; a string is a 16-bit count and that many bytes of UTF-8.
struct MqttWriter {
    MqttWriter& writeByte(int value) { return write(static_cast<quint8>(value)); }
    MqttWriter& writeShort(int value) { return write(static_cast<quint16>(value)); }
    MqttWriter& writeInt(qint32 value) { return write(value); }

    MqttWriter& writeString(const QString& text) {
        const QByteArray utf8 = text.toUtf8().left(0xFFFF);
        writeShort(static_cast<int>(utf8.size())).bytes += utf8;
        return *this;
    }

    QByteArray bytes;

private:
    template <class T>
    MqttWriter& write(T value) {
        bytes.resize(bytes.size() + qsizetype{sizeof value});
        qToBigEndian(value, bytes.end() - sizeof value);
        return *this;
    }
};

/// Takes such fields out again. What is not there reads as 0 or empty, and `isOk` is false from then on.
class MqttReader {
public:
    explicit MqttReader(QByteArray bytes) : rest_(std::move(bytes)) {}

    int readByte() { return read<qint8>(); }
    quint16 readShort() { return read<quint16>(); }
    qint32 readInt() { return read<qint32>(); }
    QString readString() { return QString::fromUtf8(readBytes()); }
    /// A 16-bit count and that many bytes.
    QByteArray readBytes() { return take(readShort()); }

    const QByteArray& rest() const { return rest_; }
    bool isOk() const { return ok_; }

private:
    QByteArray take(qsizetype count) {
        ok_ = ok_ && count <= rest_.size();
        if (!ok_)
            return {};
        const QByteArray taken = rest_.first(count);
        rest_.remove(0, count);
        return taken;
    }

    template <class T>
    T read() {
        const QByteArray field = take(sizeof(T));
        return ok_ ? qFromBigEndian<T>(field.constData()) : T();
    }

    QByteArray rest_;
    bool ok_ = true;
};

} // namespace zelk

#pragma once

#include <QByteArrayList>

namespace zelk::fuzz {

/// Divides an input into frames, or into the pieces in which a stream arrives.
inline const QByteArray SEPARATOR = "\xF0\xF1\xF2";

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

inline QByteArrayList piecesOf(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    QByteArrayList pieces;
    for (qsizetype start = 0, end = 0; end >= 0; start = end + SEPARATOR.size()) {
        end = bytes.indexOf(SEPARATOR, start);
        pieces << bytes.mid(start, end < 0 ? -1 : end - start);
    }
    return pieces;
}

} // namespace zelk::fuzz

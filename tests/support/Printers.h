/*
 * Gives GoogleTest readable text for Qt strings, bytes and geometry, through overloads it picks by
 * argument type.
 */
#pragma once

#include <QDebug>
#include <QRectF>
#include <QString>
#include <ostream>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Qt's debug form escapes unprintable bytes, which keeps binary data legible.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << QDebug::toString(point).toStdString();
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << QDebug::toString(rect).toStdString();
}

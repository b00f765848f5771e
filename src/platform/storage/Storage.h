#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace zelk {

/// What the app keeps between runs. Any text may be a name or a key. A write takes effect whole or not at all, and
/// tells which; what has been damaged reads as absent.
class Storage {
public:
    virtual ~Storage() = default;

    /// A named record of plain fields; empty when absent.
    virtual QJsonObject readRecord(const QString& name) const = 0;
    virtual bool writeRecord(const QString& name, const QJsonObject& fields) = 0;

    /// The encrypted store.
    virtual std::optional<QByteArray> readSecret(const QString& key) const = 0;
    virtual bool writeSecret(const QString& key, const QByteArray& value) = 0;
    virtual void removeSecret(const QString& key) = 0;
};

} // namespace zelk

/*
 * Keeps records and secrets in two public maps, so a test can fill them beforehand and inspect
 * them afterwards; a write replaces what the name held and reports success.
 */
#pragma once

#include "platform/storage/Storage.h"

#include <QMap>

namespace zelk {

/// Storage that a test can fill and look into.
class MemoryStorage : public Storage {
public:
    // An unknown name gives an empty object.
    QJsonObject readRecord(const QString& name) const override { return records.value(name); }

    bool writeRecord(const QString& name, const QJsonObject& fields) override {
        records[name] = fields;
        return true;
    }

    // A stored empty value still counts as present.
    std::optional<QByteArray> readSecret(const QString& key) const override {
        return secrets.contains(key) ? std::optional(secrets[key]) : std::nullopt;
    }

    bool writeSecret(const QString& key, const QByteArray& value) override {
        secrets[key] = value;
        return true;
    }

    void removeSecret(const QString& key) override { secrets.remove(key); }

    QMap<QString, QJsonObject> records;
    QMap<QString, QByteArray> secrets;
};

} // namespace zelk

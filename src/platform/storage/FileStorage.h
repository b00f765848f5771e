#pragma once

#include "platform/storage/Storage.h"

namespace zelk {

class Keychain;

/// Storage in a folder: one owner-only file for each record and each secret.
class FileStorage : public Storage {
public:
    /// The key of the encrypted store is made at the first start. It lives in `keychain`, or in a file of the folder
    /// when there is none or it does not answer.
    explicit FileStorage(QString folder, Keychain* keychain = nullptr);

    QJsonObject readRecord(const QString& name) const override;
    bool writeRecord(const QString& name, const QJsonObject& fields) override;

    std::optional<QByteArray> readSecret(const QString& key) const override;
    bool writeSecret(const QString& key, const QByteArray& value) override;
    void removeSecret(const QString& key) override;

private:
    QByteArray obtainKey(Keychain* keychain) const;
    QString pathOf(const QString& name, QStringView suffix) const;

    QString folder_;
    QByteArray key_;
};

} // namespace zelk

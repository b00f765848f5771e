#pragma once

#include "platform/storage/Storage.h"

namespace zelk {

class Keychain;

/// Storage in a folder: one owner-only file for each record and each secret.
class FileStorage : public Storage {
public:
    /// The key of the encrypted store is made at the first start. It lives in `keychain`, or in a file of the folder
    /// when there is none or it does not answer: that file is written with the first secret.
    explicit FileStorage(QString folder, Keychain* keychain = nullptr);

    QJsonObject readRecord(const QString& name) const override;
    bool writeRecord(const QString& name, const QJsonObject& fields) override;

    std::optional<QByteArray> readSecret(const QString& key) const override;
    bool writeSecret(const QString& key, const QByteArray& value) override;
    void removeSecret(const QString& key) override;

private:
    QByteArray obtainKey(Keychain* keychain);
    void keepKeyInFile();
    QString keyFile() const;
    QString pathOf(const QString& name, QStringView suffix) const;

    QString folder_;
    QByteArray key_;
    /// Whether the key waits for its file, which a start that seals nothing need not wait for the disk to write.
    bool isKeyForFile_ = false;
};

} // namespace zelk

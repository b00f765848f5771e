#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zelk {

/// A safe place for a few small secrets.
class Keychain {
public:
    virtual ~Keychain() = default;

    /// Empty when there is no such entry; none when the keychain does not answer.
    virtual std::optional<QByteArray> read(const QString& entry) = 0;
    virtual bool write(const QString& entry, const QByteArray& secret) = 0;
};

/// The desktop's secret service. It waits for each answer, so it is for start-up only.
class SystemKeychain : public Keychain {
public:
    explicit SystemKeychain(QString service) : service_(std::move(service)) {}

    std::optional<QByteArray> read(const QString& entry) override;
    bool write(const QString& entry, const QByteArray& secret) override;

private:
    QString service_;
};

} // namespace zelk

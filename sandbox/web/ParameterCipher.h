#pragma once

#include <QString>
#include <optional>

namespace zelk::sandbox {

/// The back end's side of the cipher that it shares with its clients, under a key made for this run.
class ParameterCipher {
public:
    ParameterCipher();

    const QByteArray& key() const { return key_; }
    /// Gives Base64.
    QString encrypt(const QByteArray& plain) const;
    /// Takes Base64, in which "_" may stand for "/" as it does in paths.
    std::optional<QByteArray> decrypt(QString token) const;

private:
    QByteArray key_;
};

} // namespace zelk::sandbox

#pragma once

#include <QByteArray>
#include <optional>

namespace zelk::Cipher {

constexpr int ECB_KEY_BYTES = 16;
constexpr int SEAL_KEY_BYTES = 32;

/// Fit for keys and tokens.
QByteArray randomBytes(int count);

/// AES-128-ECB with PKCS#7 padding, which the web back end uses for its parameters. None for a key of the wrong size.
std::optional<QByteArray> encryptEcb(const QByteArray& key, const QByteArray& plain);
/// Also none when the blocks are not whole or the padding is not valid.
std::optional<QByteArray> decryptEcb(const QByteArray& key, const QByteArray& encrypted);

/// AES-256-GCM under a fresh nonce. The result opens only with the same key and `label`, and only unchanged.
std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& label, const QByteArray& plain);
std::optional<QByteArray> unseal(const QByteArray& key, const QByteArray& label, const QByteArray& sealed);

} // namespace zelk::Cipher

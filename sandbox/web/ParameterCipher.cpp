#include "sandbox/web/ParameterCipher.h"

#include "platform/storage/Cipher.h"

namespace zelk::sandbox {

ParameterCipher::ParameterCipher() : key_(Cipher::randomBytes(Cipher::ECB_KEY_BYTES)) {}

QString ParameterCipher::encrypt(const QByteArray& plain) const {
    // The key is made of the right size, so value() cannot throw; it is a checked access all the same.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    return QString::fromLatin1(Cipher::encryptEcb(key_, plain).value().toBase64());
}

std::optional<QByteArray> ParameterCipher::decrypt(QString token) const {
    return Cipher::decryptEcb(key_, QByteArray::fromBase64(token.replace(u'_', u'/').toLatin1()));
}

} // namespace zelk::sandbox

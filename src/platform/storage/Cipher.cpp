#include "platform/storage/Cipher.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <openssl/evp.h>
#include <sys/random.h>

namespace zelk::Cipher {
namespace {

constexpr int NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* readable(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* writable(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// One pass of a cipher. After a step has failed, `run` gives nothing.
class Pass {
public:
    Pass(const EVP_CIPHER* cipher, Direction direction, const QByteArray& key, const QByteArray& nonce = {})
        : good_(context_ && key.size() == EVP_CIPHER_get_key_length(cipher) &&
                EVP_CipherInit_ex(context_.get(), cipher, nullptr, readable(key),
                                  nonce.isEmpty() ? nullptr : readable(nonce), int(direction))) {}

    void authenticate(const QByteArray& label) {
        int length = 0;
        good_ = good_ && EVP_CipherUpdate(context_.get(), nullptr, &length, readable(label), int(label.size()));
    }

    /// Sets or gets the authentication tag.
    bool control(int request, QByteArray& tag) {
        good_ = good_ && EVP_CIPHER_CTX_ctrl(context_.get(), request, int(tag.size()), tag.data()) > 0;
        return good_;
    }

    std::optional<QByteArray> run(const QByteArray& input) {
        QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        good_ = good_ &&
                EVP_CipherUpdate(context_.get(), writable(output), &body, readable(input), int(input.size())) &&
                EVP_CipherFinal_ex(context_.get(), writable(output) + body, &tail);
        return good_ ? std::optional(output.first(body + tail)) : std::nullopt;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    bool good_;
};

} // namespace

QByteArray randomBytes(int count) {
    // The system's generator, which OpenSSL's own is seeded from. OpenSSL would first read its settings and set up its
    // providers: a few milliseconds, which a first start, making the store's key, spent before its first frame.
    QByteArray bytes(count, '\0');
    for (qsizetype filled = 0; filled < count;) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR)
            qFatal("The system gives no random bytes.");
        filled += std::max<ssize_t>(got, 0);
    }
    return bytes;
}

std::optional<QByteArray> encryptEcb(const QByteArray& key, const QByteArray& plain) {
    return Pass(EVP_aes_128_ecb(), Direction::Encrypt, key).run(plain);
}

std::optional<QByteArray> decryptEcb(const QByteArray& key, const QByteArray& encrypted) {
    return Pass(EVP_aes_128_ecb(), Direction::Decrypt, key).run(encrypted);
}

std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& label, const QByteArray& plain) {
    const QByteArray nonce = randomBytes(NONCE_BYTES);
    Pass pass(EVP_aes_256_gcm(), Direction::Encrypt, key, nonce);
    pass.authenticate(label);
    const auto encrypted = pass.run(plain);
    QByteArray tag(TAG_BYTES, '\0');
    if (!encrypted || !pass.control(EVP_CTRL_GCM_GET_TAG, tag))
        return std::nullopt;
    return nonce + tag + *encrypted;
}

std::optional<QByteArray> unseal(const QByteArray& key, const QByteArray& label, const QByteArray& sealed) {
    if (sealed.size() < NONCE_BYTES + TAG_BYTES)
        return std::nullopt;
    Pass pass(EVP_aes_256_gcm(), Direction::Decrypt, key, sealed.first(NONCE_BYTES));
    QByteArray tag = sealed.sliced(NONCE_BYTES, TAG_BYTES);
    pass.control(EVP_CTRL_GCM_SET_TAG, tag);
    pass.authenticate(label);
    return pass.run(sealed.sliced(NONCE_BYTES + TAG_BYTES));
}

} // namespace zelk::Cipher

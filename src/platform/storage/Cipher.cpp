/*
 * Encrypts and decrypts byte arrays with OpenSSL functions that are looked up at run time, and
 * draws random bytes from the system. The public functions each build a Pass, which ties a context
 * to one key and direction and remembers any failure, so that its result need be checked only at
 * the end. For GCM the order of calls on a Pass matters: the label goes in before the data, and
 * the tag is set before decryption finishes but read after encryption has.
 */
#include "platform/storage/Cipher.h"

#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <memory>
#include <openssl/evp.h>
#include <sys/random.h>

namespace zelk::Cipher {
namespace {

constexpr int NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;

static_assert(OPENSSL_VERSION_MAJOR == 3, "The library's name and functions are those of OpenSSL 3.");

/// OpenSSL's library of ciphers, opened when one is first used rather than with the client: the dynamic loader bound
/// its three thousand symbols before the first frame, which needs no cipher, 1.5 ms of the start.
struct Crypto {
    // The types come from OpenSSL's headers through decltype, which uses no symbol and so needs no
    // linking.
    decltype(&EVP_CIPHER_CTX_new) newContext;
    decltype(&EVP_CIPHER_CTX_free) freeContext;
    decltype(&EVP_CIPHER_CTX_ctrl) control;
    decltype(&EVP_CIPHER_get_key_length) keyLength;
    decltype(&EVP_CipherInit_ex) init;
    decltype(&EVP_CipherUpdate) update;
    decltype(&EVP_CipherFinal_ex) finish;
    decltype(&EVP_aes_128_ecb) aes128Ecb;
    decltype(&EVP_aes_256_gcm) aes256Gcm;
};

const Crypto& crypto() {
    // Initialised once, on the first call, even when several threads arrive together. The library
    // is not closed again, so the pointers stay valid.
    static const Crypto opened = [] {
        void* const library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            qFatal("OpenSSL's library of ciphers cannot be opened: %s", dlerror());
        // The type to cast to is deduced from the member passed in, so it cannot differ from the
        // declaration in Crypto.
        const auto find = [library]<typename Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            if (!function)
                qFatal("OpenSSL's library of ciphers has no %s.", name);
        };
        Crypto found{};
        find(found.newContext, "EVP_CIPHER_CTX_new");
        find(found.freeContext, "EVP_CIPHER_CTX_free");
        find(found.control, "EVP_CIPHER_CTX_ctrl");
        find(found.keyLength, "EVP_CIPHER_get_key_length");
        find(found.init, "EVP_CipherInit_ex");
        find(found.update, "EVP_CipherUpdate");
        find(found.finish, "EVP_CipherFinal_ex");
        find(found.aes128Ecb, "EVP_aes_128_ecb");
        find(found.aes256Gcm, "EVP_aes_256_gcm");
        return found;
    }();
    return opened;
}

// The values are those that EVP_CipherInit_ex expects for its last argument.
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
    // OpenSSL is given only a pointer to the key and reads as many bytes as the cipher needs, so
    // the size must be checked first. No nonce is passed for ECB, which uses none.
    Pass(const EVP_CIPHER* cipher, Direction direction, const QByteArray& key, const QByteArray& nonce = {})
        : good_(context_ && key.size() == crypto().keyLength(cipher) &&
                crypto().init(context_.get(), cipher, nullptr, readable(key),
                              nonce.isEmpty() ? nullptr : readable(nonce), int(direction))) {}

    // Without an output buffer, update takes the label as data that is authenticated but not
    // encrypted. This has to happen before run.
    void authenticate(const QByteArray& label) {
        int length = 0;
        good_ = good_ && crypto().update(context_.get(), nullptr, &length, readable(label), int(label.size()));
    }

    /// Sets or gets the authentication tag.
    bool control(int request, QByteArray& tag) {
        good_ = good_ && crypto().control(context_.get(), request, int(tag.size()), tag.data()) > 0;
        return good_;
    }

    // The spare block leaves room for padding: 16 bytes under ECB become a body of 16 and a tail
    // of 16. When decrypting, finish is what checks the padding or the tag, so the body already
    // written is withheld if it fails.
    std::optional<QByteArray> run(const QByteArray& input) {
        QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        good_ = good_ && crypto().update(context_.get(), writable(output), &body, readable(input), int(input.size())) &&
                crypto().finish(context_.get(), writable(output) + body, &tail);
        return good_ ? std::optional(output.first(body + tail)) : std::nullopt;
    }

private:
    // Declared before good_, whose initialiser already uses the context.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{crypto().newContext(),
                                                                             crypto().freeContext};
    bool good_;
};

} // namespace

QByteArray randomBytes(int count) {
    // The system's generator, which OpenSSL's own is seeded from. OpenSSL would first read its settings and set up its
    // providers: a few milliseconds, which a first start, making the store's key, spent before its first frame.
    QByteArray bytes(count, '\0');
    // One call may deliver fewer bytes than asked for, so the loop fills the rest. An interrupted
    // call returns -1, which counts as 0 bytes, and is repeated.
    for (qsizetype filled = 0; filled < count;) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR)
            qFatal("The system gives no random bytes.");
        filled += std::max<ssize_t>(got, 0);
    }
    return bytes;
}

std::optional<QByteArray> encryptEcb(const QByteArray& key, const QByteArray& plain) {
    return Pass(crypto().aes128Ecb(), Direction::Encrypt, key).run(plain);
}

std::optional<QByteArray> decryptEcb(const QByteArray& key, const QByteArray& encrypted) {
    return Pass(crypto().aes128Ecb(), Direction::Decrypt, key).run(encrypted);
}

std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& label, const QByteArray& plain) {
    const QByteArray nonce = randomBytes(NONCE_BYTES);
    Pass pass(crypto().aes256Gcm(), Direction::Encrypt, key, nonce);
    pass.authenticate(label);
    const auto encrypted = pass.run(plain);
    // The tag exists only once run has finished, so it is fetched afterwards.
    QByteArray tag(TAG_BYTES, '\0');
    if (!encrypted || !pass.control(EVP_CTRL_GCM_GET_TAG, tag))
        return std::nullopt;
    // The nonce and the tag stand in front at fixed lengths, where unseal finds them. GCM adds no
    // padding, so 5 bytes of plain text make 12 + 16 + 5 = 33.
    return nonce + tag + *encrypted;
}

std::optional<QByteArray> unseal(const QByteArray& key, const QByteArray& label, const QByteArray& sealed) {
    // Too short to hold a nonce and a tag, as is the empty result of a file that could not be
    // read. Without this check the slices below would go out of range.
    if (sealed.size() < NONCE_BYTES + TAG_BYTES)
        return std::nullopt;
    Pass pass(crypto().aes256Gcm(), Direction::Decrypt, key, sealed.first(NONCE_BYTES));
    QByteArray tag = sealed.sliced(NONCE_BYTES, TAG_BYTES);
    // The result may be ignored: a failure stays in the pass, and run then gives nothing.
    pass.control(EVP_CTRL_GCM_SET_TAG, tag);
    pass.authenticate(label);
    return pass.run(sealed.sliced(NONCE_BYTES + TAG_BYTES));
}

} // namespace zelk::Cipher

/*
 * Creates accounts, finds them by uid, name or session id, and books their coins. The name and
 * session indexes hold pointers into the deque of accounts. Changes of coins go through moveCoins,
 * which writes the ledger and then dispatches the same signal as addExperience.
 */
#include "sandbox/state/Accounts.h"

#include "platform/events/Scheduler.h"
#include "platform/storage/Cipher.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace zelk::sandbox {
namespace {

QByteArray hashOf(const QString& password, const QByteArray& salt) {
    // Few rounds: the hashes never leave memory, and every test signs in.
    constexpr int ROUNDS = 2000;
    const QByteArray plain = password.toUtf8();
    QByteArray hash(32, '\0');
    if (PKCS5_PBKDF2_HMAC(plain.constData(), int(plain.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), ROUNDS,
                          EVP_sha256(), int(hash.size()), reinterpret_cast<unsigned char*>(hash.data())) != 1)
        qFatal("A password cannot be hashed.");
    return hash;
}

Account* lookUp(const std::map<QString, Account*>& index, const QString& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

} // namespace

Account::Account(int uid, const NewAccount& first)
    : uid(uid),
      name(first.name),
      isBot(first.isBot),
      gender(first.gender),
      isModerator(first.isModerator),
      vipScore(first.vipScore),
      coins_(first.coins),
      experience_(first.experience) {
    if (!first.password.isEmpty())
        setPassword(first.password);
}

bool Account::hasPassword(const QString& password) const {
    // An empty hash means that no password was set; such an account refuses every password, even
    // the empty one.
    return !passwordHash_.isEmpty() && hashOf(password, salt_) == passwordHash_;
}

void Account::setPassword(const QString& password) {
    // A fresh salt each time gives equal passwords different hashes.
    salt_ = Cipher::randomBytes(16);
    passwordHash_ = hashOf(password, salt_);
}

Account& Accounts::add(const NewAccount& first) {
    if (findByName(first.name))
        throw std::invalid_argument("the name is taken: " + first.name.toStdString());
    // Uids run without gaps, the third account getting 1001 + 2 = 1003, and find() relies on this
    // to turn a uid into an index. Appending to a deque leaves the pointers in the indexes valid.
    Account& account = accounts_.emplace_back(FIRST_UID + int(accounts_.size()), first);
    // The key is lower case, so "Anna" and "ANNA" clash, while the account keeps its own spelling.
    byName_[account.name.toLower()] = &account;
    return account;
}

Account* Accounts::find(int uid) {
    return uid >= FIRST_UID && uid - FIRST_UID < std::ssize(accounts_) ? &accounts_[uid - FIRST_UID] : nullptr;
}

Account* Accounts::findByName(const QString& name) {
    return lookUp(byName_, name.toLower());
}

QString Accounts::openSession(Account& account) {
    QString sessionId = QString::fromLatin1(Cipher::randomBytes(16).toHex());
    bySession_[sessionId] = &account;
    return sessionId;
}

Account* Accounts::findBySession(const QString& sessionId) {
    return lookUp(bySession_, sessionId);
}

void Accounts::moveCoins(Account& account, Coins amount, CoinReason reason, const QString& note) {
    account.coins_ += amount;
    // The line holds the balance after the movement: taking 200 from 500 records -200 and 300.
    ledger_.push_back({account.uid, reason, amount, account.coins_, scheduler().epochMillis(), note});
    changed.dispatch(account);
}

void Accounts::setCoins(Account& account, Coins coins) {
    // Booked as a difference, so that the ledger still adds up; setting the present balance writes
    // a line of 0.
    moveCoins(account, coins - account.coins_, CoinReason::Adjustment);
}

void Accounts::addExperience(Account& account, int experience) {
    account.experience_ += experience;
    changed.dispatch(account);
}

} // namespace zelk::sandbox

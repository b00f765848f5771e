#include "platform/storage/FileStorage.h"

#include "platform/Literals.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/Keychain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace zelk {
namespace {

constexpr QStringView RECORD = u".json";
constexpr QStringView SECRET = u".sealed";
constexpr QFile::Permissions OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QFile::WriteOnly) && file.setPermissions(OWNER_ONLY) && file.write(bytes) == bytes.size() &&
           file.commit();
}

} // namespace

FileStorage::FileStorage(QString folder, Keychain* keychain) : folder_(std::move(folder)) {
    if (!QDir(folder_).exists() && QDir().mkpath(folder_))
        QFile::setPermissions(folder_, OWNER_ONLY | QFile::ExeOwner);
    key_ = obtainKey(keychain);
}

QJsonObject FileStorage::readRecord(const QString& name) const {
    return QJsonDocument::fromJson(readFile(pathOf(name, RECORD))).object();
}

bool FileStorage::writeRecord(const QString& name, const QJsonObject& fields) {
    return writeFile(pathOf(name, RECORD), QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

std::optional<QByteArray> FileStorage::readSecret(const QString& key) const {
    return Cipher::unseal(key_, key.toUtf8(), readFile(pathOf(key, SECRET)));
}

bool FileStorage::writeSecret(const QString& key, const QByteArray& value) {
    keepKeyInFile();
    // Sealed under its own key's name, so that one secret's file cannot pass for another's.
    const auto sealed = Cipher::seal(key_, key.toUtf8(), value);
    return sealed && writeFile(pathOf(key, SECRET), *sealed);
}

void FileStorage::removeSecret(const QString& key) {
    QFile::remove(pathOf(key, SECRET));
}

QByteArray FileStorage::obtainKey(Keychain* keychain) {
    // An install that has fallen back to the file stays with it: its secrets are sealed under that key.
    if (QByteArray key = readFile(keyFile()); key.size() == Cipher::SEAL_KEY_BYTES)
        return key;

    const QString entry = QDir(folder_).absolutePath();
    const auto kept = keychain ? keychain->read(entry) : std::nullopt;
    if (kept && kept->size() == Cipher::SEAL_KEY_BYTES)
        return *kept;

    QByteArray key = Cipher::randomBytes(Cipher::SEAL_KEY_BYTES);
    isKeyForFile_ = !(kept && keychain->write(entry, key));
    return key;
}

void FileStorage::keepKeyInFile() {
    if (!std::exchange(isKeyForFile_, false))
        return;
    // Another run of the client on this folder may have kept its own meanwhile, which its secrets are sealed under.
    if (QByteArray kept = readFile(keyFile()); kept.size() == Cipher::SEAL_KEY_BYTES)
        key_ = kept;
    else if (!writeFile(keyFile(), key_))
        qWarning("The key of the encrypted store cannot be kept: settings will last for this run only.");
}

QString FileStorage::keyFile() const {
    return folder_ + u"/store.key"_s;
}

QString FileStorage::pathOf(const QString& name, QStringView suffix) const {
    // Names hold text that servers choose. A digest of one cannot leave the folder, however it is spelt.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return folder_ + u'/' + QString::fromLatin1(digest.toHex()) + suffix.toString();
}

} // namespace zelk

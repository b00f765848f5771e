/*
 * Checks that records and secrets written to a folder come back in a later run, and that damage or
 * a missing key reads as absence. Most tests open a new `FileStorage` on the same folder to stand
 * for the next run, so values can come only from disk. Secrets are sealed with a key that lives
 * either in a keychain or in a file beside them. The cipher is then checked on its own.
 */
#include "platform/Literals.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/Keychain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelk {
namespace {

struct FakeKeychain : Keychain {
    std::optional<QByteArray> read(const QString&) override { return kept; }
    bool write(const QString&, const QByteArray& secret) override {
        kept = secret;
        return true;
    }

    // One slot for every name. It starts present but empty, as a working keychain with no key in
    // it yet.
    std::optional<QByteArray> kept = QByteArray();
};

struct StorageFolder : testing::Test {
    QFileInfoList files(const QString& pattern) const { return QDir(folder).entryInfoList({pattern}, QDir::Files); }

    static QByteArray contentOf(const QFileInfo& info) {
        QFile file(info.filePath());
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void overwrite(const QFileInfo& info, const QByteArray& bytes) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir home;
    // One level below `home`, so a file that escapes the folder still lands where the test can see
    // it.
    QString folder = home.filePath(u"storage"_s);
};

TEST_F(StorageFolder, KeepsValuesAcrossRunsInOwnerOnlyFilesWhateverTheirNames) {
    const QJsonObject fields{{"coins", qint64(9'007'199'254'740'993)}};
    // Names that would climb out, start at the root, be empty or exceed the length common file
    // systems allow, if used as file names unchanged.
    const QStringList names{"../outside", home.filePath("absolute"), "", QString(500, u'ơ')};
    for (const QString& name : names) {
        EXPECT_TRUE(FileStorage(folder).writeRecord(name, fields));
        EXPECT_TRUE(FileStorage(folder).writeSecret(name, "hunter2"));
    }

    FileStorage storage(folder);
    for (const QString& name : names) {
        EXPECT_EQ(storage.readRecord(name), fields);
        EXPECT_EQ(storage.readSecret(name), "hunter2");
    }
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"storage"});
    for (const QFileInfo& file : files("*")) {
        EXPECT_FALSE(contentOf(file).contains("hunter2"));
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    }

    storage.writeSecret("pass", "");
    // An empty secret is a value of its own, distinct from a removed one.
    EXPECT_EQ(storage.readSecret("pass"), "");
    storage.removeSecret("pass");
    EXPECT_EQ(storage.readSecret("pass"), std::nullopt);
}

TEST_F(StorageFolder, ADamagedFileReadsAsAbsent) {
    FileStorage storage(folder);
    storage.writeSecret("pass", "hunter2");
    const QFileInfo secret = files("*.sealed").at(0);
    const QByteArray whole = contentOf(secret);
    // For each position the file is once cut off there and once given a flipped bit there, so no
    // byte may go unchecked. Position 0 also covers the empty file.
    for (int at = 0; at < whole.size(); ++at) {
        QByteArray flipped = whole;
        flipped[at] = char(flipped[at] ^ 1);
        for (const QByteArray& damaged : {whole.first(at), flipped}) {
            overwrite(secret, damaged);
            EXPECT_EQ(storage.readSecret("pass"), std::nullopt) << at;
        }
    }

    storage.removeSecret("pass");
    storage.writeSecret("username", "lan");
    // The bytes are intact and sealed under the same key, but for "pass". A sealed file must
    // therefore be tied to its own name.
    overwrite(files("*.sealed").at(0), whole);
    EXPECT_EQ(storage.readSecret("username"), std::nullopt) << "another secret's file";

    storage.writeRecord("chat", {{"id", "7"}});
    overwrite(files("*.json").at(0), "{\"id\":");
    EXPECT_TRUE(storage.readRecord("chat").isEmpty());
}

TEST_F(StorageFolder, TheKeyLivesInTheKeychainWhenThereIsOne) {
    FakeKeychain keychain;
    FileStorage(folder, &keychain).writeSecret("pass", "hunter2");
    EXPECT_TRUE(files("*.key").isEmpty());
    EXPECT_EQ(FileStorage(folder, &keychain).readSecret("pass"), "hunter2");
    // The folder alone is not enough: without the keychain the sealed file cannot be opened.
    EXPECT_EQ(FileStorage(folder).readSecret("pass"), std::nullopt);
}

TEST_F(StorageFolder, TheKeyFallsBackToAFileWithTheFirstSecretAndStaysThere) {
    SystemKeychain absent(u"test.zelk"_s);
    FileStorage storage(folder, &absent);
    EXPECT_EQ(storage.readSecret("pass"), std::nullopt);
    EXPECT_TRUE(files("*.key").isEmpty()) << "nothing is sealed under it yet";
    storage.writeSecret("pass", "hunter2");
    FakeKeychain installedLater;
    // A keychain that appears later must not displace the key file, or what was sealed under it
    // would be lost.
    EXPECT_EQ(FileStorage(folder, &installedLater).readSecret("pass"), "hunter2");
}

TEST(Cipher, EcbMatchesTheStandardsExampleAndChecksItsPadding) {
    // FIPS 197, appendix C.1.
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray encrypted = Cipher::encryptEcb(key, plain).value();
    EXPECT_EQ(encrypted.first(16).toHex(), "69c4e0d86a7b0430d8cdb78070b4c55a");
    // The plain text fills its 16-byte block, so the padding is a whole block of sixteen 16s. ECB
    // encrypts equal blocks equally, which lets that block be compared with one encrypted
    // separately.
    EXPECT_EQ(encrypted.sliced(16), Cipher::encryptEcb(key, QByteArray(16, 16))->first(16));
    EXPECT_EQ(Cipher::decryptEcb(key, encrypted), plain);

    // Whole blocks without the padding, a length that is no multiple of 16, and nothing at all.
    for (const QByteArray& broken : {encrypted.first(16), encrypted.first(31), QByteArray()})
        EXPECT_EQ(Cipher::decryptEcb(key, broken), std::nullopt);
    EXPECT_EQ(Cipher::encryptEcb("short", plain), std::nullopt);
}

} // namespace
} // namespace zelk

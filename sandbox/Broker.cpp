#include "sandbox/Broker.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <csignal>
#include <sys/prctl.h>

namespace zelk::sandbox {
namespace {

QString findProgram(const QString& name) {
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {u"/usr/sbin"_s, u"/usr/local/sbin"_s});
    if (path.isEmpty())
        throw std::runtime_error(name.toStdString() + " is not installed");
    return path;
}

int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

// It travels in a text whose fields are parted by colons, so it is written in hexadecimal.
QString freshPassword() {
    QRandomGenerator* source = QRandomGenerator::system();
    return QString::number(source->generate64(), 16) + QString::number(source->generate64(), 16);
}

Broker::Broker() : password(freshPassword()) {
    // Hashing the file in place keeps the password off a command line.
    const QString passwordFile = writeFile(u"passwords"_s, u"%1:%2\n"_s.arg(userName, password));
    if (QProcess::execute(findProgram(u"mosquitto_passwd"_s), {u"-U"_s, passwordFile}) != 0)
        throw std::runtime_error("cannot write the broker's password file");

    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); }); // Even if we are killed.
    process_.setReadChannel(QProcess::StandardError);
    // Someone else may take the port before the broker does.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (start(passwordFile))
            return;
    throw std::runtime_error("cannot start the broker");
}

Broker::~Broker() {
    process_.kill();
    process_.waitForFinished();
}

QString Broker::writeFile(const QString& name, const QString& content) const {
    QFile file(folder_.filePath(name));
    if (!folder_.isValid() || !file.open(QFile::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(content.toUtf8()) < 0)
        throw std::runtime_error("cannot write the broker's files");
    return file.fileName();
}

bool Broker::start(const QString& passwordFile) {
    port = freePort();
    const QStringList settings{
        u"listener %1 %2"_s.arg(port).arg(host),
        u"allow_anonymous false"_s,
        u"password_file "_s + passwordFile,
        u"set_tcp_nodelay true"_s,
        u"user root"_s, // Started by root, it would change to a user who cannot read our files. Otherwise no effect.
    };
    process_.start(findProgram(u"mosquitto"_s),
                   {u"-c"_s, writeFile(u"mosquitto.conf"_s, settings.join(u'\n') + u'\n')});

    for (QByteArray log; process_.waitForReadyRead();) {
        log += process_.readAll();
        if (log.contains(" running")) {
            process_.closeReadChannel(QProcess::StandardError);
            return true;
        }
    }
    process_.kill();
    process_.waitForFinished();
    return false;
}

} // namespace zelk::sandbox

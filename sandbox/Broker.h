#pragma once

#include "mqtt/MQTTClient.h"

#include <QProcess>
#include <QTemporaryDir>

namespace zelk::sandbox {

/// A password for a broker of one run.
QString freshPassword();

/// A Mosquitto of our own on a free port of 127.0.0.1, with one user and a fresh password. It ends with this object.
class Broker {
public:
    /// Returns once the broker listens. Throws `std::runtime_error` when it cannot be started.
    Broker();
    ~Broker();

    MqttOptions optionsFor(int clientId) const { return {clientId, host, port, userName, password}; }

    const QString host = u"127.0.0.1"_s;
    const QString userName = u"zelk"_s;
    const QString password;
    int port = 0;

private:
    QString writeFile(const QString& name, const QString& content) const;
    bool start(const QString& passwordFile);

    QTemporaryDir folder_;
    QProcess process_;
};

} // namespace zelk::sandbox

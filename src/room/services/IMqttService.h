#pragma once

#include <QString>

namespace zelk {

/// The link to the message broker, which carries presence, friend requests and private chat.
class IMqttService {
public:
    virtual ~IMqttService() = default;

    /// Does nothing while it already serves this client id.
    virtual void connect(int clientId, const QString& host, int port, const QString& userName,
                         const QString& password) = 0;
    virtual void disconnect() = 0;
};

} // namespace zelk

#pragma once

#include "platform/gameserver/Messages.h"

namespace zelk::sandbox {

struct Options;

/// The parameters of those messages that carry the extension command.
std::vector<DataObject> paramsOf(const std::vector<Message>& messages, const QString& command);

/// Lets a test watch and lose the messages between the game server and its clients. Bots and scripted users pass it by.
class Wiretap {
public:
    explicit Wiretap(const Options& options) : options_(options) {}

    /// Each loses one message: the next of its kind.
    void dropNext(MessageType type);
    void dropNextRequest(const QString& command);
    void dropNextResponse(const QString& command);

    /// What clients have sent, dropped or not, oldest first: the bodies, or the parameters of an extension request.
    std::vector<DataObject> requests(MessageType type) const;
    std::vector<DataObject> requests(const QString& command) const;

    /// When set, clients are sent what it makes of each message.
    std::function<Message(const Message&)> rewrite;

    bool letsIn(const Message& message);
    bool letsOut(const Message& message);

private:
    const Options& options_;
    std::vector<std::pair<MessageType, std::optional<QString>>> drops_;
    std::vector<Message> requests_;
};

} // namespace zelk::sandbox

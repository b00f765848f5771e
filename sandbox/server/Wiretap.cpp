/*
 * Records what clients send and loses chosen messages on the way. Each dropNext call adds an entry
 * to one list, which letsIn and letsOut both search for every message; a match uses up its entry
 * and returns false.
 */
#include "sandbox/server/Wiretap.h"

#include "sandbox/Options.h"

#include <algorithm>

namespace zelk::sandbox {

std::vector<DataObject> paramsOf(const std::vector<Message>& messages, const QString& command) {
    std::vector<DataObject> params;
    // A matching message without parameters still adds an empty object, so the result's size is
    // the number of matches.
    for (const Message& message : messages)
        if (message.body.get<QString>(MessageKey::COMMAND) == command)
            params.push_back(message.body.get<DataObject>(MessageKey::PARAMS).value_or(DataObject()));
    return params;
}

void Wiretap::dropNext(MessageType type) {
    drops_.emplace_back(type, std::nullopt);
}

void Wiretap::dropNextRequest(const QString& command) {
    drops_.emplace_back(MessageType::ExtensionRequest, command);
}

void Wiretap::dropNextResponse(const QString& command) {
    drops_.emplace_back(MessageType::ExtensionResponse, command);
}

std::vector<DataObject> Wiretap::requests(MessageType type) const {
    std::vector<DataObject> bodies;
    for (const Message& message : requests_)
        if (message.type == type)
            bodies.push_back(message.body);
    return bodies;
}

std::vector<DataObject> Wiretap::requests(const QString& command) const {
    return paramsOf(requests_, command);
}

bool Wiretap::letsIn(const Message& message) {
    // Recorded before the drop is decided, so that requests() shows lost messages too.
    if (options_.recordRequests)
        requests_.push_back(message);
    return letsOut(message);
}

bool Wiretap::letsOut(const Message& message) {
    const auto drop = std::ranges::find_if(drops_, [&](const auto& wanted) {
        const auto& [type, command] = wanted;
        // An entry without a command matches any message of its type; otherwise type and command
        // must both agree.
        return type == message.type && (!command || command == message.body.get<QString>(MessageKey::COMMAND));
    });
    if (drop == drops_.end())
        return true;
    // Only the first match goes, so two equal entries lose two messages.
    drops_.erase(drop);
    return false;
}

} // namespace zelk::sandbox

/*
 * Looks up the record class by response code and fills a new record from the response's object.
 */
#include "framework/ExtEventFactory.h"

namespace zelk {

std::optional<QZExtEvent> ExtEventFactory::fromExtensionResponse(const QString& cmd,
                                                                 const std::optional<DataObject>& params) const {
    const std::string code = cmd.toStdString();
    QZExtEvent event(EventType<QZExtEvent>{code});
    if (const auto voClass = classes_.find(code); params && voClass != classes_.end()) {
        // Each response gets a record of its own, so events do not share one.
        event.vo = voClass->second();
        try {
            event.vo->fromSFSObject(*params);
        } catch (const BadMessage&) {
            return std::nullopt;
        }
    }
    return event;
}

} // namespace zelk

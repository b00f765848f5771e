#pragma once

#include "framework/ISFSObjVO.h"
#include "framework/QZExtEvent.h"

#include <map>

namespace zelk {

/// Knows the record class of each response code, and turns a raw response into its event. All contexts share one.
class ExtEventFactory {
public:
    /// Replaces a class that was registered for the code before.
    template <std::derived_from<ISFSObjVO> VO>
    void registerVOClass(EventType<QZExtEvent> code) {
        classes_[std::string(code.name)] = []() -> std::shared_ptr<ISFSObjVO> { return std::make_shared<VO>(); };
    }

    void unregisterVOClass(EventType<QZExtEvent> code) { classes_.erase(std::string(code.name)); }

    /// The event has no record when the code has no class or the response no object.
    /// None when the record cannot read the object: that response is to be dropped.
    std::optional<QZExtEvent> fromExtensionResponse(const QString& cmd,
                                                    const std::optional<DataObject>& params = {}) const;

private:
    std::map<std::string, std::shared_ptr<ISFSObjVO> (*)()> classes_;
};

} // namespace zelk

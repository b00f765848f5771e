#pragma once

#include "platform/gameserver/DataObject.h"

namespace zelk {

/// A message record. One that is sent overrides `toSFSObject`, one that is received `fromSFSObject`.
struct ISFSObjVO {
    virtual ~ISFSObjVO() = default;

    /// An optional key is written only when its field holds a value.
    virtual std::optional<DataObject> toSFSObject() const { return std::nullopt; }
    /// Throws `BadMessage`, as `DataObject::require` does, to have the message dropped.
    virtual void fromSFSObject(const DataObject&) {}

    bool operator==(const ISFSObjVO&) const = default;
};

} // namespace zelk

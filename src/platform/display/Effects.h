#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Rendering.h"

namespace zelk {

/// What few display objects have, kept aside so that the others stay small.
struct DisplayObject::Effects {
    Filters filters;
    Ref<DisplayObject> mask;
    std::optional<QRectF> clip;

    /// The filtered picture of the object and its children, kept until they change or are shown at another size.
    Rendering layer;
    QRectF layerArea;
};

} // namespace zelk

#pragma once

#include "components/Tranforms.h"
#include "platform/display/Bitmap.h"

namespace zelk {

/// A picture with anchors.
class Image : public Tranforms<Bitmap> {
public:
    using Tranforms::Tranforms;

    void changeImage(Picture picture) { setPicture(std::move(picture)); }
};

} // namespace zelk

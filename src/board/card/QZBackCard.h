#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zelk {

/// A face-down card. Its origin is its centre, so that it turns and grows in place.
class QZBackCard : public Sprite {
public:
    static constexpr double CurrCardW = 61;
    static constexpr double CurrCardH = 80;

    explicit QZBackCard(double tilt = 0) {
        auto* bmp = addNew<Bitmap>(Art{"cards/back"});
        bmp->setSize(CurrCardW, CurrCardH);
        bmp->setPosition(-CurrCardW / 2, -CurrCardH / 2);
        bmp->setSharedInMotion(true); // A deal grows dozens of them at once.
        setRotation(tilt);
        setMouseEnabled(false);
    }
};

} // namespace zelk

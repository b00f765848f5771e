#pragma once

#include "components/TextFields.h"
#include "framework/Child.h"
#include "framework/ImgResource.h"
#include "platform/display/Bitmap.h"

namespace zelk {

/// A player's level on a seal of 30 x 30. It lets the pointer through.
class LevelBadge : public Sprite {
public:
    LevelBadge();

    void setLevel(int level);

    Child<Bitmap> lvBg{this, ImgResource::LV_BG};
    Child<FitTextField> lvTxt{this};
};

} // namespace zelk

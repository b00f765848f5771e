#pragma once

#include "framework/Child.h"
#include "framework/ImgResource.h"
#include "platform/Literals.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"

namespace zelk {

/// The local player's turn time: a green bar that burns down from the right.
class MyClockView : public Sprite {
public:
    MyClockView();

    void startClock(Millis time);
    void stopClock();

    Child<Bitmap> timmer_bg{this, ImgResource::MY_TIMMER_BG};
    Child<Bitmap> bg{this, Art{"table/time_bar_bg"}, {.x = 16, .y = 13}};
    Child<Bitmap> bar{this, Art{"table/time_bar"}, {.x = 18, .y = 15}};
    Child<Sprite> flare{this, {.x = 402, .y = 22}};

private:
    void show(double spent, Millis time);

    Tween burning_;
};

} // namespace zelk

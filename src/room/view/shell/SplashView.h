#pragma once

#include "components/Buttons.h"
#include "framework/Child.h"
#include "framework/ImgResource.h"
#include "platform/display/MovieClip.h"

namespace zelk {

/// The first screen, which stays while the version is checked.
class SplashView : public Sprite {
public:
    SplashView();

    /// Shows and runs the loading clip, or stops and hides it.
    void setLoading(bool isLoading);

    Child<Bitmap> bgLoading{this, ImgResource::BG_LOADING};
    Child<BtnZelkMedium> btnReloadConnect{this, {.label = u"Tải lại"_s}};
    Child<MovieClip> loading{this};
};

} // namespace zelk

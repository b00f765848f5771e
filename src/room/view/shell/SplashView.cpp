/*
 * Lays out the splash screen and builds its loading clip from numbered pictures; setLoading()
 * keeps the clip's visibility and its playback in step.
 */
#include "room/view/shell/SplashView.h"

#include "framework/ViewUtils.h"

namespace zelk {
namespace {

constexpr int LOADING_FRAMES = 8;

} // namespace

SplashView::SplashView() {
    ViewUtils::coverCanvas(bgLoading);
    ViewUtils::alignCenter(btnReloadConnect);
    btnReloadConnect->moveBy(0, 40); // Clear of the logo.

    // Names run from login/loading_zelk_0 to login/loading_zelk_7, which at 100 ms each makes a
    // turn of 0.8 s.
    for (int frame = 0; frame < LOADING_FRAMES; ++frame)
        loading->addFrame(make<Bitmap>(Picture::named(u"login/loading_zelk_%1"_s.arg(frame))));
    loading->setFrameTime(100ms);
    ViewUtils::alignCenterHor(loading);
    ViewUtils::padBottom(loading);
    loading->moveBy(loading->width() / 4, 0);
}

void SplashView::setLoading(bool isLoading) {
    loading->setVisible(isLoading);
    if (isLoading)
        loading->play();
    else
        loading->stop();
}

} // namespace zelk

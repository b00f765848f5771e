#pragma once

#include "components/Buttons.h"
#include "framework/Child.h"
#include "framework/IQZModal.h"
#include "framework/ImgResource.h"

namespace zelk {

/// What the frames that dim the canvas behind them share.
class DimmingFrame : public Sprite, public IPopupFrame {
public:
    Child<Shape> bgBlur{this, {.z = -3}};
    Child<Bitmap> bg{this, ImgResource::POPUP, {.z = -2}};

protected:
    /// Covers the canvas, wherever the popup stands.
    void drawOverlay();
};

/// The standard popup. Its content lies between x 0 and `w`; the frame reaches 50 further on either side.
class PopupZelk : public DimmingFrame {
public:
    static inline const QString DEFAULT_TITLE = u"Thông Báo"_s;

    /// The close button shows whatever `showClose` says; a popup that wants none hides it.
    PopupZelk(int w, int h, const QString& title = DEFAULT_TITLE, bool isCenter = true, bool showClose = true,
              bool isBgInner = true);

    /// The ribbon grows where the title needs it, and never gets narrower than for the first one.
    void setTitle(const QString& title);
    void scale(double factor);
    /// Centres the popup, if it was asked to, and fits the overlay and the inner panel again.
    void setlocation();

    Child<Bitmap> bgInner{this, ImgResource::BGPOPUP, {.z = -1}};
    Child<Bitmap> bg_top{this, ImgResource::POPUP_TOP, {.z = -1}};
    Child<BtnClosePopup> btnClose{this};
    Child<TextField> txtTitle{this, {.z = 1}};

private:
    bool isCenter_;
    double minRibbonWidth_ = 0;
};

/// The frame of a game's summary, `w` x `h`, which has no title.
class SumUpZelk : public DimmingFrame {
public:
    SumUpZelk(int w, int h, bool isCenter = true);

    void setlocation();

    Child<Bitmap> bgContent{this, Art{"kit/sum_up_bg"}, {.z = -1}};
    Child<BtnClosePopup> btnClose{this, {.z = 1}};

private:
    bool isCenter_;
};

} // namespace zelk

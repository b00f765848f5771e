#pragma once

#include "components/Image.h"
#include "components/ImageButtons.h"
#include "framework/Child.h"
#include "framework/IQZModal.h"
#include "platform/text/TextField.h"

namespace zelk {

/// A scroll of paper, `w` x `h`, between two rollers. The upper one bears the title and drags the popup; buttons go
/// on the lower. It has neither an overlay nor a close button.
class QZPopup : public Sprite, public IPopupFrame {
public:
    static constexpr double TITLE_HEIGHT = 36;
    static constexpr double PADDING = 20;
    static constexpr Art POPUP_BG{"kit/qz_popup_bg"};
    static constexpr Art POPUP_TOP{"kit/qz_popup_top"};

    QZPopup(int w, int h, double scale = 1);

    /// From the top of the upper roller to the foot of the lower one, at scale 1, for paper `h` high.
    static double outerHeight(int h);

    Child<Bitmap> bg{this, POPUP_BG, {.z = -2}};
    Child<Sprite> header{this, {.z = -1}};
    Child<Bitmap> bot{this, POPUP_TOP, {.z = -1}};
    Child<TextField> txtTitle{this, {.height = 30}};
};

/// A frame of 960 x 620 that is stretched over the whole canvas.
class QZPopupNew : public Sprite, public IPopupFrame {
public:
    static constexpr Art BGPOPUP{"kit/qz_popup_new_bg"};

    QZPopupNew();

    Child<Image> bg{this, BGPOPUP, {.z = -100}};
    Child<ButtonDown> btnClose;
};

} // namespace zelk

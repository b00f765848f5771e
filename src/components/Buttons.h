#pragma once

#include "components/TxtFormat.h"
#include "platform/controls/BaseButton.h"
#include "platform/text/TextField.h"

namespace zelk {

/// A button of the drawings `stem`_up, _over, _down and _disabled, with a label that shrinks to fit its face.
class CustomButton : public BaseButton {
public:
    explicit CustomButton(Art stem, const TextFormat& format = TxtFormat::avoBold(18, Colors::INK));

    const QString& label() const { return txt->text(); }
    void setLabel(const QString& label);

    /// Another look of the same button: the drawings `stem`_up + scene and so on, where the scene has them. The empty
    /// scene is the first look.
    void setScene(const QString& scene);

    TextField* const txt = addNew<TextField>();

protected:
    void layOut() override;

private:
    Art stem_;
    TextFormat format_;
};

/// Jade, 100 x 34: a side action.
class BtnZelkSmall : public CustomButton {
public:
    BtnZelkSmall() : CustomButton({"kit/btn_zelk_small"}, TxtFormat::avoBold(15, Colors::CREAM)) {}
};

/// Gold, 130 x 42.
class BtnZelkMedium : public CustomButton {
public:
    BtnZelkMedium() : CustomButton({"kit/btn_zelk_medium"}) {}
};

/// Gold, 200 x 58.
class BtnZelkBig : public CustomButton {
public:
    BtnZelkBig() : CustomButton({"kit/btn_zelk_big"}, TxtFormat::avoBold(26, Colors::INK)) {}
};

/// Gold, 140 x 46.
class QZBtn2 : public CustomButton {
public:
    QZBtn2() : CustomButton({"kit/qz_btn2"}, TxtFormat::avoBold(20, Colors::INK)) {}
};

/// The cross of a popup.
class BtnClosePopup : public BaseButton {
public:
    BtnClosePopup() : BaseButton(Skin::of({"kit/btn_close_popup"})) {}
};

/// Shows its pressed picture while it is selected. A tap selects it and deselects its siblings of this class.
class ToggleButton : public BaseButton {
public:
    explicit ToggleButton(Art stem) : ToggleButton(Skin::of(stem)) {}
    explicit ToggleButton(const Skin& skin);
};

/// Another button with a counter on its bottom right corner.
class MenuNotifyButton : public Sprite {
public:
    explicit MenuNotifyButton(DisplayObject* button);

    /// The counter shows only above 0.
    void setNotify(int count);
    /// The counter does not count.
    double width() const override { return getChildAt(0)->width() * scaleX(); }
    double height() const override { return getChildAt(0)->height() * scaleY(); }

    Bitmap* const noticeCounterBg = addNew<Bitmap>();
    TextField* const txtNum = addNew<TextField>();
};

} // namespace zelk

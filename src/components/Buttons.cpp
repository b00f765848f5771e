/*
 * Builds labelled buttons, exclusive toggles and a button with a counter on top of the basic
 * skinned button. A labelled button passes every change of scene or label through layOut(), which
 * fits and places the text anew. Toggles keep no group of their own: those under one parent form
 * it.
 */
#include "components/Buttons.h"

#include "framework/ImgResource.h"

namespace zelk {

namespace {

// The pictures have a thick lower edge, and their face sinks into it when pressed.
constexpr double EDGE = 3;
constexpr double SINK = 2;
constexpr double LABEL_MARGIN = 8;
constexpr Rgb DISABLED_LABEL = 0x4F4B46;

/// Keeps the round corners when the button is given another size.
Skin stretchable(Skin skin) {
    // A picture of 100 by 40 gets corners of 16, leaving a middle of 68 by 8 to stretch.
    const double corner = std::min(skin.up.width(), skin.up.height()) * 0.4;
    skin.grid = QRectF(QPointF(), skin.up.size()).adjusted(corner, corner, -corner, -corner);
    return skin;
}

} // namespace

CustomButton::CustomButton(Art stem, const TextFormat& format)
    : BaseButton(stretchable(Skin::of(stem))), stem_(stem), format_(format) {
    txt->setAutoSize(AutoSize::Left);
    // The base constructor cannot reach this class's layOut(), so the label gets its format and
    // place here.
    CustomButton::layOut();
}

void CustomButton::setScene(const QString& scene) {
    setSkin(stretchable(Skin::of(stem_, scene)));
    layOut();
}

void CustomButton::setLabel(const QString& label) {
    txt->setText(label);
    layOut();
}

void CustomButton::layOut() {
    BaseButton::layOut();
    // Restoring the full format before measuring lets a label that was shrunk grow again when
    // there is room.
    txt->setTextFormat(isEnabled() ? format_ : format_.with({.color = DISABLED_LABEL}));
    // At a width of 84 the room is 68, so a text 85 wide at size 20 is set at 16.
    if (const double room = size().width() - 2 * LABEL_MARGIN; room > 0 && txt->textWidth() > room)
        txt->setTextFormat({.size = format_.size.value_or(12) * room / txt->textWidth()});
    txt->setPosition((size().width() - txt->width()) / 2,
                     (size().height() - EDGE - txt->height()) / 2 + (state() == ButtonState::Down ? SINK : 0));
}

ToggleButton::ToggleButton(const Skin& skin) : BaseButton(skin) {
    setSelectedSkin({.up = skin.down, .disabled = skin.disabled, .grid = skin.grid});
    // A click selects and does not toggle, so clicking the selected button leaves it selected.
    addEventListener(MouseEvent::CLICK, this, [this] {
        if (!parent())
            return;
        for (ToggleButton* sibling : parent()->childrenOf<ToggleButton>())
            sibling->setSelected(sibling == this);
    });
}

MenuNotifyButton::MenuNotifyButton(DisplayObject* button) {
    // Index 0 puts the button beneath the counter and its number, which already exist as members.
    addChildAt(button, 0);
    noticeCounterBg->setPicture(ImgResource::CHAT_COUNTER_BG);
    noticeCounterBg->setPosition(button->width() - 25, button->height() - 25);
    txtNum->setTextFormat({.font = u"UVNVANBOLD"_s, .size = 15, .color = Colors::WHITE});
    txtNum->setAutoSize(AutoSize::Left);
    txtNum->setMouseEnabled(false);
    setNotify(0);
}

void MenuNotifyButton::setNotify(int count) {
    noticeCounterBg->setVisible(count > 0);
    txtNum->setVisible(count > 0);
    txtNum->setText(QString::number(count));
    // The number's width changes with its digits, so it is centred again for each count.
    txtNum->setPosition(noticeCounterBg->bounds().center() - QPointF(txtNum->width(), txtNum->height()) / 2);
}

} // namespace zelk

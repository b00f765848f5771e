/*
 * Wraps an input field in a drawn or pictured box, with a hint for the empty state and a button
 * that reveals a password. Setters store a value and run layOut, which redraws the box and then
 * fits the field, button and hint inside it. Whether the user can type depends on two flags,
 * editable_ and frozen_, which updateAccess combines, so code that changes either has to call it.
 * The hint follows the user's typing through the CHANGE event, and setText updates it directly.
 */
#include "components/NativeText.h"

#include "components/TxtFormat.h"
#include "framework/ImgResource.h"
#include "platform/display/Stage.h"
#include <cmath>

namespace zelk {

namespace {

constexpr double DEFAULT_FONT_SIZE = 16;
constexpr Rgb HINT_COLOR = 0x999999;

} // namespace

BtnDisplayPass::BtnDisplayPass() : BaseButton({Art{"kit/btn_display_pass_up"}}) {
    setSelectedSkin({Art{"kit/btn_display_pass_dis"}});
}

NativeText::NativeText(int numberOfLines) : st(addNew<InputField>(numberOfLines > 1)) {
    bg->setPicture(ImgResource::BG_FIELD);
    // The 12 units to the left of the grid and above it keep their size when the box is stretched,
    // which preserves the corners.
    bg->setScale9Grid(QRectF(12, 12, 276, 20));
    st->setTextFormat(TxtFormat::avo(DEFAULT_FONT_SIZE, Colors::BLACK));
    txtHint->setMouseEnabled(false);
    txtHint->setWordWrap(st->isMultiline());
    btnDisplayPass->setVisible(false);

    st->addEventListener(Event::CHANGE, this, &NativeText::updateHint);
    btnDisplayPass->addEventListener(MouseEvent::CLICK, this, [this] {
        // Reads the state before the next line flips it: text that is masked now is about to be
        // shown, so the button becomes selected. In the other order the button would show the
        // opposite.
        btnDisplayPass->setSelected(st->isPassword());
        st->setDisplayAsPassword(!st->isPassword());
    });
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this](const MouseEvent& event) {
        // Presses on the field and the button bubble up to here as well. Only one on the box
        // itself, such as its padding, has to pass the focus on.
        if (event.targetObject() == this)
            assignFocus();
    });
    NativeText::layOut();
}

void NativeText::setText(const QString& text) {
    st->setText(text);
    updateHint();
}

void NativeText::hint(const QString& text, double fontSize) {
    hint_ = text;
    // A size copied from the field stays when the field's font changes later. A value of 0 makes
    // layOut follow the field instead.
    hintSize_ = fontSize > 0 ? fontSize : st->defaultTextFormat().size.value_or(0);
    layOut();
}

void NativeText::setDefaultTextFormat(const TextFormat& format) {
    st->setTextFormat(format);
    layOut();
}

void NativeText::setDisplayAsPassword(bool on) {
    st->setDisplayAsPassword(on);
    btnDisplayPass->setVisible(on);
    btnDisplayPass->setSelected(false);
    layOut();
}

void NativeText::setWidth(double width) {
    Sized::setWidth(std::trunc(width));
}

void NativeText::setHeight(double height) {
    Sized::setHeight(std::trunc(height));
}

void NativeText::setVisible(bool visible) {
    if (visible && !isVisible()) {
        // Set without a layout of its own, because setShowBg on the next line runs one. This
        // happens only on the change from hidden to visible, and it replaces a picture ground with
        // the fill.
        borderThickness_ = 1;
        setShowBg(true);
    }
    Sized::setVisible(visible);
}

void NativeText::showGround(Ground ground, bool on) {
    // Switching off a ground that is not the current one does nothing, so setShowBgImage(false)
    // leaves a plain fill in place.
    if (on || ground_ == ground)
        restyle(ground_, on ? ground : Ground::None);
}

void NativeText::setEditable(bool editable) {
    editable_ = editable;
    updateAccess();
    // hint_ keeps the real hint meanwhile, and layOut writes it back only while the input is
    // editable.
    txtHint->setText(editable ? hint_ : u"Không được phép"_s);
    layOut();
}

void NativeText::assignFocus() {
    // The listener runs once and calls this method again, so whether the input is editable is
    // judged on arrival and not at the time of the request.
    if (!stage())
        addEventListener(Event::ADDED_TO_STAGE, this, &NativeText::assignFocus, {.once = true});
    else if (st->isEditable())
        stage()->setFocus(st);
}

void NativeText::showField(bool on) {
    st->setVisible(on || frozen_);
    editable_ = on;
    updateAccess();
}

void NativeText::freeze() {
    if (!isVisible())
        return;
    frozen_ = true;
    st->setVisible(true);
    updateAccess();
}

void NativeText::unfreeze() {
    // editable_ was left alone by freeze, so an input that was not editable before stays that way.
    frozen_ = false;
    updateAccess();
}

void NativeText::updateAccess() {
    const bool live = editable_ && !frozen_;
    st->setEditable(live);
    setMouseEnabled(live);
    setMouseChildren(live);
    // An input that loses access while it is being typed in also gives up the focus.
    if (!live && stage() && stage()->focus() == st)
        stage()->setFocus(nullptr);
}

void NativeText::layOut() {
    drawBox();
    const QPointF inset(borderThickness_ + paddingX_, borderThickness_ + paddingY_);
    // With a border of 1 and a padding of 6, a box 200 wide leaves 186 for the field. A visible
    // button 24 wide takes 27 more, which leaves 159. The max calls keep the field from a negative
    // size in a tiny box.
    const double eye = btnDisplayPass->isVisible() ? btnDisplayPass->width() + 3 : 0;
    st->setPosition(inset);
    st->setSize(std::max(size().width() - 2 * inset.x() - eye, 0.0), std::max(size().height() - 2 * inset.y(), 0.0));
    btnDisplayPass->setPosition(size().width() - btnDisplayPass->width() - paddingX_,
                                (size().height() - btnDisplayPass->height()) / 2);

    const TextFormat& typed = st->defaultTextFormat();
    txtHint->setTextFormat(TxtFormat::avo(hintSize_ > 0 ? hintSize_ : typed.size.value_or(DEFAULT_FONT_SIZE),
                                          HINT_COLOR, typed.align.value_or(TextAlign::Left)));
    if (editable_)
        txtHint->setText(hint_);
    txtHint->setWidth(st->width());
    // The width has to be set first, because a wrapped hint's height depends on it. A single-line
    // hint is then centred in the box, and a multiline one starts at the field's top.
    txtHint->setHeight(txtHint->textHeight() + 2 * TextField::GUTTER);
    txtHint->setPosition(st->x(), st->isMultiline() ? st->y() : (size().height() - txtHint->height()) / 2);
}

void NativeText::drawBox() {
    const QRectF box(QPointF(), size());
    const double border = borderThickness_;
    graphics().clear();
    if (ground_ == Ground::Fill && !box.isEmpty())
        graphics().drawRoundRect(box, borderCornerSize_, rgba(backGroundColor_));
    if (border > 0 && !box.isEmpty())
        graphics().drawRoundRect(box, borderCornerSize_, {}, stroke(border, borderColor_, borderColorAlpha_));
    bg->setVisible(ground_ == Ground::Picture);
    bg->setSize(box.width(), box.height());
}

} // namespace zelk

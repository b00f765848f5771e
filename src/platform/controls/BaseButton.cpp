/*
 * Chooses the picture for a button's state and stretches it to the button's size. A new selected
 * skin, a selection and a change of state all end in `layOut`, which works out the picture afresh.
 */
#include "platform/controls/BaseButton.h"

namespace zelk {

Skin Skin::of(Art stem, const QString& scene) {
    const QString path = stem.name();
    const auto drawing = [&](const QString& state) {
        // Falls back state by state: a scene may redraw only `_up` and share the rest.
        const Picture inScene = scene.isEmpty() ? Picture() : Picture::named(path + state + scene);
        return inScene.isNull() ? Picture::named(path + state) : inScene;
    };
    return {drawing(u"_up"_s), drawing(u"_over"_s), drawing(u"_down"_s), drawing(u"_disabled"_s)};
}

const Picture& Skin::in(ButtonState state) const {
    // The order must match the values of `ButtonState`, which index this array.
    const Picture* byState[] = {&up, &over, &down, &disabled};
    const Picture* own = byState[static_cast<int>(state)];
    return own->isNull() ? up : *own;
}

BaseButton::BaseButton(Skin skin) {
    setSkin(std::move(skin));
}

void BaseButton::setSkin(Skin skin) {
    skin_ = std::move(skin);
    // A size that is already set survives a change of skin.
    resize(size().isNull() ? skin_.up.size() : size());
}

void BaseButton::setSelectedSkin(Skin skin) {
    selectedSkin_ = std::move(skin);
    layOut();
}

void BaseButton::setSelected(bool selected) {
    selected_ = selected;
    layOut();
}

void BaseButton::layOut() {
    const Skin& skin = selected_ && !selectedSkin_.up.isNull() ? selectedSkin_ : skin_;
    if (const Picture& next = skin.in(state()); next != picture()) {
        face_->setPicture(next);
        face_->setScale9Grid(skin.grid);
    }
    face_->setSize(size().width(), size().height());
}

} // namespace zelk

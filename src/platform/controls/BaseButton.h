#pragma once

#include "platform/controls/Sized.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"
#include "platform/input/InputEvents.h"

namespace zelk {

/// A control's picture in each state. A state without one shows `up`.
struct Skin {
    Picture up;
    Picture over;
    Picture down;
    Picture disabled;
    /// The cell that stretches; without one the whole picture does.
    std::optional<QRectF> grid;

    /// The drawings `stem`_up, _over, _down and _disabled; with a scene, `stem`_up + scene and so on, where the scene
    /// has a drawing of that state.
    static Skin of(Art stem, const QString& scene = {});
    const Picture& in(ButtonState state) const;
};

/// A button whose skin is stretched to its size, and that may be selected. Its first skin gives it its size.
class BaseButton : public Sized<SimpleButton> {
public:
    explicit BaseButton(Skin skin = {});

    const Skin& skin() const { return skin_; }
    void setSkin(Skin skin);
    void setSelectedSkin(Skin skin);
    /// What the button shows at present.
    const Picture& picture() const { return face_->picture(); }

    bool isSelected() const { return selected_; }
    /// Dispatches nothing.
    virtual void setSelected(bool selected);

protected:
    Bitmap* face() const { return face_; }
    void layOut() override;
    void onStateChanged() override { layOut(); }

private:
    Bitmap* face_ = addNew<Bitmap>();
    Skin skin_;
    Skin selectedSkin_;
    bool selected_ = false;
};

} // namespace zelk

#pragma once

#include "framework/IQZModal.h"
#include "platform/display/Sprite.h"
#include "platform/injection/Injector.h"
#include "platform/tween/Tween.h"

namespace zelk {

/// The one busy overlay: a veil with a spinner that blocks the screen while a server is awaited.
class LoadingProgress : public Sprite {
public:
    static constexpr Millis LONGEST_WAIT = 5s;

    LoadingProgress();

    /// Each call also hides the overlay `LONGEST_WAIT` later, whatever has shown it by then.
    void show();
    void hide();

private:
    void startSpinning();

    Inject<IQZModal> modal_;
    Ref<Sprite> loading_ = make<Sprite>();
    Tween spin_;
};

} // namespace zelk

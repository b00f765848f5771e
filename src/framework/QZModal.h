#pragma once

#include "framework/IQZModal.h"
#include "platform/display/Sprite.h"
#include "platform/injection/Actor.h"

namespace zelk {

/// Lies under a shown view and takes the taps that miss it, unless the view lets them through.
class ModalView : public Sprite {
public:
    explicit ModalView(bool blocking);

    bool isBlocking() const { return blocking_; }

private:
    bool blocking_;
};

/// The modal stack on the application context's view.
class QZModal : public IQZModal, public Actor {
public:
    void show(DisplayObject* view, MediatorMap* mediatorMap, ModalOptions options) override;
    void hide(DisplayObject* view) override;
    void hideAll() override;
    bool isShown(const DisplayObject* view) const override;
    void addTopView(DisplayObject* topView) override;

private:
    struct Shown {
        Ref<DisplayObject> view;
        Ref<ModalView> shield;
        Connection contextEnding;
    };

    /// Returns the index just below them.
    int raiseTopViews();
    /// Brings the tab stops and the frozen inputs of the root's children in line with what lies above each.
    void updateCovered();
    static void setCovered(DisplayObject* view, bool covered);

    std::vector<Shown> shown_;
    std::vector<Ref<DisplayObject>> topViews_;
};

} // namespace zelk

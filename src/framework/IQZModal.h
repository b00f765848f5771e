#pragma once

namespace zelk {

class DisplayObject;
class MediatorMap;

/// A text input that can show a still picture of itself while something covers it.
class IFreezable {
public:
    virtual ~IFreezable() = default;

    virtual void freeze() = 0;
    virtual void unfreeze() = 0;
};

/// Marks a sprite whose direct `IFreezable` children are frozen for as long as a shown view lies above it.
class IPopupFrame {
public:
    virtual ~IPopupFrame() = default;

private:
    friend class QZModal;

    bool covered_ = false;
};

struct ModalOptions {
    /// Taps and the Tab key still reach what lies below.
    bool canInteract = false;
};

/// The stack through which every popup enters and leaves the root view. It dims nothing.
class IQZModal {
public:
    virtual ~IQZModal() = default;

    /// Puts the view just below the top views, over an invisible shield; one that is shown already keeps its place.
    /// With a mediator map, the view gets its mediator from that map and is hidden when the map's context is disposed.
    virtual void show(DisplayObject* view, MediatorMap* mediatorMap = nullptr, ModalOptions options = {}) = 0;
    /// The view's mediator goes with it, whichever map made it. A view that is not shown is left alone.
    virtual void hide(DisplayObject* view) = 0;
    virtual void hideAll() = 0;
    virtual bool isShown(const DisplayObject* view) const = 0;
    /// Keeps a child of the root view above every popup; those registered earlier lie higher.
    virtual void addTopView(DisplayObject* topView) = 0;
};

} // namespace zelk

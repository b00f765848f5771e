#pragma once

#include "board/signals/ViewSignals.h"
#include "platform/injection/Mediator.h"

namespace zelk {

/// Holds every view of the table that comes and goes.
class ViewManagerView : public Sprite {};

/// Covers the canvas behind a dialog, to catch the taps outside it.
class DialogView : public Sprite {
public:
    explicit DialogView(DisplayObject* content);

    /// The veil with which a popup dims the table counts as outside.
    bool isOutside(const MouseEvent& tap) const;

private:
    DisplayObject* content_;
};

/// The table's layer manager: stacks views by slot, finds them again by name, and wraps dialogs.
class ViewManagerMediator : public Mediator<ViewManagerView> {
private:
    struct Layer {
        Ref<DisplayObject> content;
        /// The child of the container: the content itself, or its `DialogView`.
        Ref<DisplayObject> holder;
        int slot = ViewSlot::NONE;
        QString name;

        bool isDialog() const { return holder.get() != content.get(); }
    };

    void onRegister() override;
    void onRemove() override;
    void onShowView(DisplayObject* content, int slot, const QString& name, bool asDialog);
    void onHideView(DisplayObject* content);
    void onRemoveView(DisplayObject* content, const QString& name);

    Ref<DialogView> wrap(DisplayObject* content);
    Layer* layerOf(const DisplayObject* content);
    void removeWhere(const std::function<bool(const Layer&)>& test);
    int depthFor(int slot) const;
    void updateTabStops();

    Inject<ShowViewSignal> showViewSignal_;
    Inject<HideViewSignal> hideViewSignal_;
    Inject<RemoveViewSignal> removeViewSignal_;
    Inject<HideViewFinishedSignal> hideViewFinishedSignal_;
    std::vector<Layer> layers_;
};

} // namespace zelk

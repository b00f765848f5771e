#pragma once

#include "platform/display/Shape.h"

namespace zelk {

/// A container of display objects, the first child at the back, over a vector drawing of its own.
class Sprite : public Shape {
public:
    ~Sprite() override;

    /// Adding a child that is already here moves it; one that has another parent leaves that parent first.
    /// Indexes outside the list count as its nearest end.
    void addChild(DisplayObject* child);
    void addChildAt(DisplayObject* child, int index);
    /// Makes a `T`, adds it on top and returns it.
    template <class T, class... Args>
    T* addNew(Args&&... args) {
        const Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// What is not a child is left alone.
    void removeChild(DisplayObject* child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    /// Null, and -1, when there is no such child.
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(const QString& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* first, DisplayObject* second);

    /// The direct children of class `T`, back to front.
    template <class T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (DisplayObject* child : children_)
            if (auto* typed = dynamic_cast<T*>(child))
                found.push_back(typed);
        return found;
    }

    /// Off, the sprite takes the pointer in place of its children.
    bool isMouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    bool isTabChildren() const { return tabChildren_; }
    void setTabChildren(bool enabled) { tabChildren_ = enabled; }

protected:
    bool isInteractive() const override { return true; }

private:
    const std::vector<Ref<DisplayObject>>& childList() const override { return children_; }
    static void setStage(DisplayObject& object, Stage* stage);
    static void announceAdded(DisplayObject& object);
    static void announceRemoved(DisplayObject& object);

    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

} // namespace zelk

#pragma once

#include "platform/display/Picture.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

#include <stdexcept>

namespace zelk {

/// Where a declared child goes and what it says. 0 and the empty text mean "leave as it is".
struct ChildLayout {
    double x = 0;
    double y = 0;
    /// Children are stacked by ascending depth, and in the order of their declarations within one.
    double z = 0;
    double width = 0;
    double height = 0;
    /// A text format: "font=Avo;size=18;color=0xFFFFFF;align=center".
    std::string_view css;
    QString text;
    QString label;
};

/// Reads the keys font, size, color, align, bold, italic, underline, leading, letterSpacing and embed. Any other is a
/// fault of the declaration: `std::invalid_argument`.
TextFormat parseCss(std::string_view css);

/// One declared child of a view, whatever its class.
class ChildSlot {
public:
    ChildSlot(const ChildSlot&) = delete;
    ChildSlot& operator=(const ChildSlot&) = delete;

    /// Makes the view's missing children, stacks all that it declares above the others, and applies their layouts.
    static void layOutAll(Sprite* view);
    /// Makes this child, if it is missing, and lays it out ahead of its view's others.
    void layOutAhead();

protected:
    ChildSlot(Sprite* view, ChildLayout layout);
    ~ChildSlot();

    /// Fills the slot with a child that takes its place among those declared so far.
    void adopt(Ref<DisplayObject> child);
    void replaceWith(Ref<DisplayObject> child);
    DisplayObject* object() const { return object_; }

    virtual Ref<DisplayObject> create() const { return nullptr; }
    virtual void applyTexts(const ChildLayout& layout) = 0;

private:
    int indexAmongDeclared() const;
    void apply();

    Sprite* view_;
    ChildLayout layout_;
    Ref<DisplayObject> object_;
};

/// A member that makes a child of its view, adds it and lays it out, and then serves as a pointer to it:
///
///     Child<TextField> title{this, {.y = 20, .width = 300, .css = "font=Avo;size=18", .text = u"Bàn"_s}};
///     Child<Bitmap> bg{this, ImgResource::POPUP, {.z = -1}};
///     Child<Slider> stake{this, make<Slider>(0, 10), {.x = 40}};
template <class T>
class Child : public ChildSlot {
public:
    explicit Child(Sprite* view, ChildLayout layout = {}) : Child(view, make<T>(), std::move(layout)) {}
    Child(Sprite* view, Art art, ChildLayout layout = {}) : Child(view, make<T>(art), std::move(layout)) {}
    Child(Sprite* view, const Ref<T>& child, ChildLayout layout = {}) : ChildSlot(view, std::move(layout)) {
        adopt(child);
    }

    /// Puts another object, as it is, at the child's index.
    void replace(const Ref<T>& child) { replaceWith(child); }

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

protected:
    Child(std::nullopt_t, Sprite* view, ChildLayout layout) : ChildSlot(view, std::move(layout)) {}

private:
    void applyTexts(const ChildLayout& layout) final {
        if (!layout.css.empty()) {
            if constexpr (requires { get()->setDefaultTextFormat(TextFormat()); })
                get()->setDefaultTextFormat(parseCss(layout.css));
            else
                throw std::invalid_argument("css is declared for a child that has no text format");
        }
        if constexpr (requires { get()->setText(layout.text); }) {
            if (!layout.text.isEmpty())
                get()->setText(layout.text);
        }
        if constexpr (requires { get()->setLabel(layout.label); }) {
            if (!layout.label.isEmpty())
                get()->setLabel(layout.label);
        }
    }
};

/// A declared child that is null until its view is first laid out by `ViewUtils::init`. The root view's are, because
/// they measure themselves against a canvas that is known only once the root is on the stage.
template <class T>
class LateChild : public Child<T> {
public:
    explicit LateChild(Sprite* view, ChildLayout layout = {}) : Child<T>(std::nullopt, view, std::move(layout)) {}

private:
    Ref<DisplayObject> create() const override { return make<T>(); }
};

} // namespace zelk

/*
 * Keeps a list of declared children for each view, ordered by depth, and uses it to make, insert
 * and lay out those children. A slot enters the list in its constructor and leaves it in its
 * destructor. A single child goes in through `adopt`, which asks `indexAmongDeclared` for its
 * place, while `layOutAll` walks the whole list from bottom to top. Both paths end in `apply`.
 */
#include "framework/Child.h"

#include "framework/ViewUtils.h"

#include <QStringList>
#include <algorithm>
#include <unordered_map>

namespace zelk {
namespace {

/// The slots of each view in stacking order. They are kept here so that any sprite can declare children.
std::unordered_map<const Sprite*, std::vector<ChildSlot*>>& declarations() {
    static std::unordered_map<const Sprite*, std::vector<ChildSlot*>> slotsByView;
    return slotsByView;
}

TextAlign alignNamed(const QString& name) {
    return name == u"center" ? TextAlign::Center : name == u"right" ? TextAlign::Right : TextAlign::Left;
}

/// False when there is no such attribute.
bool setAttribute(TextFormat& format, const QString& key, const QString& value) {
    // A colour that starts with "0x" is read as hexadecimal, any other as decimal. A number that
    // cannot be parsed becomes 0.
    if (key == u"font")
        ViewUtils::setFont(value, format);
    else if (key == u"size")
        format.size = value.toDouble();
    else if (key == u"color")
        format.color = value.toUInt(nullptr, value.startsWith(u"0x") ? 16 : 10);
    else if (key == u"align")
        format.align = alignNamed(value);
    else if (key == u"bold")
        format.bold = value == u"true";
    else if (key == u"italic")
        format.italic = value == u"true";
    else if (key == u"underline")
        format.underline = value == u"true";
    else if (key == u"leading")
        format.leading = value.toDouble();
    else if (key == u"letterSpacing")
        format.letterSpacing = value.toDouble();
    else
        return key == u"embed"; // Every font is embedded anyway.
    return true;
}

} // namespace

TextFormat parseCss(std::string_view css) {
    TextFormat format;
    for (const QString& piece : QUtf8StringView(css).toString().split(u';')) {
        const QString key = piece.section(u'=', 0, 0);
        // "size=18;" splits into "size=18" and an empty piece, so a trailing semicolon throws
        // here. An empty format would too, which is why `applyTexts` tests for it before calling.
        if (key.isEmpty())
            throw std::invalid_argument("Thừa ; ở " + std::string(css) + " rồi!!!");
        if (!setAttribute(format, key, piece.section(u'=', 1, 1)))
            throw std::invalid_argument("Sai property [" + key.toStdString() + "] roi, he he!!!");
    }
    return format;
}

ChildSlot::ChildSlot(Sprite* view, ChildLayout layout) : view_(view), layout_(std::move(layout)) {
    std::vector<ChildSlot*>& declared = declarations()[view];
    const auto depthOf = [](const ChildSlot* slot) { return slot->layout_.z; };
    // `upper_bound` puts the slot behind those of equal depth: among the depths -1, 0, 0, 5 a new
    // 0 goes to position 3.
    declared.insert(std::ranges::upper_bound(declared, layout_.z, {}, depthOf), this);
}

ChildSlot::~ChildSlot() {
    std::vector<ChildSlot*>& declared = declarations().at(view_);
    std::erase(declared, this);
    if (declared.empty())
        declarations().erase(view_);
}

void ChildSlot::layOutAll(Sprite* view) {
    const auto declared = declarations().find(view);
    if (declared == declarations().end())
        return;
    // Walks a copy, because making a child may declare further slots on the same view and so move
    // the list's storage.
    for (ChildSlot* slot : std::vector(declared->second)) {
        if (!slot->object_)
            slot->object_ = slot->create();
        view->addChild(slot->object_);
        slot->apply();
    }
}

void ChildSlot::layOutAhead() {
    if (!object_)
        adopt(create());
}

void ChildSlot::adopt(Ref<DisplayObject> child) {
    const int index = indexAmongDeclared();
    object_ = std::move(child);
    view_->addChildAt(object_, index);
    apply();
}

void ChildSlot::replaceWith(Ref<DisplayObject> child) {
    // Must be read before the removal, after which the old child has no index in the view.
    const int present = view_->getChildIndex(object_);
    view_->removeChild(object_);
    object_ = std::move(child);
    view_->addChildAt(object_, present >= 0 ? present : indexAmongDeclared());
}

/// Just above the nearest declared child that belongs below, or else just below the nearest that belongs above.
int ChildSlot::indexAmongDeclared() const {
    std::optional<int> index;
    bool passedSelf = false;
    // Say A lies at index 0, an undeclared sprite at 1 and B at 2, and this slot belongs between A
    // and B. A sets the index to 1, the slot itself is not in the view yet, and B ends the search
    // with 1. With no A, the result is B's own index, and inserting there pushes B up.
    for (const ChildSlot* slot : declarations().at(view_)) {
        passedSelf = passedSelf || slot == this;
        const int at = slot->object_ ? view_->getChildIndex(slot->object_) : -1;
        if (at >= 0 && passedSelf)
            return index.value_or(at);
        if (at >= 0)
            index = at + 1;
    }
    return index.value_or(view_->numChildren());
}

// Runs again on each `layOutAll`, so a declared position, size or text replaces what was set on
// the child since.
void ChildSlot::apply() {
    if (layout_.x != 0)
        object_->setX(layout_.x);
    if (layout_.y != 0)
        object_->setY(layout_.y);
    if (layout_.width != 0)
        object_->setWidth(layout_.width);
    if (layout_.height != 0)
        object_->setHeight(layout_.height);
    applyTexts(layout_);
}

} // namespace zelk

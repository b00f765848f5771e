/*
 * Shows a payment as a short animated text, and sets the filters that give texts and panels their
 * look. `transfer` takes its field from `makeTextField`, puts it on the given root and hands the
 * rest to one timeline, whose last step removes the text again. The `apply` functions work on an
 * object that the caller already has, and no state is kept between calls.
 */
#include "framework/AnimatedNotice.h"

#include "framework/ViewUtils.h"
#include "platform/tween/Timeline.h"

namespace zelk::AnimatedNotice {
namespace {

constexpr Millis FLIGHT = 300ms;
constexpr Millis REST = 1s;

constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb BLACK = 0x000000;
constexpr Rgb GOLD_SHINE = 0xFFFF99;
constexpr Rgb PANEL_SHADE = 0x11123B;
constexpr Rgb PANEL_GLOW = 0x774B75;

} // namespace

void transfer(const QString& paid, const QString& received, Sprite* root, QPointF p1, QPointF p2, QPointF p3,
              QPointF p4, bool isResuming) {
    if (isResuming)
        return;

    const Ref<TextField> text = makeTextField(u'-' + paid);
    text->setPosition(p1);
    // Starts at a tenth of its size, so that the first tween makes it grow to scale 1 while it
    // travels.
    text->setScale(0.1);
    root->addChild(text);
    // The steps follow one another: 0.3 s of flight, then twice a rest of 1 s with 0.3 s of
    // flight. The wording changes after the second flight, at 1.6 s. The callbacks capture the
    // `Ref`, so the text still exists when they run.
    Timeline(root)
        .to(text, FLIGHT, {.x = p2.x(), .y = p2.y(), .scale = 1, .ease = Ease::BounceOut})
        .to(text, FLIGHT, {.x = p3.x(), .y = p3.y(), .delay = REST, .ease = Ease::BounceInOut})
        .call([text, received] { text->setText(u'+' + received); })
        .to(text, FLIGHT, {.x = p4.x(), .y = p4.y(), .delay = REST, .ease = Ease::BounceInOut})
        .call([text] { text->removeFromParent(); });
}

Ref<TextField> makeTextField(const QString& text, const QString& font, double size, Rgb color, double width,
                             double height) {
    TextFormat format{.size = size, .color = color, .bold = true};
    ViewUtils::setFont(font, format);
    auto field = make<TextField>(format, text);
    field->setSize(width, height);
    field->setWordWrap(true);
    field->setMouseEnabled(false);

    Filters filters{BevelFilter{1, 90, WHITE, 1, BLACK, 1, 3, 3, 0.6, 3}, GlowFilter{BLACK, 1, 3.5, 3.5, 10, 3}};
    // Exactly `GOLD` gets two more glows, which makes five filters against three for another
    // colour; the drop shadow comes last in both lists.
    if (color == GOLD) {
        filters.emplace_back(GlowFilter{GOLD_SHINE, 1, 1, 1, 10, 3});
        filters.emplace_back(GlowFilter{GOLD_SHINE, 1, 15, 15, 0.5, 3});
    }
    filters.emplace_back(DropShadowFilter{2, 120, BLACK, 1, 20, 20, 1, 3});
    field->setFilters(std::move(filters));
    return field;
}

void applyFilterText(TextField* textField) {
    textField->setFilters(
        {BevelFilter{5, 45, WHITE, 1, BLACK, 1, 10, 10, 1, 3}, DropShadowFilter{0, 45, BLACK, 1, 5, 5, 1, 3}});
    textField->setMouseEnabled(false);
}

void applyStrokeFilter(TextField* textField, bool isApply, bool selectable, Rgb boderColor, double blur) {
    // When `isApply` is false, the filters already on the field stay; only the pointer setting
    // changes.
    if (isApply)
        textField->setFilters({GlowFilter{boderColor, 0.8, blur, blur, 3, 1}});
    textField->setMouseEnabled(selectable);
}

void applyFilterPopup(DisplayObject* pop) {
    pop->setFilters({BevelFilter{1, 0, PANEL_SHADE, 1, PANEL_SHADE, 1, 1, 1, 1, 1},
                     BevelFilter{2, 90, 0x4A3C90, 1, PANEL_SHADE, 1, 1, 1, 0.7, 1},
                     GlowFilter{PANEL_GLOW, 1, 3, 3, 2, 1}});
}

void applyFilterPopupNew(DisplayObject* pop) {
    pop->setFilters({BevelFilter{0.5, 0, 0x2E2159, 1, PANEL_SHADE, 0.7, 0.5, 0.5, 0.5, 1},
                     BevelFilter{1, 90, 0x2E2159, 1, PANEL_SHADE, 0.7, 0.5, 0.5, 0.5, 1},
                     GlowFilter{PANEL_GLOW, 1, 3, 3, 1, 1}});
}

} // namespace zelk::AnimatedNotice

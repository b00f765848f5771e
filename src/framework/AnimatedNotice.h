#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

/// The flying text of a payment, and the effects that texts and panels share.
namespace zelk::AnimatedNotice {

inline constexpr Rgb GOLD = 0xE3B014;

/// "-paid" pops up from `p1` to `p2`, flies to `p3`, turns into "+received" and leaves for `p4`, in 2.9 s.
/// Nothing is shown while a game is being rebuilt (`isResuming`).
void transfer(const QString& paid, const QString& received, Sprite* root, QPointF p1, QPointF p2, QPointF p3,
              QPointF p4, bool isResuming);
Ref<TextField> makeTextField(const QString& text, const QString& font = u"Tahoma"_s, double size = 30, Rgb color = GOLD,
                             double width = 225, double height = 70);

/// Embosses the text and lets the pointer through it.
void applyFilterText(TextField* textField);
/// Outlines the text when `isApply`; it takes the pointer only when `selectable`.
void applyStrokeFilter(TextField* textField, bool isApply = true, bool selectable = false, Rgb boderColor = 0xFFFFFF,
                       double blur = 2);
void applyFilterPopup(DisplayObject* pop);
void applyFilterPopupNew(DisplayObject* pop);

} // namespace zelk::AnimatedNotice

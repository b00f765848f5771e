#pragma once

class QString;

namespace zelk {
class DisplayObject;
}

/// The app's one tooltip.
namespace zelk::TipUtil {

/// Call it when the pointer has come over `target`.
void showTip(DisplayObject* target, const QString& content);
void hide();

} // namespace zelk::TipUtil

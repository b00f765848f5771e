#pragma once

#include "framework/IQZModal.h"
#include "platform/events/Ref.h"

#include <functional>
#include <memory>

namespace zelk {

class DisplayObject;
class LoadingProgress;

/// One request at a time from a popup, under the busy overlay. Its answer may come after the popup has closed, so the
/// answer is owned by the bus and must not touch the popup unless `finish` says that it is still shown.
class PopupRequest {
public:
    bool isOut() const { return *isOut_; }

    /// Marks the request out and shows the overlay. The function returned ends the request, hides the overlay and
    /// tells whether the popup is still shown.
    std::function<bool()> start(DisplayObject* popup, IQZModal* modal, LoadingProgress* loading);

private:
    /// Shared with the answers.
    std::shared_ptr<bool> isOut_ = std::make_shared<bool>(false);
};

} // namespace zelk

/*
 * Pairs the start of a request with the function that ends it, through a flag that both sides
 * share.
 */
#include "room/components/PopupRequest.h"

#include "platform/display/DisplayObject.h"
#include "room/components/LoadingProgress.h"

namespace zelk {

std::function<bool()> PopupRequest::start(DisplayObject* popup, IQZModal* modal, LoadingProgress* loading) {
    *isOut_ = true;
    loading->show();
    // The answer holds the popup and the flag by counted references, so both outlive this object
    // if need be. `modal` and `loading` are plain pointers and have to outlive the answer.
    return [kept = Ref<DisplayObject>(popup), modal, loading, isOut = isOut_] {
        *isOut = false;
        loading->hide();
        return modal->isShown(kept);
    };
}

} // namespace zelk

/*
 * Builds a fresh popup view at each call and hands it to the modal layer with the mediator map. An
 * unmatched name leaves the pointer null, which the last check catches.
 */
#include "board/view/popups/ShowSubMenuCommand.h"

#include "board/view/popups/BoardSettingView.h"
#include "board/view/popups/PeoplePopups.h"
#include "framework/IQZModal.h"

namespace zelk {

void ShowSubMenuCommand::execute(const QString& name) {
    Ref<DisplayObject> popup;
    if (name == u"setting"_s)
        popup = make<BoardSettingView>();
    else if (name == u"invite"_s)
        popup = make<InviteView>();
    else if (name == u"kick"_s)
        popup = make<KickView>();
    if (popup)
        modal_->show(popup, mediatorMap());
}

} // namespace zelk

/*
 * Handles closing the list of final tables and going from one of its cards to that table. The list
 * closes by its button or by Escape; a card also closes the whole list, which it finds among its
 * parents.
 */
#include "room/view/tournament/TourFinalsMediators.h"

#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "platform/input/InputEvents.h"
#include "room/model/SceneModel.h"

namespace zelk {

void TourFinalsMediator::onRegister() {
    addClickListener(view()->btnClose, [this] { modal_->hide(view()); });
    view()->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& key) {
        if (key.key == Qt::Key_Escape)
            modal_->hide(view());
    });
}

void TourFinalMediator::onRegister() {
    addClickListener(view()->btnLookup, [this] {
        const int zone = static_cast<int>(Consts::ZONES.size()) - 1;
        // At that very table already, the player only needs the list out of the way, so no second
        // join is sent.
        const bool isHere =
            scene_->inBoard() && scene_->zone() == zone && scene_->room() == 0 && scene_->board() == view()->boardId;
        if (!isHere)
            scene_->joinBoardOnInvited(zone, 0, view()->boardId);
        DisplayObject* finals = view()->parent();
        // The card sits inside containers of the popup, so the search climbs until it meets the
        // list, or ends at null and hides nothing.
        while (finals && !dynamic_cast<TourFinalsView*>(finals))
            finals = finals->parent();
        if (finals)
            modal_->hide(finals);
    });
}

} // namespace zelk

#include "app/wiring/Wiring.h"
#include "friend/view/AddFriendView.h"
#include "friend/view/FriendChatView.h"
#include "friend/view/FriendListView.h"
#include "friend/view/RequestFriendListView.h"
#include "platform/injection/MediatorMap.h"
#include "platform/injection/ViewMap.h"
#include "room/view/account/LoginMediator.h"
#include "room/view/account/RegisterMediator.h"

namespace zelk::wiring {

void mapViews(MediatorMap& mediators) {
    // The lobby and the tournaments

    // The account and the missions
    mediators.mapView<LoginView, LoginMediator>();
    mediators.mapView<RegisterFormView, RegisterMediator>();

    // The table's score history

    // Friends and chat
    mediators.mapView<FriendListView, FriendListMediator>();
    mediators.mapView<FriendItemView, FriendItemMediator>();
    mediators.mapView<RequestFriendListView, RequestFriendListMediator>();
    mediators.mapView<RequestFriendItemView, RequestFriendItemMediator>();
    mediators.mapView<AddFriendView, AddFriendMediator>();
    mediators.mapView<AddFriendItemView, AddFriendItemMediator>();
    mediators.mapView<FriendChatView, FriendChatMediator>();

    // Coins
}

void mapModules([[maybe_unused]] ViewMap& views) {
    // Views that run a context of their own
}

} // namespace zelk::wiring

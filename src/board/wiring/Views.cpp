#include "board/view/ViewManager.h"
#include "board/wiring/Wiring.h"
#include "platform/injection/MediatorMap.h"

namespace zelk::boardWiring {

void mapViews(MediatorMap& mediators) {
    // The table
    mediators.mapView<ViewManagerView, ViewManagerMediator>();

    // Its popups

    // The root view comes last: its mediator is made at once.
}

} // namespace zelk::boardWiring

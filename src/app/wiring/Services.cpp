#include "app/wiring/Wiring.h"
#include "framework/QZModal.h"

namespace zelk::wiring {

void mapServices(Injector& injector) {
    injector.mapSingletonOf<IQZModal, QZModal>();
}

} // namespace zelk::wiring

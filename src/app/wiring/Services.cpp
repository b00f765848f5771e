/*
 * Binds service interfaces to the classes that implement them, one shared instance each. Users
 * such as TopButtons inject the interface, so an implementation can be exchanged here without
 * touching them.
 */
#include "app/wiring/Wiring.h"
#include "framework/QZModal.h"
#include "friend/MqttService.h"
#include "room/services/Api.h"
#include "room/services/ReportService.h"
#include "room/services/SFSConnectionService.h"
#include "room/services/SoundService.h"

namespace zelk::wiring {

void mapServices(Injector& injector) {
    injector.mapSingletonOf<IApi, Api>();
    injector.mapSingletonOf<IConnectionService, SFSConnectionService>();
    injector.mapSingletonOf<ISoundService, SoundService>();
    injector.mapSingletonOf<IReportService, ReportService>();
    injector.mapSingletonOf<IQZModal, QZModal>();
    injector.mapSingletonOf<IMqttService, MqttService>();
}

} // namespace zelk::wiring

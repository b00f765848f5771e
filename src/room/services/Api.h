#pragma once

#include "platform/injection/Injector.h"
#include "room/services/IApi.h"

namespace zelk {

class LdrModel;

/// Sends the back end's requests over HTTP, under the session cookie, and reads the replies as JSON.
class Api : public IApi, public Scope {
protected:
    void send(HttpRequest request, const ApiCallbacks& done) override;

private:
    Inject<LdrModel> ldrModel_;
};

} // namespace zelk

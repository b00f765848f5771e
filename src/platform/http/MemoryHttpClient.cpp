/*
 * Plays a server on the scheduler: each request sets up its time-out and, after the delay, its
 * reply.
 */
#include "platform/http/MemoryHttpClient.h"

#include "platform/events/Scheduler.h"

namespace zelk {

void MemoryHttpClient::send(const HttpRequest& request, Callback<HttpResponse> onDone) {
    requests_.push_back(request);
    Connection timeout = scheduler().after(this, request.timeout, [onDone] { onDone({}); });
    scheduler().after(this, delay_, [this, request, onDone, timeout]() mutable {
        const auto response = server_ ? server_(request) : HttpResponse();
        // A spent time-out has already answered, so a late reply is dropped.
        if (response && timeout.isActive()) {
            timeout.cancel();
            onDone(*response);
        }
    });
}

} // namespace zelk

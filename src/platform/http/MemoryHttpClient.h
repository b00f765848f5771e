#pragma once

#include "platform/http/Http.h"

#include <optional>

namespace zelk {

/// Answers requests from a function in the same process, on the scheduler's time.
class MemoryHttpClient : public HttpClient, public Scope {
public:
    /// Gives no response to leave the request waiting for its time-out.
    using Server = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// Without a server every request fails.
    explicit MemoryHttpClient(Server server = {}) : server_(std::move(server)) {}

    /// How long the requests sent from now on take.
    void setDelay(Millis delay) { delay_ = delay; }

    void send(const HttpRequest& request, Callback<HttpResponse> onDone) override;

    /// Every request so far, oldest first.
    const std::vector<HttpRequest>& requests() const { return requests_; }

private:
    Server server_;
    Millis delay_ = 0ms;
    std::vector<HttpRequest> requests_;
};

} // namespace zelk

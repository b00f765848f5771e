/*
 * Puts a sandbox's web back end and game server behind real local ports. HTTP requests go through
 * serve to the back end, while sessions opened on the listener are handed to the game server. Both
 * refer to the sandbox, which must therefore outlive this object.
 */
#include "sandbox/Loopback.h"

#include "platform/events/EventTurn.h"
#include "sandbox/Sandbox.h"

#include <QHttpServer>

namespace zelk::sandbox {
namespace {

void serve(WebBackEnd& web, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    using Method = QHttpServerRequest::Method;
    using Status = QHttpServerResponder::StatusCode;
    if (request.method() != Method::Get && request.method() != Method::Post)
        return responder.write(Status::MethodNotAllowed);

    const EventTurn turn;
    const HttpResponse response = web.respond(
        {request.url(), request.method() == Method::Get ? "GET" : "POST", request.headers(), request.body()});
    // A status of 0 is no HTTP status, so it goes out as 503.
    if (response.status == 0)
        responder.write(Status::ServiceUnavailable);
    else
        responder.write(response.body, response.contentType, Status(response.status));
}

} // namespace

Loopback::Loopback(Sandbox& sandbox) : http_(std::make_unique<QHttpServer>()), sessions_(listener_) {
    // No routes are registered, so each request ends up in this handler.
    http_->setMissingHandler(std::bind_front(serve, std::ref(sandbox.web)));
    sessions_.sessionOpened.add(&sandbox.game, &GameServer::accept);
    sandbox.address.webPort = http_->listen(QHostAddress::LocalHost);
    sandbox.address.gamePort = listener_.port();
    if (sandbox.address.webPort == 0 || sandbox.address.gamePort == 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
}

// Defined here because the header only declares QHttpServer.
Loopback::~Loopback() = default;

} // namespace zelk::sandbox

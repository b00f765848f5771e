#pragma once

#include <memory>

namespace zelk {

class Audio;
class Billing;
class Device;
class Dialer;
class HttpClient;
class IdentityService;
class PushService;
class SocialSignIn;
class Storage;
class TcpConnector;

/// Everything through which the client touches the outside world. The program fills one with the real services
/// (`makeDesktopPlatform`), tests with doubles; the one that was made last is `platform()` for as long as it lives.
struct Platform {
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    std::shared_ptr<HttpClient> http;
    std::shared_ptr<Dialer> gameServer;
    std::shared_ptr<TcpConnector> tcp;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Device> device;
    std::shared_ptr<Billing> billing;
    std::shared_ptr<SocialSignIn> social;
    std::shared_ptr<PushService> push;
    std::shared_ptr<IdentityService> identity;

private:
    Platform* previous_;
};

Platform& platform();

} // namespace zelk

#pragma once

#include "sandbox/Feature.h"
#include "sandbox/web/WebBackEnd.h"

namespace zelk::sandbox {

/// Signing in by name or through the social network, and registering.
class SignIn : public Feature {
public:
    explicit SignIn(Sandbox& sandbox);

    /// Further keys for the enciphered configuration of every login reply.
    QJsonObject configuration;

private:
    HttpResponse logIn(const WebRequest& request);
    HttpResponse logInSocially(const WebRequest& request);
    HttpResponse checkName(const WebRequest& request);
    HttpResponse registerAccount(const WebRequest& request);
    HttpResponse welcome(Account& account);

    std::map<QString, Account*> bySocialId_;
};

} // namespace zelk::sandbox

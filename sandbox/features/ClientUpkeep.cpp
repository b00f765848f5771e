/*
 * Answers a client's questions about updates, contact numbers and payments with short replies; the
 * first two are open to anyone.
 */
#include "sandbox/features/ClientUpkeep.h"

#include "sandbox/Sandbox.h"

namespace zelk::sandbox {

ClientUpkeep::ClientUpkeep(Sandbox& sandbox) : Feature(sandbox) {
    constexpr auto ANYONE = WebBackEnd::Access::Anyone;
    // "OK" would mean that a newer version exists.
    sandbox.web.post(
        u"version"_s, [](const WebRequest&) { return refusedReply(u"Không có bản cập nhật"_s); }, ANYONE);
    sandbox.web.get(
        u"get-mod-contact-data"_s,
        [](const WebRequest&) {
            return okReply({{u"hotline"_s, u"0900000011"_s}, {u"support"_s, u"0900000022"_s}});
        },
        ANYONE);
    // The options are read at each request, so a test can change the payment mode or `minPlay`
    // while the sandbox runs.
    sandbox.web.post(u"payable-new"_s, [this](const WebRequest&) {
        return okReply({{u"state"_s, sandbox_.options.payMode}, {u"minPlay"_s, sandbox_.options.minPlay}});
    });
}

} // namespace zelk::sandbox

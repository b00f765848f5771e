#pragma once

#include "platform/http/Http.h"
#include "sandbox/Feature.h"

namespace zelk::sandbox {

struct CoinMovement;
struct WebRequest;

/// The coin history ("logs"), read from the ledger: games, gifts, payments and transfers. A page holds at most
/// `PAGE` + 1 entries, the last only telling that more lie beyond. `fromDate` counts from its second on, and `toDate`
/// up to its second, which a request for the next page leaves out.
class CoinLogs : public Feature {
public:
    static constexpr int PAGE = 30;

    explicit CoinLogs(Sandbox& sandbox);

    /// Characters 2 to 7 are the time in base 36.
    static QString logId(const CoinMovement& movement, size_t index);

private:
    HttpResponse logs(const WebRequest& request) const;
};

} // namespace zelk::sandbox

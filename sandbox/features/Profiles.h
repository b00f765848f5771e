#pragma once

#include "sandbox/Feature.h"
#include "sandbox/table/Table.h"
#include "sandbox/web/WebBackEnd.h"

namespace zelk::sandbox {

/// Players' details, what they change of them, and the records of their games.
class Profiles : public Feature {
public:
    explicit Profiles(Sandbox& sandbox);

    /// The running promotion, which clients hear of with their initial data; 0 for none.
    int promotionWave = 0;

private:
    HttpResponse initialData(const WebRequest& request) const;
    HttpResponse detail(const WebRequest& request) const;
    HttpResponse changePassword(const WebRequest& request);
    HttpResponse changeGender(const WebRequest& request);
    void recordGame(Table& table, const Settlement& settlement);
};

} // namespace zelk::sandbox

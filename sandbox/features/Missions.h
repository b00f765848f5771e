#pragma once

#include "sandbox/Feature.h"
#include "sandbox/table/Table.h"
#include "sandbox/web/WebBackEnd.h"

#include <QDate>
#include <QJsonObject>

namespace zelk::sandbox {

/// The daily and weekly mission points that games earn, their rewards, and the one-off rewards for profile details.
class Missions : public Feature {
public:
    static constexpr int MAX_DAY_POINTS = 400;

    /// One player's points and claims in the current day and week.
    struct Progress {
        QDate day;
        int week = 0;
        int dayPoints = 0;
        int weekPoints = 0;
        std::set<int> claimedDay;
        std::set<int> claimedWeek;
        bool wonByGoingOut = false;
        bool claimedChest = false;
        int doneDay = 0;
        int doneWeek = 0;
        int doneSpecial = 0;
    };

    explicit Missions(Sandbox& sandbox);

    /// Of the current day and week.
    Progress& progressOf(const Account& account);
    /// The fixed missions' values, by the back end's keys; null while open.
    QJsonObject& detailsOf(const Account& account);

private:
    HttpResponse status(const WebRequest& request);
    HttpResponse claim(const WebRequest& request);
    HttpResponse fixedMissions(const WebRequest& request);
    HttpResponse updateFixedMission(const WebRequest& request);
    void recordGame(Table& table, const Settlement& settlement);

    std::map<int, Progress> progress_;
    std::map<int, QJsonObject> details_;
};

} // namespace zelk::sandbox

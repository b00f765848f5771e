#pragma once

#include "board/view/PlayerView.h"
#include "board/view/TableMediator.h"

namespace zelk {

class CacheModel;
class IReportService;
class ViewedUser;
struct ChatSender;
struct ScoreVO;

/// Keeps a seat up to date, and offers what can be done at it: eating its discard, and accusing its player.
class PlayerMediator : public TableMediator<PlayerView> {
private:
    void onRegister() override;
    void followAvatar();
    void followTurns();

    void loadPicture(qint64 date = -1, bool updateCache = false);
    void showScore(const std::optional<ScoreVO>& scores, bool isScoreHisMode);
    void onChat(const QString& line, const ChatSender& sender);
    void onCanDragToEat(bool canEat, int playerIdx, const std::optional<rules::QZCard>& card);
    void onSumUp(const SumUpVO& summary);

    void updateBtnBatBao(const PlayVO& play);
    void onBatBao();

    QZPlayer& player() const { return *view()->p; }
    int playerIdx() const { return player().getPlayerIdx(); }
    bool isMine() const { return playerIdx() == board_->myIdx; }

    Inject<CardSprites> sprites_;
    Inject<CacheModel> cache_;
    Inject<IReportService> reportService_;
    Inject<ViewedUser> viewedUser_;
    /// Owns the one request for the picture, so that an older answer never replaces a newer.
    Scope loading_;
};

} // namespace zelk

#pragma once

#include "board/model/BoardModel.h"
#include "board/signals/PlaySignals.h"

namespace zelk {

class Context;
class IConnectionService;
struct ShowTimeOutMsgSignal;

/// Plans and sends my plays, and shows payments. A play changes nothing until the server has sent it back.
class PlayLogic {
public:
    // Planning. A spectator gets an empty plan, and no play.

    /// The melds and sends that leave the fewest points; `layDown(plan.act)` is the play.
    rules::Plan autoHaGui() const;
    PlayVO layDown(const rules::LayDown& cards) const;
    /// The discard together with the melds that carry my eaten cards; none when it would leave me exposed.
    std::optional<PlayVO> autoHaDanh(rules::QZCard playCard) const;
    /// The lay-down of the lifted cards. None after a notice that they make none, and after `SelectHaWaySignal`.
    std::optional<PlayVO> tryAutoHa(const rules::Cards& cards) const;
    /// The play that lays down this way.
    PlayVO applyHa(const rules::Way& way) const;
    /// My going-out. When I cannot go out its `uType` is `EndReason::U_LAO`, and it holds my best lay-down.
    PlayVO getUInfo() const;

    // Sending. Only my own acts are sent.

    /// Stops the turn's clock, unless the play is a lay-down, after which the turn goes on.
    void sendPlay(const PlayVO& act) const;
    /// Leaves the clock alone.
    void sendBatBao(const PlayVO& act) const;
    /// Stops the turn's clock when the going-out is mine, in whoever's turn it comes.
    void sendU(const PlayVO& act) const;

    // Payments. Nothing is shown while a game is being resumed.

    /// The flying amounts, and a notice for each payment.
    void showVaoGaMsg(const VaoGaVO& vaoGaVO) const;
    /// The flying amounts alone.
    void showNoticeBalance(const VaoGaVO& vaoGaVO) const;
    /// What reaches a player of an amount paid, as a plain decimal.
    QString receivedText(qint64 amount) const;

private:
    bool isMine(const PlayVO& act) const;
    void send(const QString& command, const PlayVO& act) const;
    QString describe(const Payment& payment) const;

    Inject<Context> context_;
    Inject<BoardModel> board_;
    Inject<IConnectionService> connection_;
    Inject<SelectHaWaySignal> selectHaWaySignal_;
    Inject<ShowTimeOutMsgSignal> showTimeOutMsgSignal_;
    Inject<StopClockSignal> stopClockSignal_;
};

} // namespace zelk

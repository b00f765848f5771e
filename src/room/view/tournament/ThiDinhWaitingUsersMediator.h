#pragma once

#include "chat/McChat.h"
#include "framework/QZMediator.h"
#include "framework/StaticText.h"
#include "room/view/tournament/ThiDinhWaitingUsersView.h"

namespace zelk {

class IConnectionService;
class IMqttService;
class IQZModal;
class LdrModel;
class MyUserModel;
class SceneModel;
class Sound;
class SoundChannel;
class TourModel;
struct CancelJoinTourSignal;
struct MqttPublishEvent;
struct SceneChangedSignal;
struct WaitingUsersVO;

/// The final's registration room: the candidates that the server lists, the time to the seating, and a chat among
/// them on the broker.
class ThiDinhWaitingUsersMediator : public QZSignalMediator<ThiDinhWaitingUsersView> {
public:
    static constexpr StaticText TOPIC = u"MsgDWT";
    static constexpr int MAX_LINE = 156;

    /// Whether a line of this length may go `elapsed` after the previous one.
    static bool maySend(qsizetype length, Millis elapsed);

private:
    void onRegister() override;
    void onRemove() override;
    qint64 getRemainTime() const;
    void onTimer();
    QString statusText() const;
    void onView(const WaitingUsersVO& list);
    void resetY();
    void onMessage(const MqttPublishEvent& event);
    void sendChatMsg(const QString& line);
    void onClose();
    void close();
    void arrange();
    void toggleSelectAll();

    Inject<TourModel> tour_;
    Inject<LdrModel> ldr_;
    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<IConnectionService> connection_;
    Inject<IMqttService> mqtt_;
    Inject<IQZModal> modal_;
    Inject<CancelJoinTourSignal> cancelJoinTour_;
    Inject<SceneChangedSignal> sceneChanged_;

    /// By user id; the numbers follow this order.
    std::map<int, Ref<ThiDinhWaitingUserView>> userViews_;
    Ref<Sprite> list_ = make<Sprite>();
    int numUser_ = 0;
    Ref<McChat> mcChat_;
    std::optional<Millis> timeLastSentChatMsg_;
    Connection timer_;
    int ticksLeft_ = 0;
    bool isSelectAllMode_ = false;
    Ref<Sound> sound_;
    Ref<SoundChannel> channel_;
};

} // namespace zelk

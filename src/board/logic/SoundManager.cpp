/*
 * Chooses a spoken comment for a message and plays it. The listeners turn a message into a key,
 * and say() turns the key into one clip, picked at random. The comment methods read draws, piles
 * and melds as the play has left them, so the listeners must run after the table's own. Within
 * each method the order of the tests decides, because several can hold at once.
 */
#include "board/logic/SoundManager.h"

#include "board/logic/VoiceClips.h"
#include "framework/QZExtEvent.h"
#include "framework/StaticText.h"
#include "platform/Random.h"
#include "platform/injection/Context.h"
#include "room/services/ISoundService.h"
#include "room/signals/PlayerSignals.h"

namespace zelk {
namespace {

/// How often a discard is simply called by its name.
constexpr double NAMES_THE_CARD = 0.7;

bool hasNoMeld(const QZPlayer& player) {
    return player.eatCards.empty() && player.zelks.empty();
}

QString commentOnGoingOut(int flags) {
    using namespace EndReason;
    // The first flag that matches wins: a going-out with both U_TRON and U_KHAN gets "18". With
    // none of these flags it gets "22".
    constexpr std::pair<int, StaticText> KEYS[] = {
        {U_DEN, u"17"}, {U_TRON, u"18"}, {U_KHAN, u"19"}, {U_DONG_HOA, u"20"}, {U_THONG, u"21"},
    };
    for (const auto& [flag, key] : KEYS)
        if (flags & flag)
            return key;
    return u"22"_s;
}

} // namespace

SoundManager::SoundManager() {
    const auto onDeal = [this] { say({u"1"_s}); };
    const auto onAccusation = [this](const PlayVO& play) {
        // No further act means that the accusation was confirmed.
        say({play.nextActType == PlayVO::ACT_NONE ? u"23"_s : u"24"_s});
    };
    addContextListener(QZExtEvent::Card_Shuffler, onDeal, {.priority = -10});
    addContextListener(QZExtEvent::Play, &SoundManager::onPlay, {.priority = -1});
    addContextListener(QZExtEvent::U, &SoundManager::onPlay, {.priority = -1});
    addContextListener(QZExtEvent::Bat_Bao, onAccusation, {.priority = -1});
    addContextListener(ContextEvent::SHUTDOWN, [this] { soundService_->stopAll(); });
    requestPlaySoundSignal_->add(this, &SoundManager::say);
    soundCtrlSignal_->add(this, &SoundManager::onSoundCtrl);
}

void SoundManager::onSoundCtrl(bool soundOn, bool /*musicOn*/) {
    // Switching off also cuts short what is being said.
    soundOn_ = soundOn;
    if (!soundOn)
        soundService_->stopAll();
}

void SoundManager::onPlay(const PlayVO& play) {
    // commentOn() indexes the players without a test of its own.
    if (board_->hasPlayer(play.uIdx))
        say({commentOn(play)});
}

void SoundManager::say(const QStringList& keys) {
    if (!soundOn_ || board_->resuming)
        return;
    QStringList picked;
    // A key without clips adds nothing, so an empty comment stays silent.
    for (const QString& key : keys)
        if (const QStringList paths = VoiceClips::pathsOf(key); !paths.isEmpty())
            picked << paths[Random::shared().between(0, static_cast<int>(paths.size()) - 1)];
    if (!picked.isEmpty())
        soundService_->play(picked);
}

QString SoundManager::commentOn(const PlayVO& play) const {
    const QZPlayer& actor = *board_->players[play.uIdx];
    switch (play.actType) {
    case PlayVO::ACT_DRAW: return commentOnDraw();
    case PlayVO::ACT_EAT: return commentOnEat(actor);
    case PlayVO::ACT_DANH: return commentOnDiscard(actor, play.card);
    case PlayVO::ACT_HA_GUI: return commentOnLayDown(actor, play);
    case PlayVO::ACT_U: return commentOnGoingOut(play.uType);
    default: return {};
    }
}

QString SoundManager::commentOnDraw() const {
    // With four players, the draw that leaves 4 gets "5", the one that leaves 3 opens the lay-down
    // round with "13", and the others get "4".
    if (board_->nocNumbers == board_->sitCount())
        return u"5"_s;
    return board_->nocNumbers == board_->sitCount() - 1 ? u"13"_s : u"4"_s;
}

QString SoundManager::commentOnEat(const QZPlayer& eater) const {
    if (board_->isVongChot())
        return u"12"_s;
    // The card just eaten is counted already, so this is the second eat.
    if (eater.eatCards.size() == 2)
        return u"11"_s;
    return board_->isNuoiGa ? u"10_1"_s : u"10"_s;
}

QString SoundManager::commentOnDiscard(const QZPlayer& actor, int card) const {
    // Drawn before the tests below, so even a discard in a special situation is mostly just named.
    if (Random::shared().chance(NAMES_THE_CARD))
        return QString::fromStdString(rules::QZCard::soundName(card));
    const QZPlayer& next = *board_->nextPlayer(&actor);
    // An eaten discard has left the pile, so the next player's eats are added: one card lying and
    // none eaten passes, one lying and one eaten does not.
    if (std::ssize(actor.rightHandCards) + next.numEatCards <= 1)
        return u"6"_s;
    // Has to come before the round tests, which also hold when no draws are left.
    if (board_->nocNumbers <= 0)
        return {};
    // The lay-down round lies within the final round, so it is tested first.
    if (board_->isVongHa() && hasNoMeld(actor))
        return u"15"_s;
    if (board_->isVongChot())
        return u"9"_s;
    return next.eatCards.empty() ? u"7"_s : u"8"_s;
}

QString SoundManager::commentOnLayDown(const QZPlayer& actor, const PlayVO& play) const {
    // Sends alone get their own comment, even from a player without melds; "15" is for one who
    // neither lays down nor sends.
    if (play.haInfo.empty() && !play.guiInfo.empty())
        return u"14"_s;
    if (play.haInfo.empty() && hasNoMeld(actor))
        return u"15"_s;
    return board_->nocNumbers > 0 ? u"16"_s : QString();
}

} // namespace zelk

#include "board/logic/VoiceClips.h"

#include "board/rules/QZCard.h"
#include "framework/Consts.h"

#include <map>

namespace zelk::VoiceClips {
namespace {

using Row = std::pair<StaticText, StaticText>;

constexpr Row COMMENTS[] = {
    // The deal
    {u"1", u"bg1 bg2 bg3 bg4 bg5 bg6 bg8"},
    // A draw
    {u"4", u"df1 dr1 df1 df1 df1 dr2 df1 df1 dr3 df1 dr4 df1 dr3 df1 df1 dr3 df1 df1 dr5 dr2"},
    // A draw that leaves as many draws as players
    {u"5", u"bdc1 df1 pb1 df1 bdc1 dr2 df1 dr3 df1 df1 bdc1 df1 bdc1 df1 df1 bdc1"},
    // A draw that opens the lay-down round
    {u"13", u"vh1 vh2 df1 vh3 df1"},
    // An eat
    {u"10", u"akg1 akg2 df1 akg3 akg4 df1 akg5 df1 akg6 ang4"},
    // An eat in kitty mode
    {u"10_1", u"ang1 ang2 df1 ang3 df1 ang4 ang5 akg1 akg2 df1 akg4 akg5 df1 akg6"},
    // A player's second eat
    {u"11", u"ackg1 df1 ackq2 df1 ackq3 ackg4 df1 ackg5 ac21 ac22 df1 ac23 ac24 df1"},
    // An eat in the final round
    {u"12", u"acc1 acc2 acc3 acc4 acc5 acc6 acc7"},
    // A player's first discard
    {u"6", u"dd1 df1 dd2 df1 dd3 df1 dd4 df1 df1 dd5 df1 dd6 df1 dd7 df1 dd8 df1 dd9 df1 dd10 df1 dd11 df1 dd12"},
    // A discard while the next player holds no eaten card
    {u"7", u"dca1 df1 dca2 df1 dca3 df1 dca4 df1 df1 dca5 df1 bdc2 df1 bdc3 df1 bdc4"},
    // A discard while the next player holds an eaten card
    {u"8", u"dba1 df1 dba2 dba3 df1 dba4 df1 dba5 df1 dba6 df1 dba8 df1 dba11 bdc4"},
    // A discard in the final round
    {u"9", u"dc1 dc2 df1 dc3 dc4 dc4 df1 dc5 dc6 dc7 df1 dc4 df1 dc10 dc11"},
    // A send without a lay-down
    {u"14", u"g1 df1 g2 df1 df1 g3 g4 df1 g5 df1 df1"},
    // A player without any meld (lay-down turn or lay-down round discard)
    {u"15", u"m1 df1 m2 m3 df1 m4 m5 df1"},
    // A lay-down
    {u"16", u"h1 df3 df3 h2 df3 h3 df3"},
    // Going out, ù đền
    {u"17", u"ud1 ud2 ud3 ud4 ud5 ud6 ud7"},
    // Going out, ù tròn
    {u"18", u"utr1 utr2 utr3"},
    // Going out, ù khan
    {u"19", u"uk1 uk2 uk3 uk4 uk5"},
    // Going out, ù đồng hoa
    {u"20", u"udh1 udh2"},
    // Going out, ù thông
    {u"21", u"uth1 uth2 uth3"},
    // Going out, other kinds
    {u"22", u"acc1 uk3 uk4 uk3 utr1"},
    // An accusation or report confirmed
    {u"23", u"bbd1 bbd2 bbd3 bbd4"},
    // An accusation found wrong
    {u"24", u"bbs1 bbs2 bbs3"},
    // The hand was rearranged
    {u"xoe", u"xoe"},
};

/// The cards that are not always called by their plain name.
constexpr Row NICKNAMED_CARDS[] = {
    {u"ab", u"ab ab dd14"},
    {u"an", u"an an dd14"},
    {u"ar", u"ar ar dd14"},
    {u"2b", u"2b dd14"},
    {u"2r", u"2r 2r dd14"},
    {u"jc", u"jc jc jc jc~1"},
    {u"jb", u"jb jb jb jb jb~1"},
    {u"jn", u"jn jn jn jn jn~1"},
    {u"jr", u"jr jr jr jr jr~1"},
    {u"qc", u"qc qc qc qc qc~1"},
    {u"kc", u"kc kc kc kc kc~1"},
    {u"kr", u"kr kr kr kr kr~1"},
    {u"qb", u"qb qb qb qb qb~1 qb~2"},
    {u"qn", u"qn qn qn qn qn qn~1"},
    {u"qr", u"qr qr qr qr qr~1 dd13"},
    {u"kb", u"kb kb kb kb kb~1 dd13"},
    {u"kn", u"kn kn kn kn kn~1 dd13"},
};

const std::map<QString, QString>& clipsByKey() {
    static const auto table = [] {
        std::map<QString, QString> clips(std::begin(COMMENTS), std::end(COMMENTS));
        clips.insert(std::begin(NICKNAMED_CARDS), std::end(NICKNAMED_CARDS));
        for (int value = rules::QZCard::MIN_VALUE; value <= rules::QZCard::MAX_VALUE; ++value) {
            const QString name = QString::fromStdString(rules::QZCard::soundName(value));
            clips.try_emplace(name, name);
        }
        return clips;
    }();
    return table;
}

} // namespace

QStringList pathsOf(const QString& key) {
    QStringList paths;
    if (const auto found = clipsByKey().find(key); found != clipsByKey().end())
        for (const QString& clip : found->second.split(u' '))
            paths << u"%1/sound/zelk/nam/%2.mp3"_s.arg(QString(Consts::BASE_URL), clip);
    return paths;
}

QStringList keys() {
    QStringList all;
    for (const auto& [key, clips] : clipsByKey())
        all << key;
    return all;
}

} // namespace zelk::VoiceClips

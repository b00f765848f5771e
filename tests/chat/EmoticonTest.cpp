/*
 * Follows emoticons from typed shortcut to moving picture. EmoticonSet finds shortcuts in a text
 * and replaces them with gaps, Playhead steps through the frames of a clip's script until it
 * rests, and EmoticonText lays an Emoticon into each gap after a short delay. The scripts are
 * tested frame by frame without a stage, then all clips are run and compared as pictures.
 */
#include "chat/Emoticon.h"

#include "chat/EmoticonClip.h"
#include "chat/EmoticonText.h"
#include "components/TxtFormat.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <set>

namespace zelk {
namespace {

/// The frames shown until the clip rests, that one included.
std::vector<int> playOut(Playhead& head) {
    std::vector<int> frames{head.frame()};
    // The cap of 2000 frames ends a clip that never rests, so that the test fails instead of
    // hanging.
    while (head.isPlaying() && frames.size() < 2000) {
        head.step();
        frames.push_back(head.frame());
    }
    return frames;
}

TEST(EmoticonSet, ReadsItsOwnShortcutsAndMatchesTheLongestFirst) {
    const EmoticonSet set(R"xml(<emoticons>
        <emoticon fname="1" title="one">
          <shortcuts><shortcut>(:</shortcut><shortcut network="2">:)</shortcut><shortcut/><shortcut>(:)</shortcut></shortcuts>
          <file><type width="9"/><type/><type width="20"/></file></emoticon>
        <emoticon fname="2" title="two">
          <shortcuts><shortcut>(:</shortcut><shortcut>&gt;&lt;</shortcut></shortcuts>
          <file><type/><type/><type/></file></emoticon></emoticons>)xml");
    // The list is flat, one entry per shortcut in reading order. The empty shortcut and the one
    // with a network are left out, and "(:" stays twice because two emoticons claim it.
    EXPECT_EQ(set.shortcuts, (QStringList{u"(:"_s, u"(:)"_s, u"(:"_s, u"><"_s}));
    // Widths go by shortcut too, so the first emoticon's width appears twice; without any width
    // given it is 0.
    EXPECT_EQ(set.emotsRealWidth, (QList<double>{18, 18, 0, 0}));

    auto [text, gaps] = set.scan(u"a(:)(:b><:)("_s, 3);
    EXPECT_EQ(text.replace(QChar::Nbsp, u' '), u"a      b   :)("_s);
    // Each gap holds its place in the new text and the index of its shortcut. "(:)" wins over "(:"
    // at 1, the doubled "(:" goes to its first owner, index 0, and after two gaps of three and the
    // "b" the last gap starts at 8.
    EXPECT_EQ(gaps, (std::vector<EmoticonSet::Gap>{{1, 1}, {4, 0}, {8, 3}}));
}

TEST(EmoticonClip, RestsAndReplaysAsItsScriptSays) {
    const struct {
        int number;
        int rest;
        int loopsAtFirst;
        int replayStart;
        int loopsAtReplay;
    } cases[] = {
        {43, 6, 58, 2, 57}, {3, 49, 5, 1, 5},   {1, 48, 2, 21, 1},  {12, 30, 3, 30, 3},  {21, 1, 29, 1, 29},
        {65, 80, 3, 10, 2}, {9, 218, 1, 24, 0}, {33, 55, 1, 55, 1}, {113, 16, 1, 16, 0}, {112, 55, 1, 55, 0},
    };
    for (const auto& clip : cases) {
        SCOPED_TRACE(clip.number);
        Playhead head(*ClipScript::find(clip.number));
        head.replay(); // Too early to count.
        // Each pass of the loop shows frame 2 once, so counting that frame counts the loops.
        EXPECT_EQ(std::ranges::count(playOut(head), 2), clip.loopsAtFirst);
        EXPECT_EQ(head.frame(), clip.rest);

        head.replay();
        ASSERT_TRUE(head.isPlaying());
        // A replay need not start at frame 1: clip 3 does, but clip 12 starts at its resting frame
        // 30.
        EXPECT_EQ(head.frame(), clip.replayStart);
        EXPECT_EQ(std::ranges::count(playOut(head), 2), clip.loopsAtReplay);
        EXPECT_EQ(head.frame(), clip.rest);
    }
}

TEST(EmoticonClip, AllCanBeTypedLookDifferentAndComeToRest) {
    Driver driver({1300, 840});
    driver.stage().graphics().drawRect({0, 0, 1300, 840}, rgba(0xFBF5E6));
    const EmoticonSet& set = EmoticonSet::embedded();
    ASSERT_EQ(ClipScript::all().size(), 89U);

    for (int place = 0; const ClipScript& script : ClipScript::all()) {
        const auto index = static_cast<int>(set.fnames.indexOf(QString::number(script.number)));
        ASSERT_GE(index, 0) << script.number;
        // The shortcut must find its own emoticon. An earlier duplicate would give another index,
        // and a longer match another gap.
        EXPECT_EQ(set.scan(set.shortcuts[index], 7).gaps, (std::vector<EmoticonSet::Gap>{{0, index}}));

        // 13 cells of 100 by 120 in a row put 89 clips into 7 rows, which just fills the 1300 by
        // 840 stage. The row is taken before place is raised below.
        const int row = place / 13;
        const QPointF cell(place++ % 13 * 100, row * 120);
        auto* emoticon = driver.stage().addNew<Emoticon>(index, 2.6);
        emoticon->setPosition(cell + QPointF(50 - emoticon->realWidth() / 2, 6));
        auto* label = driver.stage().addNew<TextField>(TxtFormat::avo(13, Colors::INK, TextAlign::Center),
                                                       set.shortcuts[index] + u'\n' + set.titles[index]);
        label->setPosition(cell + QPointF(0, 78));
        label->setHeight(40);
    }
    driver.wait(30s);
    driver.shot(u"Emoticons"_s);

    std::set<QByteArray> looks;
    for (const EmoticonClip* clip : driver.findAll<EmoticonClip>()) {
        EXPECT_FALSE(clip->playhead().isPlaying());
        const QImage image = clip->picture().toImage();
        ASSERT_FALSE(image.isNull());
        // The bytes are copied into the set, since the image they belong to ends with this pass of
        // the loop.
        looks.emplace(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }
    EXPECT_EQ(looks.size(), 89U);

    auto* clip = driver.find<EmoticonClip>();
    driver.hover(clip);
    // Hovering starts a clip that has come to rest, and it must rest again afterwards.
    EXPECT_TRUE(clip->playhead().isPlaying());
    driver.wait(30s);
    EXPECT_FALSE(clip->playhead().isPlaying());
}

TEST(EmoticonText, LaysOnlyTheEmoticonsOfItsPresentText) {
    Driver driver;
    auto* text = driver.stage().addNew<EmoticonText>(EmoticonText::SEAT_BUBBLE);
    text->setText(u":( :("_s);
    driver.wait(40ms);
    text->setText(u"a:)"_s);
    driver.wait(40ms);
    // 80 ms have passed since the first text but only 40 since the second, so each new text starts
    // the delay afresh and the old emoticons are not laid.
    EXPECT_FALSE(driver.sees<Emoticon>());
    driver.wait(10ms);
    ASSERT_EQ(driver.findAll<Emoticon>().size(), 1U);
    EXPECT_EQ(driver.find<Emoticon>()->position(), text->field->getCharBoundaries(1)->topLeft() + QPointF(12, -2));

    text->setText(u":D"_s);
    // Removed while emoticons are still due, so the wait below runs past their time with the text
    // off the stage.
    text->removeFromParent();
    driver.wait(1s);
    // An unknown index gives an empty emoticon, not an error.
    EXPECT_EQ(make<Emoticon>(-1)->numChildren(), 0);
}

} // namespace
} // namespace zelk

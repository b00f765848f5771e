/*
 * Checks how markup becomes formatted runs and how a text field lays them out, sizes itself and
 * finds characters and links. Positions are the field's own, so clicks can be dispatched to it
 * without a stage. The last test checks the glyphs of the fonts behind it.
 */
#include "platform/input/InputEvents.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"

#include <QRawFont>
#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(Markup, ReadsAsItsTextWithBlanksAndBreaksKept) {
    // List items start their own lines without doubling breaks, a picture leaves nothing, a stray
    // closing tag is dropped and a lone "<" stays text. Escaped markup must come back exactly as
    // it was.
    const std::pair<QString, QString> cases[] = {
        {u"a  <b>b</b>\nc<br>d<br/>"_s, u"a  b\nc\nd\n"_s},
        {u"Luật:<li>một</li><li>hai</li>hết"_s, u"Luật:\n•  một\n•  hai\nhết"_s},
        {u"<img src='/etc/passwd'>1 < 2 &amp;&lt;b&gt;</i>"_s, u"1 < 2 &<b>"_s},
        {escapeMarkup(u"<font size='90'>Lan & \"Mai\""_s), u"<font size='90'>Lan & \"Mai\""_s},
    };
    for (const auto& [markup, text] : cases) {
        const auto field = make<TextField>();
        field->setHtmlText(markup);
        EXPECT_EQ(field->text(), text);
    }
}

TEST(Markup, NestsFormatsAndPlainTextHasNone) {
    const QString markup = u"<font color ='#FF0000'>a<b>b</b></font>c"_s;
    const TextFormat base{.color = 0x112233};
    EXPECT_EQ(parseMarkup(markup, base),
              (RichText{{u"a"_s, {.color = 0xFF0000}}, {u"b"_s, {.color = 0xFF0000, .bold = true}}, {u"c"_s, base}}));
    // Text given to the constructor is taken literally, so the tags stay in a single run.
    EXPECT_EQ(make<TextField>(base, markup)->runs(), (RichText{{markup, base}}));
}

TEST(TextField, FollowsItsTextFromTheAnchoredEdgeAndWraps) {
    const auto field = make<TextField>(TextFormat{.size = 20}, u"một hai ba bốn năm sáu"_s);
    const double oneLine = field->textHeight();
    field->setAutoSize(AutoSize::Right);
    EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 4);
    // The field shrinks or grows towards the left while its right edge stays put at 100.
    EXPECT_NEAR(field->bounds().right(), 100, 1e-9);

    field->setWordWrap(true);
    // With wrapping on, a new width moves the line breaks instead of stretching the text, so the
    // scale stays 1.
    field->setWidth(90);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_NEAR(field->height(), 3 * oneLine + 4, 1e-9);
}

TEST(TextField, TellsWhereACharacterLiesAndWhichLinkWasTapped) {
    const auto field = make<TextField>(TextFormat{.size = 20, .align = TextAlign::Center});
    field->setHtmlText(u"ab\n<a href='event:go'>c</a>"_s);
    // The text reads "ab", a break, then "c", so index 2 is the break, which has no box, and 3 is
    // the link.
    EXPECT_FALSE(field->getCharBoundaries(2));
    const QRectF link = field->getCharBoundaries(3).value();
    EXPECT_NEAR(link.center().x(), 50, 0.1);
    EXPECT_GE(link.top(), field->getCharBoundaries(0)->bottom());

    QStringList opened;
    field->addEventListener(LinkEvent::LINK, field.get(), [&](LinkEvent& event) { opened << event.href; });
    // The first click hits the "a" outside the link and must open nothing.
    field->dispatchEvent(MouseEvent(MouseEvent::CLICK, field->getCharBoundaries(0)->center()));
    field->dispatchEvent(MouseEvent(MouseEvent::CLICK, link.center()));
    EXPECT_EQ(opened, QStringList{u"event:go"_s});
}

TEST(Fonts, EveryFamilyHasVietnamese) {
    for (const auto family : {Fonts::Family::Rounded, Fonts::Family::Sans, Fonts::Family::Condensed}) {
        // The same name is defined anew each time, so the lookup must follow the latest
        // definition.
        Fonts::define(u"tested"_s, {family});
        const QFont font = Fonts::fontFor({.font = u"tested"_s, .bold = true});
        const QRawFont raw = QRawFont::fromFont(font);
        // Qt quietly substitutes another family when one is not there, and the letters below would
        // then be checked in the wrong font.
        EXPECT_EQ(raw.familyName(), font.families().front());
        for (const QChar letter : u"ĐđẰẫỆỗỢữỹ"_s)
            EXPECT_TRUE(raw.supportsCharacter(letter));
    }
}

} // namespace
} // namespace zelk

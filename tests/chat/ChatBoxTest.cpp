/*
 * Drives the chat box through taps and keys, checks what it shows and sends, and tests the limiter
 * for typed lines by itself on a stepped clock. In the fixture, show() puts a line into the box
 * and returns its item, while sent collects the texts that the box passes to sendMsgFunc. The
 * drawing tests compare bubble edges and positions, so they depend on the sizes given to the box
 * there.
 */
#include "chat/Emoticon.h"
#include "chat/McChat.h"
#include "room/services/ChatLimiter.h"
#include "support/Driver.h"
#include "support/Printers.h"

namespace zelk {
namespace {

struct ChatBox : testing::Test, Driver, Scope {
    ChatBox() {
        ground->graphics().drawRect({0, 0, 960, 620}, rgba(0x3A1F10));
        box->setPosition(400, 90);
        box->sendMsgFunc = {this, [this](const QString& text) { sent << text; }};
    }

    ChatItem* show(const ChatLine& line) {
        box->renderMessageItem(line);
        // Relies on find() giving the newest item, the one just rendered.
        return find<ChatItem>();
    }

    // Added before the box, so that it lies behind it on the stage.
    Sprite* ground = stage().addNew<Sprite>();
    McChat* box = stage().addNew<McChat>(QRectF(6, 6, 430, 446), QRectF(1, 465, 442, 36), McChat::Options{20});
    QStringList sent;
};

TEST_F(ChatBox, ShowsEachKindOfLineAndFollowsTheLatest) {
    ChatItem* theirs = show({u"a:):<b>1:2</b>"_s});
    // Only the first colon parts the name from the text, which may contain more of them. The ":)"
    // that this colon seems to begin is therefore no emoticon, and the tags are shown as typed.
    EXPECT_EQ(theirs->content->field->text(), u"):<b>1:2</b>"_s);
    EXPECT_DOUBLE_EQ(theirs->bubble->width(), theirs->content->field->textWidth() + 30);

    ChatItem* mine = show({u"me:"_s + u"dài quá :D "_s.repeated(9), ChatLine::Right});
    // A long line stops widening at 250 and wraps, with its right edge at 415.
    EXPECT_DOUBLE_EQ(mine->bubble->width(), 250);
    EXPECT_DOUBLE_EQ(mine->bubble->bounds().right(), 415);
    EXPECT_DOUBLE_EQ(mine->y(), theirs->bubble->height() + 10);

    EXPECT_FALSE(show({u"Lan vào bàn"_s, ChatLine::System})->bubble->isVisible());
    show({u"Lan về nhất"_s, ChatLine::SumUp});
    // The sender is called SYSTEM but the line's kind is Left, so it gets a bubble: the kind
    // decides, not the name.
    ChatItem* named = show({u"SYSTEM:ôm >:D< nào :):("_s, ChatLine::Left, u"SYSTEM"_s});
    EXPECT_TRUE(named->bubble->isVisible());
    show({u"x:"_s + u"[sen]"_s.repeated(12)});

    // Emoticons are laid a moment after the text, so counting them at once would find too few.
    wait(100ms);
    EXPECT_EQ(findAll<Emoticon>(named).size(), 3U);
    for (ChatItem* item : findAll<ChatItem>())
        for (const Emoticon* emoticon : findAll<Emoticon>(item))
            EXPECT_TRUE(item->bubble->bounds().contains(emoticon->boundsIn(item)));
    shot(u"McChat"_s);

    for (int line = 0; line < 20; ++line)
        show({u"a:b"_s});
    // The newest line is in view, and the first one has scrolled out of reach.
    EXPECT_TRUE(reach(find<ChatItem>()->bubble));
    EXPECT_FALSE(reach(theirs->bubble));
}

TEST_F(ChatBox, KeepsOnlyTheLatestLinesWithoutAGap) {
    constexpr int EXTRA = 30;
    for (int line = 0; line < McChat::MAX_LINES + EXTRA; ++line)
        show({u"a:%1"_s.arg(line), line % 2 ? ChatLine::Left : ChatLine::Right});

    const std::vector<ChatItem*> items = findAll<ChatItem>(box);
    ASSERT_EQ(items.size(), std::size_t{McChat::MAX_LINES});
    // The first 30 lines are gone, so the oldest one left carries the number 30.
    EXPECT_EQ(items.front()->content->field->text(), QString::number(EXTRA));
    EXPECT_EQ(items.back()->content->field->text(), QString::number(McChat::MAX_LINES + EXTRA - 1));
    // The remaining lines move up to 0 and each begins where the one before it ends, so dropping
    // old lines leaves no hole.
    EXPECT_DOUBLE_EQ(items.front()->y(), 0);
    for (std::size_t index = 1; index < items.size(); ++index)
        EXPECT_DOUBLE_EQ(items[index]->y(), items[index - 1]->y() + items[index - 1]->height()) << index;
    EXPECT_TRUE(reach(items.back()->bubble));
}

TEST_F(ChatBox, SendsWhatIsTypedAndPickedUnlessEmptyTooLongOrLocked) {
    // The field is still empty, so this tap must send nothing; the list of sent texts below proves
    // it.
    tap(box->btnSend);
    type(box->txtInput, u" chào "_s);
    tap(box->btnEmoticon);
    tap(findAll<Emoticon>(box->emoticons).front());
    EXPECT_FALSE(box->emoticons->isVisible());
    type(u"!"_s);
    press(Qt::Key_Return);
    // Typed without tapping the field again: it keeps the focus after a line is sent.
    type(u"nữa"_s);
    tap(box->btnSend);
    EXPECT_EQ(sent, (QStringList{u" chào :)!"_s, u"nữa"_s}));

    // Of the 200 letters 156 remain, and the picked shortcut brings the line to 160. That is too
    // long to send, so it stays in the field.
    type(box->txtInput, QString(200, u'a'));
    tap(box->btnEmoticon);
    EXPECT_EQ(findAll<Emoticon>(box->emoticons).size(), 60U);
    tap(find<Emoticon>(box->emoticons));
    tap(box->btnSend);
    EXPECT_EQ(box->txtInput->text(), QString(156, u'a') + u"[xu]"_s);

    tap(box->btnEmoticon);
    tapAt({5, 5});
    EXPECT_FALSE(box->emoticons->isVisible());

    box->enableInput(false);
    // The lock holds for the Return key as well as for the button; the count of two covers the
    // overlong line too.
    press(Qt::Key_Return);
    EXPECT_FALSE(reach(box->btnSend));
    EXPECT_EQ(sent.size(), 2);
}

TEST(ChatLimiter, LongerLinesNeedLongerPauses) {
    SteppedScheduler clock;
    ChatLimiter limiter;
    // The pause needed depends on the new line's length: 800 ms up to 25 characters, 1000 up to
    // 50, 2000 up to 100, 3000 beyond. A refused line does not restart the wait: 799 ms fails, and
    // 1 ms later the 800 are reached. 157 characters are refused even after 9 s.
    const struct {
        Millis pause;
        int length;
        bool goes;
    } lines[] = {{9s, 157, false}, {0s, 156, true},     {799ms, 1, false}, {1ms, 25, true},      {999ms, 26, false},
                 {1ms, 50, true},  {1999ms, 51, false}, {1ms, 100, true},  {2999ms, 101, false}, {1ms, 101, true}};
    for (const auto& [pause, length, goes] : lines) {
        clock.advance(pause);
        EXPECT_EQ(limiter.admit(QString(length, u'a')), goes) << length;
    }
}

} // namespace
} // namespace zelk

/*
 * Checks how values are stored, encoded into frames and decoded again. The first test reads typed
 * values from objects and arrays, the second sends each type through encodeFrame() and
 * decodeFrame(), and the third feeds the decoder malformed bytes, which it must answer with an
 * empty result. Two helpers build the frames: one wraps a value in a message, the other nests
 * arrays.
 */
#include "platform/gameserver/Frame.h"
#include "platform/gameserver/Link.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

QByteArray frameWith(const DataValue& value) {
    return encodeFrame(Message{MessageType::ExtensionResponse, {{"v", value}}});
}

// Wraps the number 1 in as many arrays as asked: a depth of 2 gives [[1]], a depth of 0 the bare
// number.
DataValue nested(int depth) {
    DataValue value = 1;
    for (int level = 0; level < depth; ++level)
        value = DataArray().add(value);
    return value;
}

TEST(DataObject, ReadsAValueOnlyAsTheTypeItWasWrittenWith) {
    DataObject object{{"z", Byte(2)}, {"row", DataArray{7, u"Lan"_s}}, {"c", 5e9}, {"huge", 1e30}};
    EXPECT_EQ(object.require<Byte>("z"), 2);
    EXPECT_EQ(object.get<int>("z"), std::nullopt);
    EXPECT_THROW(object.require<int>("z"), BadMessage);
    EXPECT_THROW(object.require<int>("absent"), BadMessage);
    EXPECT_EQ(object.require<DataArray>("row").get<QString>(1), u"Lan"_s);
    EXPECT_THROW(object.require<DataArray>("row").require<int>(2), BadMessage);
    // A double counts as a whole number when a 64-bit integer can hold it: 5e9 can be held, 1e30
    // is far too large.
    EXPECT_EQ(object.value("c").wholeNumber(), 5'000'000'000);
    EXPECT_EQ(object.value("huge").wholeNumber(), std::nullopt);

    // Putting an existing key replaces both value and type, so the size stays at 4.
    object.put("z", true);
    EXPECT_EQ(object.size(), 4);
    EXPECT_EQ(object.get<bool>("z"), true);
}

TEST(Frame, CarriesEveryTypeUnchanged) {
    // The large qint64 is 2^53 + 1, which a double would round to 2^53, so it proves that longs do
    // not pass through one. The nested arrays stop one short of the limit because the message body
    // takes up a level itself.
    const DataArray values{{},
                           true,
                           Byte(-128),
                           1,
                           qint64(1),
                           qint64(9'007'199'254'740'993),
                           1.0,
                           u"Phỏm"_s,
                           BoolList{true},
                           ByteList{-1, 51},
                           IntList{},
                           LongList{},
                           DoubleList{0.5},
                           QStringList{u"ù"_s},
                           DataObject{{"k", 3}},
                           nested(MAX_NESTING - 1)};
    for (const DataValue& value : values) {
        const auto frame = decodeFrame(frameWith(value));
        ASSERT_TRUE(frame) << "type " << value.variant().index();
        EXPECT_TRUE(std::get<Message>(*frame).body.value("v") == value) << "type " << value.variant().index();
    }
}

TEST(Frame, RefusesWhatIsMalformed) {
    // Begins a frame up to the point where the value of "v" belongs, so a case has to supply only
    // the bytes of that value.
    const auto bodyOf = [](const char* hex) {
        return QByteArray::fromHex("83 02 01 a1 61 76") + QByteArray::fromHex(hex);
    };
    // Proves the shared beginning valid, so that the refusals below are due to the value. The out
    // of range byte case differs from this one by a single step, 128 instead of 127.
    ASSERT_TRUE(decodeFrame(bodyOf("d9b7fc 18 7f")));

    // Each case breaks one rule. The bottomless one has to be refused by its depth before
    // recursion exhausts the stack, and the text in the last fills the frame limit by itself, so
    // the bytes around it exceed it.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"no array", QByteArray::fromHex("02")},
        {"unknown kind", QByteArray::fromHex("81 09")},
        {"another version", QByteArray::fromHex("84 00 02 40 00")},
        {"cut short", frameWith(u"text"_s).chopped(1)},
        {"bytes after the end", frameWith(1) + '\0'},
        {"body is no object", QByteArray::fromHex("83 02 01 80")},
        {"key is no text", QByteArray::fromHex("83 02 01 a1 01 01")},
        {"byte out of range", bodyOf("d9b7fc 18 80")},
        {"int out of range", bodyOf("1a 80000000")},
        {"text in a list of ints", bodyOf("d9b800 81 60")},
        {"unknown tag", bodyOf("d9ffff 01")},
        {"a length that lies", bodyOf("9b 00000000ffffffff")},
        {"too deep", frameWith(nested(MAX_NESTING))},
        {"bottomless", QByteArray(100'000, '\x81')},
        {"too long", frameWith(QString(Link::MAX_FRAME_BYTES, u'x'))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(decodeFrame(bytes)) << name;
}

} // namespace
} // namespace zelk

/*
 * Holds the table of emoticon scripts and the playhead that runs one of them frame by frame. Small
 * builders turn each table row into a script of one of three kinds, and find() hands out a pointer
 * into the table. A playhead starts out playing: step() moves it on through enter(), which counts
 * passes, jumps at the last frame and calls rest() when the script is done. After that step() does
 * nothing until replay() sets it going again.
 */
#include "chat/ClipScript.h"

#include <algorithm>

namespace zelk {
namespace {

using enum ClipScript::Kind;
using enum ClipScript::Motion;
using Motion = ClipScript::Motion;

constexpr int ONWARDS = ClipScript::ONWARDS;
// Entering this frame is what counts a pass; a counted clip shows frame 1 before its loop, not in
// it.
constexpr int LOOP_START = 2;

// The values meet their fields by position, here and in resumed(), so a field added or moved in
// ClipScript would silently shift these ints.
constexpr ClipScript counted(int number, Motion motion, int rest, int passes, int last, int replayFrom, int done) {
    return {number, motion, Counted, rest, last, LOOP_START, passes, replayFrom, done};
}

/// Rests on the last frame of its loop.
constexpr ClipScript looped(int number, Motion motion, int rest, int passes, int replayFrom, int done) {
    // Needs a real frame in `replayFrom`: with ONWARDS the next step would go past `last`, and no
    // later frame would send it back.
    return counted(number, motion, rest, passes, rest, replayFrom, done);
}

constexpr ClipScript restarted(int number, Motion motion, int rest, int replayFrom) {
    return {
        .number = number, .motion = motion, .kind = Restarted, .rest = rest, .last = rest, .replayFrom = replayFrom};
}

// Script 27 rests on 45; the pointer takes it on through 46 to 66, and 67 leads straight back to
// 45, where it rests again. Script 33 goes from 67 to 1 instead, and plays up to 55 once more.
constexpr ClipScript resumed(int number, Motion motion, int rest, int last, int afterLast) {
    return {number, motion, Resumed, rest, last, afterLast};
}

// find() takes the first row with a number, so a number may stand here only once; the order of the
// rows is free.
constexpr ClipScript SCRIPTS[] = {
    // number, motion, rest, passes, replay from, passes done at a replay
    looped(3, Sway, 49, 5, 1, 0),
    looped(5, Sway, 47, 5, 13, 1),
    looped(6, Pulse, 123, 2, 10, 1),
    looped(7, Sway, 135, 2, 17, 1),
    looped(8, Hop, 41, 7, 34, 1),
    looped(13, Sway, 84, 3, 10, 1),
    looped(14, Bob, 103, 3, 4, 1),
    looped(15, Pulse, 125, 2, 34, 1),
    looped(16, Hop, 113, 2, 15, 1),
    looped(17, Sway, 81, 3, 11, 1),
    looped(19, Shake, 94, 3, 23, 1),
    looped(22, Sway, 91, 3, 78, 1),
    looped(26, Spin, 89, 3, 17, 1),
    looped(28, Shake, 76, 4, 5, 1),
    looped(29, Sway, 83, 3, 5, 1),
    looped(31, Shake, 89, 3, 14, 1),
    looped(34, Hop, 90, 3, 4, 1),
    looped(36, Sway, 85, 3, 6, 1),
    looped(39, Hop, 49, 2, 2, 0),
    looped(41, Shiver, 7, 13, 2, 1),
    looped(42, Shiver, 10, 31, 2, 1),
    looped(43, Shiver, 6, 58, 2, 1),
    looped(45, Sway, 23, 15, 2, 1),
    looped(46, Hop, 121, 2, 47, 1),
    looped(47, Pulse, 63, 4, 10, 1),
    looped(48, Drift, 130, 2, 21, 1),
    looped(49, Shake, 74, 3, 10, 1),
    looped(50, Sway, 85, 3, 34, 1),
    looped(51, Hop, 78, 3, 34, 1),
    looped(52, Sway, 64, 4, 34, 1),
    looped(55, Drift, 19, 15, 2, 1),
    looped(56, Shiver, 14, 20, 2, 1),
    looped(57, Hop, 31, 10, 2, 1),
    looped(59, Pulse, 83, 3, 13, 1),
    looped(64, Shake, 57, 5, 13, 1),
    looped(68, Drift, 17, 5, 2, 0),
    looped(69, Sway, 33, 7, 2, 0),
    looped(71, Spin, 75, 3, 9, 1),
    looped(76, Hop, 32, 8, 2, 0),
    looped(77, Sway, 27, 10, 2, 0),
    looped(79, Shiver, 12, 30, 2, 0),
    looped(100, Pulse, 121, 2, 18, 0),
    looped(101, Hop, 61, 4, 11, 0),
    looped(102, Sway, 51, 5, 2, 0),
    looped(103, Shiver, 12, 23, 2, 0),
    looped(105, Hop, 84, 3, 12, 0),
    looped(106, Drift, 101, 2, 8, 1),
    looped(107, Shake, 112, 2, 21, 1),

    // number, motion, rest, passes, last frame, replay from, passes done at a replay
    counted(1, Bob, 48, 2, 138, 21, 1),
    counted(2, Bob, 49, 2, 133, 22, 1),
    counted(4, Hop, 42, 2, 131, 21, 1),
    counted(10, Shake, 7, 4, 88, 66, 1),
    counted(11, Pulse, 10, 4, 84, 57, 1),
    counted(12, Shake, 30, 3, 88, ONWARDS, 0),
    counted(20, Bob, 33, 7, 37, ONWARDS, 1),
    counted(23, Bob, 17, 2, 133, 66, 0),
    counted(24, Hop, 16, 3, 128, ONWARDS, 1),
    counted(32, Bob, 15, 3, 93, 44, 1),
    counted(38, Drift, 46, 3, 109, ONWARDS, 1),
    counted(40, Pulse, 70, 3, 73, ONWARDS, 0),
    // Tests its passes early, as those above do; its drawing ends on frame 100, which goes back to 2 too, so that it
    // comes to rest.
    counted(65, Bob, 80, 3, 100, 10, 1),
    counted(21, Shiver, 1, 30, 6, ONWARDS, 0),

    // number, motion, rest, replay from
    restarted(9, Pulse, 218, 24),
    restarted(18, Drift, 68, 16),
    restarted(25, Sway, 73, 48),
    restarted(37, Shake, 136, 16),
    restarted(63, Hop, 181, 30),
    restarted(66, Sway, 100, 17),
    restarted(67, Hop, 53, 28),
    restarted(70, Shake, 62, 12),
    restarted(108, Sway, 40, 7),
    restarted(109, Pulse, 84, 50),
    restarted(110, Sway, 88, 46),
    restarted(111, Bob, 68, 10),
    restarted(114, Spin, 105, 1),

    // number, motion, rest, last frame, the frame after it
    resumed(27, Pulse, 45, 67, 45),
    resumed(30, Drift, 28, 41, 28),
    resumed(33, Sway, 55, 67, 1),
    resumed(35, Pulse, 88, 100, 1),
    resumed(44, Sway, 75, 87, 1),
    resumed(58, Sway, 20, 32, 1),
    resumed(60, Sway, 99, 111, 1),
    resumed(61, Spin, 74, 86, 1),
    resumed(62, Pulse, 117, 129, 1),
    resumed(78, Drift, 57, 69, 1),
    resumed(104, Sway, 108, 120, 8),
    resumed(112, Hop, 55, 71, 30),
    resumed(113, Pulse, 16, 26, 16),
    resumed(115, Sway, 64, 76, 1),
};

} // namespace

std::span<const ClipScript> ClipScript::all() {
    return SCRIPTS;
}

const ClipScript* ClipScript::find(int number) {
    const auto* found = std::ranges::find(SCRIPTS, number, &ClipScript::number);
    return found == std::end(SCRIPTS) ? nullptr : found;
}

void Playhead::step() {
    if (playing_)
        enter(frame_ + 1);
}

void Playhead::replay() {
    // A clip under way ignores the pointer, except a restarted one that has rested before: its
    // first showing runs to the end, later ones can begin afresh.
    if (playing_ && !(script_.kind == Restarted && hasRested_))
        return;
    playing_ = true;
    // Script 5 replays from frame 13 with one pass done, so four more entries into frame 2 make up
    // its five.
    passes_ = script_.replayCount;
    if (script_.replayFrom != ONWARDS)
        enter(script_.replayFrom);
}

// A looping clip does not stay on `last`: script 3 goes from 48 to 49 and at once to 2, until its
// fifth pass lets it rest on 49.
void Playhead::enter(int frame) {
    frame_ = frame;
    if (frame == LOOP_START)
        ++passes_;

    // A clip that rests before its loop goes there as soon as its last pass begins.
    const bool isAtRest = frame == std::max(script_.rest, LOOP_START);
    // Resting is tested before jumping because a looped clip does both on one frame; the other way
    // round it would loop for ever.
    if (isAtRest && (script_.kind != Counted || passes_ == script_.passes))
        rest();
    else if (frame == script_.last)
        enter(script_.afterLast);
}

void Playhead::rest() {
    // Script 21 rests on 1 but is stopped on entering 2, so the frame has to be set back here.
    frame_ = script_.rest;
    playing_ = false;
    hasRested_ = true;
}

} // namespace zelk

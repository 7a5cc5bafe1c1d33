/*
 * Checks that FindHeaderFaults marks a tempo text that gives no number above 0 and a tick count
 * below 1, each independently of the other, and that Any() reports either.
 */
#include "core/header_faults.h"

#include <gtest/gtest.h>

namespace stepwright {
namespace {

TEST(HeaderFaults, TempoAndTickCountThatLeaveNothingToPlay) {
    struct Case {
        const wchar_t* bpm;
        int32_t tickCount;
        bool tempo, tickCountFault;
    };
    // Letters after a number do not spoil it: "150.25abc" passes as a tempo, while "abc" is a
    // fault.
    const Case cases[] = {
        {L"120.00", 4, false, false}, {L"150.25abc", 1, false, false}, {L"abc", 4, true, false},
        {L"0", 4, true, false},       {L"-120", 4, true, false},       {L"", 4, true, false},
        {L"120", 0, false, true},     {L"120", -3, false, true},       {L"x", -1, true, true},
    };
    for (const Case& c : cases) {
        SongInfo song;
        song.BPM = c.bpm;
        song.TICKCOUNT = c.tickCount;
        const HeaderFaults faults = FindHeaderFaults(song);
        EXPECT_EQ(faults.tempo, c.tempo) << "BPM " << testing::PrintToString(std::wstring(c.bpm));
        EXPECT_EQ(faults.tickCount, c.tickCountFault) << "TICKCOUNT " << c.tickCount;
        EXPECT_EQ(faults.Any(), c.tempo || c.tickCountFault);
    }
}

}  // namespace
}  // namespace stepwright

#include "core/song_info.h"

namespace stepwright {

// writePosition: a save writes the title, tempo, start time and player first,
// then the rest in declaration order.
const std::array<SongInfoField, kSongFieldCount> kSongInfoFields = {{
    {SongField::TITLE, "TITLE", L"#TITLE:", &SongInfo::TITLE, nullptr, HeaderLine::Always, 0,
     kInSsc},
    {SongField::PLAYER, "PLAYER", L"#PLAYER:", &SongInfo::PLAYER, nullptr, HeaderLine::Always, 3,
     kInSsc | kInUcs},
    {SongField::BPM, "BPM", L"#BPM:", &SongInfo::BPM, nullptr, HeaderLine::Always, 1,
     kInSsc | kInUcs},
    {SongField::STARTTIME, "STARTTIME", L"#STARTTIME:", nullptr, &SongInfo::STARTTIME,
     HeaderLine::Always, 2, kInSsc | kInUcs},
    {SongField::TICKCOUNT, "TICKCOUNT", L"#TICKCOUNT:", nullptr, &SongInfo::TICKCOUNT,
     HeaderLine::Always, 4, kInSsc | kInUcs},
    {SongField::INTROFILE, "INTROFILE", L"#INTROFILE:", &SongInfo::INTROFILE, nullptr,
     HeaderLine::WhenSet, 5, kNoExchangePlace},
    {SongField::SONGFILE, "SONGFILE", L"#SONGFILE:", &SongInfo::SONGFILE, nullptr,
     HeaderLine::WhenSet, 6, kInSsc},
    {SongField::DISCFILE, "DISCFILE", L"#DISCFILE:", &SongInfo::DISCFILE, nullptr,
     HeaderLine::WhenSet, 7, kNoExchangePlace},
    {SongField::TITLEFILE, "TITLEFILE", L"#TITLEFILE:", &SongInfo::TITLEFILE, nullptr,
     HeaderLine::WhenSet, 8, kNoExchangePlace},
    {SongField::DIFFICULTY, "DIFFICULTY", L"#DIFFICULTY:", nullptr, &SongInfo::DIFFICULTY,
     HeaderLine::WhenSet, 9, kInSsc},
    {SongField::BPM2, "BPM2", L"#BPM2:", &SongInfo::BPM2, nullptr, HeaderLine::WhenSet, 10,
     kNoExchangePlace},
    {SongField::BPM3, "BPM3", L"#BPM3:", &SongInfo::BPM3, nullptr, HeaderLine::WhenSet, 11,
     kNoExchangePlace},
    {SongField::BUNKI, "BUNKI", L"#BUNKI:", nullptr, &SongInfo::BUNKI, HeaderLine::WhenSet, 12,
     kNoExchangePlace},
    {SongField::BUNKI2, "BUNKI2", L"#BUNKI2:", nullptr, &SongInfo::BUNKI2, HeaderLine::WhenSet, 13,
     kNoExchangePlace},
    {SongField::STARTTIME2, "STARTTIME2", L"#STARTTIME2:", nullptr, &SongInfo::STARTTIME2,
     HeaderLine::WhenSet, 14, kNoExchangePlace},
    {SongField::STARTTIME3, "STARTTIME3", L"#STARTTIME3:", nullptr, &SongInfo::STARTTIME3,
     HeaderLine::WhenSet, 15, kNoExchangePlace},
}};

}  // namespace stepwright

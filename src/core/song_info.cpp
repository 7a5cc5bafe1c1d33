#include "core/song_info.h"

namespace stepwright {

const std::array<SongInfoField, 16> kSongInfoFields = {{
    {"TITLE", L"#TITLE:", &SongInfo::TITLE, nullptr},
    {"PLAYER", L"#PLAYER:", &SongInfo::PLAYER, nullptr},
    {"BPM", L"#BPM:", &SongInfo::BPM, nullptr},
    {"STARTTIME", L"#STARTTIME:", nullptr, &SongInfo::STARTTIME},
    {"TICKCOUNT", L"#TICKCOUNT:", nullptr, &SongInfo::TICKCOUNT},
    {"INTROFILE", L"#INTROFILE:", &SongInfo::INTROFILE, nullptr},
    {"SONGFILE", L"#SONGFILE:", &SongInfo::SONGFILE, nullptr},
    {"DISCFILE", L"#DISCFILE:", &SongInfo::DISCFILE, nullptr},
    {"TITLEFILE", L"#TITLEFILE:", &SongInfo::TITLEFILE, nullptr},
    {"DIFFICULTY", L"#DIFFICULTY:", nullptr, &SongInfo::DIFFICULTY},
    {"BPM2", L"#BPM2:", &SongInfo::BPM2, nullptr},
    {"BPM3", L"#BPM3:", &SongInfo::BPM3, nullptr},
    {"BUNKI", L"#BUNKI:", nullptr, &SongInfo::BUNKI},
    {"BUNKI2", L"#BUNKI2:", nullptr, &SongInfo::BUNKI2},
    {"STARTTIME2", L"#STARTTIME2:", nullptr, &SongInfo::STARTTIME2},
    {"STARTTIME3", L"#STARTTIME3:", nullptr, &SongInfo::STARTTIME3},
}};

}  // namespace stepwright

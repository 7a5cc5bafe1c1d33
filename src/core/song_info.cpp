#include "core/song_info.h"

namespace stepwright {

const std::array<SongInfoField, 16> kSongInfoFields = {{
    {"TITLE", &SongInfo::TITLE, nullptr},
    {"PLAYER", &SongInfo::PLAYER, nullptr},
    {"BPM", &SongInfo::BPM, nullptr},
    {"STARTTIME", nullptr, &SongInfo::STARTTIME},
    {"TICKCOUNT", nullptr, &SongInfo::TICKCOUNT},
    {"INTROFILE", &SongInfo::INTROFILE, nullptr},
    {"SONGFILE", &SongInfo::SONGFILE, nullptr},
    {"DISCFILE", &SongInfo::DISCFILE, nullptr},
    {"TITLEFILE", &SongInfo::TITLEFILE, nullptr},
    {"DIFFICULTY", nullptr, &SongInfo::DIFFICULTY},
    {"BPM2", &SongInfo::BPM2, nullptr},
    {"BPM3", &SongInfo::BPM3, nullptr},
    {"BUNKI", nullptr, &SongInfo::BUNKI},
    {"BUNKI2", nullptr, &SongInfo::BUNKI2},
    {"STARTTIME2", nullptr, &SongInfo::STARTTIME2},
    {"STARTTIME3", nullptr, &SongInfo::STARTTIME3},
}};

}  // namespace stepwright

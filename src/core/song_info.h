#pragma once
// The sixteen header fields of a chart, named after their tags in the file.
// An empty text or a negative number means "unset".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stepwright {

struct SongInfo {
    std::wstring TITLE = L"New PTN";
    std::wstring PLAYER = L"SINGLE";
    std::wstring BPM = L"120.00";
    int32_t STARTTIME = 0;
    int32_t TICKCOUNT = 4;
    std::wstring INTROFILE;
    std::wstring SONGFILE;
    std::wstring DISCFILE;
    std::wstring TITLEFILE;
    int32_t DIFFICULTY = -1;
    std::wstring BPM2;
    std::wstring BPM3;
    int32_t BUNKI = -1;
    int32_t BUNKI2 = -1;
    int32_t STARTTIME2 = -1;
    int32_t STARTTIME3 = -1;

    bool operator==(const SongInfo&) const = default;
};

// As the editor opens a chart: anything but "SINGLE" exactly plays on both pads.
inline bool PlaysDouble(const SongInfo& song) { return song.PLAYER != L"SINGLE"; }

// The fields by name, in declaration order: the index into kSongInfoFields.
enum class SongField : uint8_t {
    TITLE,
    PLAYER,
    BPM,
    STARTTIME,
    TICKCOUNT,
    INTROFILE,
    SONGFILE,
    DISCFILE,
    TITLEFILE,
    DIFFICULTY,
    BPM2,
    BPM3,
    BUNKI,
    BUNKI2,
    STARTTIME2,
    STARTTIME3,
};
inline constexpr size_t kSongFieldCount = 16;

// When a save writes a field's line.
enum class HeaderLine : uint8_t {
    Always,   // every save; an empty text as the field's default
    WhenSet,  // a text that is not empty, a number that is not negative
};

// Which exchange formats have a place for a field (a bit set); an export
// warns of a field that is set but has none.
enum ExchangePlace : uint8_t { kNoExchangePlace = 0, kInSsc = 1, kInUcs = 2 };

// One header field: exactly one of text and number is set.
struct SongInfoField {
    SongField field;
    const char* tag;
    std::wstring_view prefix;  // "#TAG:" as it starts the field's line
    std::wstring SongInfo::*text;
    int32_t SongInfo::*number;
    HeaderLine line;
    uint8_t writePosition;   // the line's place among the header lines of a save
    uint8_t exchangePlaces;  // ExchangePlace bits
};

// All sixteen fields in declaration order. The first ten are the tags a
// chart file may hold; the other six are written when set but refused when
// read.
extern const std::array<SongInfoField, kSongFieldCount> kSongInfoFields;
inline constexpr size_t kReadableFieldCount = 10;

inline const SongInfoField& FieldInfo(SongField field) {
    return kSongInfoFields[static_cast<size_t>(field)];
}

// The tags of the text fields that a saved chart cannot hold as they are:
// an empty title, player or tempo is saved as its default, and line breaks
// inside a value as blanks (chart_writer.cpp). Characters that code page 949
// cannot hold are counted by the save itself.
std::vector<const char*> FieldsSavedOtherwise(const SongInfo& song);

// The header lines a save writes for these fields, in code page 949
// (chart_writer.cpp).
std::string SavedHeaderBytes(const SongInfo& song);

}  // namespace stepwright

#pragma once
// Which encoding a chart's header texts are in, when its bytes read both as
// code page 949 and as UTF-8. Only the header texts carry anything but ASCII,
// and the decision looks only at the header a save writes, so that a chart
// saved (always in code page 949) reads back as the chart that was saved.

#include <optional>

#include "core/song_info.h"

namespace stepwright {

// Whether the header that saving `song` writes is strict UTF-8 with
// multi-byte characters that reads as code page 949 only through its rarely
// used extension: what UTF-8 Hangul misread as code page 949 nearly always is.
bool SavedHeaderLooksLikeUtf8(const SongInfo& song);

// The header texts of a chart read as code page 949, taken as UTF-8 instead
// when they look like it; nothing when they do not, or when the UTF-8 texts,
// saved in code page 949, would look like UTF-8 once more (the code page 949
// reading then stands, and a save reads back the same).
std::optional<SongInfo> HeaderTextsAsUtf8(const SongInfo& song);

}  // namespace stepwright

/*
 * Works out whether header texts read as code page 949 are really UTF-8 by encoding them back to
 * bytes and decoding those again. The result is a changed copy, so the caller's `song` keeps its
 * texts when the attempt is given up halfway.
 */
#include "core/chart_encoding.h"

#include "core/codepage.h"

namespace stepwright {

bool SavedHeaderLooksLikeUtf8(const SongInfo& song) {
    const std::string header = SavedHeaderBytes(song);
    return IsMultibyteUtf8(header) && UsesCp949Extension(header);
}

std::optional<SongInfo> HeaderTextsAsUtf8(const SongInfo& song) {
    if (!SavedHeaderLooksLikeUtf8(song)) return std::nullopt;
    SongInfo asUtf8 = song;
    for (const SongInfoField& field : kSongInfoFields) {
        if (!field.text) continue;
        // The bytes the file held: code page 949 decoding is one to one.
        const std::string bytes = EncodeCp949(song.*field.text);
        // UTF-8 never yields more characters than it has bytes, so this room is enough.
        std::wstring text(bytes.size(), L'\0');
        const std::optional<size_t> length = DecodeUtf8Text(bytes, text.data());
        if (!length) return std::nullopt;
        text.resize(*length);
        asUtf8.*field.text = std::move(text);
    }
    if (SavedHeaderLooksLikeUtf8(asUtf8)) return std::nullopt;
    return asUtf8;
}

}  // namespace stepwright

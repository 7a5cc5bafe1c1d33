/*
 * Converts between 32-bit wide text and bytes: code page 949 through iconv, UTF-8 by its own bit
 * arithmetic. The decoders that return nothing on a fault write through a bare pointer into a
 * buffer sized by the byte count, which holds because no byte sequence yields more characters than
 * it has bytes. EncodeCp949, ToUtf8 and FromUtf8 do not give up on bad input but put a replacement
 * in and go on. Each code page conversion opens its own iconv descriptor, so calls share no
 * conversion state.
 */
#include "core/codepage.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <stdexcept>

namespace stepwright {
namespace {

// wchar_t is UTF-32 here; iconv's "WCHAR_T" would follow the locale, so name
// the byte order explicitly.
constexpr const char* kWideName =
    (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) ? "UTF-32LE" : "UTF-32BE";
static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32");

// Owns one conversion descriptor. Copying is deleted because two owners would close it twice.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        // iconv_open reports failure as -1, not null. Throwing here also keeps the destructor from
        // running, so iconv_close is never given that value.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~IconvHandle() { iconv_close(handle_); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    iconv_t get() const { return handle_; }

private:
    iconv_t handle_;
};

bool IsAscii(unsigned char c) { return c < 0x80; }

}  // namespace

// Never more characters than bytes: out has room for bytes.size(), written
// through a pointer without a check per character.
static std::optional<size_t> DecodeInto(std::string_view bytes, wchar_t* const out,
                                        size_t* badOffset, bool textMode) {
    wchar_t* next = out;
    IconvHandle cd(kWideName, "CP949");
    size_t i = 0;
    while (i < bytes.size()) {
        // ASCII is ASCII in code page 949; only runs of other bytes go through iconv.
        // CR and LF are never part of a double-byte character, so line ends
        // can be translated here.
        for (; i < bytes.size() && IsAscii(static_cast<unsigned char>(bytes[i])); ++i) {
            // A CR that is the last byte stays, as no LF can be seen after it; whoever decodes in
            // pieces must not cut between the two.
            if (textMode && bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                continue;
            *next++ = static_cast<wchar_t>(bytes[i]);
        }
        size_t runEnd = i;
        while (runEnd < bytes.size() && !IsAscii(static_cast<unsigned char>(bytes[runEnd]))) {
            // A trail byte may be ASCII-range (0x41..0x5A, 0x61..0x7A): keep the pair together.
            runEnd += (runEnd + 1 < bytes.size()) ? 2 : 1;
        }
        if (runEnd == i) continue;
        runEnd = std::min(runEnd, bytes.size());
        char* in = const_cast<char*>(bytes.data() + i);
        size_t inLeft = runEnd - i;
        char* outPtr = reinterpret_cast<char*>(next);
        size_t outLeft = static_cast<size_t>(out + bytes.size() - next) * sizeof(wchar_t);
        if (iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            // iconv leaves the input pointer at the start of the sequence it could not convert, so
            // for a bad pair this is the offset of its lead byte.
            if (badOffset) *badOffset = static_cast<size_t>(in - bytes.data());
            return std::nullopt;
        }
        next = reinterpret_cast<wchar_t*>(outPtr);
        i = runEnd;
    }
    return static_cast<size_t>(next - out);
}

static std::optional<std::wstring> Decode(std::string_view bytes, size_t* badOffset,
                                          bool textMode) {
    // One character per byte is the most DecodeInto can write; a pair gives one character for two
    // bytes, hence the cut afterwards.
    std::wstring text(bytes.size(), L'\0');
    std::optional<size_t> length = DecodeInto(bytes, text.data(), badOffset, textMode);
    if (!length) return std::nullopt;
    text.resize(*length);
    return text;
}

std::optional<std::wstring> DecodeCp949(std::string_view bytes, size_t* badOffset) {
    return Decode(bytes, badOffset, false);
}

std::optional<std::wstring> DecodeCp949Text(std::string_view bytes, size_t* badOffset) {
    return Decode(bytes, badOffset, true);
}

std::optional<size_t> DecodeCp949Text(std::string_view bytes, wchar_t* text, size_t* badOffset) {
    return DecodeInto(bytes, text, badOffset, true);
}

std::optional<size_t> DecodeUtf8Text(std::string_view bytes, wchar_t* const text,
                                     size_t* badOffset) {
    // The least value each length may carry, indexed by the number of trail bytes. C1 BF decodes
    // to 0x7F, below 0x80, and is refused as overlong.
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    wchar_t* next = text;
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            if (!(lead == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
                *next++ = static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        const int extra = (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        bool valid = extra > 0 && i + static_cast<size_t>(extra) < bytes.size();
        uint32_t c = valid ? lead & (0x3Fu >> extra) : 0;
        for (int k = 1; valid && k <= extra; ++k) {
            const auto trail = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
            valid = (trail & 0xC0) == 0x80;
            c = (c << 6) | (trail & 0x3Fu);
        }
        // The valid flag has to be tested first: extra is -1 for a bad lead byte and must not
        // index kLeast.
        if (!valid || c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            if (badOffset) *badOffset = i;
            return std::nullopt;
        }
        *next++ = static_cast<wchar_t>(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return static_cast<size_t>(next - text);
}

// Steps pair by pair from the start, so that a trail byte is not taken for a lead. The UTF-8 bytes
// EA B0 80 EA B0 80 give the pair EA B0, which passes, then 80 EA, whose lead is below 0xA1, so
// the answer is true. A lone last byte decides nothing.
bool UsesCp949Extension(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) continue;
        if (i + 1 >= bytes.size()) return false;
        const auto trail = static_cast<unsigned char>(bytes[++i]);
        if (lead < 0xA1 || trail < 0xA1) return true;
    }
    return false;
}

bool IsMultibyteUtf8(std::string_view bytes) {
    const auto first = std::find_if(bytes.begin(), bytes.end(),
                                    [](char c) { return !IsAscii(static_cast<unsigned char>(c)); });
    if (first == bytes.end()) return false;
    std::wstring text(bytes.size(), L'\0');
    return DecodeUtf8Text(bytes, text.data()).has_value();
}

std::string EncodeCp949(std::wstring_view text, size_t* replaced) {
    std::string out;
    out.reserve(text.size());
    size_t replacements = 0;
    IconvHandle cd("CP949", kWideName);
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] >= 0 && text[i] < 0x80)
            out.push_back(static_cast<char>(text[i++]));
        size_t runEnd = i;
        while (runEnd < text.size() && !(text[runEnd] >= 0 && text[runEnd] < 0x80)) ++runEnd;
        while (i < runEnd) {
            char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text.data() + i));
            size_t inLeft = (runEnd - i) * sizeof(wchar_t);
            // A run may outgrow this: of 600 Hangul characters at two bytes each, the first 256
            // fill it, iconv stops with E2BIG, and the loop goes on from the 257th.
            char buffer[512];
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t result = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            // inLeft counts the bytes not consumed, so i lands on the first character not
            // converted, after success, a full buffer or a failure alike.
            i = runEnd - inLeft / sizeof(wchar_t);
            if (result == static_cast<size_t>(-1) && errno != E2BIG) {
                // EILSEQ (no such character) or EINVAL: write '?' for that character.
                out.push_back('?');
                ++replacements;
                ++i;
                // Puts the descriptor back to its initial state before it is used for the
                // characters after the failed one.
                iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
            }
        }
    }
    if (replaced) *replaced = replacements;
    return out;
}

std::string ToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<uint32_t>(wc);
        // A negative wchar_t becomes a huge unsigned value and is caught here too, so the output
        // is always well-formed UTF-8.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+AC00 becomes EA B0 80: the top four bits give A, the middle six 30, the low six
            // 00.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::wstring FromUtf8(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        uint32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (t & 0x3F);
        }
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(L'\xFFFD');
            // Only one byte is skipped, so the rest is looked at afresh: E2 82 41 gives U+FFFD for
            // E2, another for 82, then the letter A.
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(c));
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace stepwright

#pragma once
// One step row: exactly thirteen panel codes, held inline, one byte each.
// A chart has up to a million rows: a heap block per row would dominate
// opening and closing a chart, and wide characters would quadruple its size.
// The codes are ASCII ('0', '1', '2', '4' from files and the clipboard, which
// are validated before they become rows); the interface speaks wide
// characters like the rest of the chart.

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace stepwright {

inline constexpr std::wstring_view kEmptyStepRow = L"0000000000000";
inline constexpr std::wstring_view kEndRow = L"2222222222222";

class StepRow {
public:
    static constexpr size_t kLength = 13;

    // Writes one code through row[panel] = L'4'.
    class CodeRef {
    public:
        CodeRef& operator=(wchar_t code) {
            code_ = Narrow(code);
            return *this;
        }
        CodeRef& operator=(const CodeRef& other) { return *this = static_cast<wchar_t>(other); }
        operator wchar_t() const {
            return static_cast<wchar_t>(code_);
        }  // NOLINT: reads like a character

    private:
        friend class StepRow;
        explicit CodeRef(char& code) : code_(code) {}
        char& code_;
    };

    StepRow() : StepRow(kEmptyStepRow) {}
    // Anything shorter than thirteen codes is padded with empty panels,
    // anything longer cut; a character outside ASCII becomes '?'.
    StepRow(
        std::wstring_view text) {  // NOLINT(google-explicit-constructor): rows read like strings
        if (text.size() == kLength) {
            // The common case, without a branch per code (opening a chart
            // builds every row this way).
            uint32_t bits = 0;
            for (size_t i = 0; i < kLength; ++i) {
                codes_[i] = static_cast<char>(text[i]);
                bits |= static_cast<uint32_t>(text[i]);
            }
            if (bits < 0x80) return;
        }
        codes_.fill('0');
        for (size_t i = 0; i < std::min(text.size(), kLength); ++i) codes_[i] = Narrow(text[i]);
    }
    StepRow(const std::wstring& text) : StepRow(std::wstring_view(text)) {}  // NOLINT
    StepRow(const wchar_t* text) : StepRow(std::wstring_view(text)) {}       // NOLINT

    wchar_t operator[](size_t panel) const { return static_cast<wchar_t>(codes_[panel]); }
    CodeRef operator[](size_t panel) { return CodeRef(codes_[panel]); }
    static constexpr size_t size() { return kLength; }

    std::wstring str() const { return std::wstring(codes_.begin(), codes_.end()); }
    void AppendTo(std::wstring& text) const { text.append(codes_.begin(), codes_.end()); }
    void AppendTo(std::string& bytes) const { bytes.append(codes_.data(), kLength); }
    // Whether every code in [first, first + count) is '0'.
    bool AllEmpty(size_t first, size_t count) const {
        return std::all_of(codes_.begin() + first, codes_.begin() + first + count,
                           [](char c) { return c == '0'; });
    }

    bool operator==(const StepRow&) const = default;
    friend bool operator==(const StepRow& row, std::wstring_view text) {
        return text.size() == kLength &&
               std::equal(row.codes_.begin(), row.codes_.end(), text.begin());
    }
    friend bool operator==(const StepRow& row, const std::wstring& text) {
        return row == std::wstring_view(text);
    }
    friend bool operator==(const StepRow& row, const wchar_t* text) {
        return row == std::wstring_view(text);
    }

    friend std::ostream& operator<<(std::ostream& out, const StepRow& row) {
        return out.write(row.codes_.data(), kLength);
    }

private:
    static char Narrow(wchar_t c) { return c >= 0 && c < 0x80 ? static_cast<char>(c) : '?'; }
    std::array<char, kLength> codes_;
};

}  // namespace stepwright

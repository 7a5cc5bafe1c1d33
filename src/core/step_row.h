#pragma once
// One step row: exactly thirteen panel codes, held inline. A chart has up to
// a million rows, and one heap block per row would dominate opening, copying
// and closing a chart.

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace stepwright {

inline constexpr std::wstring_view kEmptyStepRow = L"0000000000000";
inline constexpr std::wstring_view kEndRow = L"2222222222222";

class StepRow {
public:
    static constexpr size_t kLength = 13;

    StepRow() : StepRow(kEmptyStepRow) {}
    // Rows come from validated text of exactly thirteen characters; anything
    // shorter is padded with empty panels, anything longer cut.
    StepRow(std::wstring_view text) {  // NOLINT(google-explicit-constructor): rows read like strings
        if (text.size() != kLength) codes_.fill(L'0');
        std::copy_n(text.begin(), std::min(text.size(), kLength), codes_.begin());
    }
    StepRow(const std::wstring& text) : StepRow(std::wstring_view(text)) {}  // NOLINT
    StepRow(const wchar_t* text) : StepRow(std::wstring_view(text)) {}       // NOLINT

    wchar_t& operator[](size_t panel) { return codes_[panel]; }
    const wchar_t& operator[](size_t panel) const { return codes_[panel]; }
    static constexpr size_t size() { return kLength; }
    auto begin() { return codes_.begin(); }
    auto end() { return codes_.end(); }
    auto begin() const { return codes_.begin(); }
    auto end() const { return codes_.end(); }

    std::wstring_view view() const { return {codes_.data(), kLength}; }
    operator std::wstring_view() const { return view(); }  // NOLINT
    std::wstring str() const { return std::wstring(view()); }

    bool operator==(const StepRow&) const = default;
    friend bool operator==(const StepRow& row, std::wstring_view text) { return row.view() == text; }
    friend bool operator==(const StepRow& row, const std::wstring& text) { return row.view() == text; }
    friend bool operator==(const StepRow& row, const wchar_t* text) { return row.view() == text; }

    // Rows hold ASCII codes; test failures and logs print them as they are.
    friend std::ostream& operator<<(std::ostream& out, const StepRow& row) {
        for (wchar_t c : row.codes_) out << (c > 0 && c < 0x80 ? static_cast<char>(c) : '?');
        return out;
    }

private:
    std::array<wchar_t, kLength> codes_;
};

}  // namespace stepwright

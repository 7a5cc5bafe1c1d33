#pragma once
// A chart decoded from fuzz input: a chart file when the reader takes it,
// otherwise rows, commands and header values built from the bytes, so that
// the operations see charts of every shape, not only those a file can make.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "core/chart_data.h"

// Digits, sometimes with a fraction; sometimes long enough to saturate.
inline std::wstring FuzzNumber(FuzzedDataProvider& in) {
    auto digits = [&] {
        const int count = in.ConsumeBool() ? 1 + in.ConsumeIntegralInRange(0, 3)
                                           : in.ConsumeIntegralInRange(1, 24);
        std::wstring text;
        for (int i = 0; i < count; ++i)
            text += static_cast<wchar_t>(L'0' + in.ConsumeIntegralInRange(0, 9));
        return text;
    };
    std::wstring number = digits();
    if (in.ConsumeIntegralInRange(0, 3) == 0) number += L"." + digits();
    return number;
}

// A row command line of any kind and form; numbers with a fraction where the
// kind takes an integer are valid lines that timing and layout ignore.
inline std::wstring FuzzCommandLine(FuzzedDataProvider& in) {
    static const wchar_t* const bars[] = {L"B", L"T", L"D", L"E"};
    static const wchar_t* const names[] = {L"BPM", L"TICKCOUNT", L"DELAY", L"DELAYBEAT"};
    const size_t kind = in.ConsumeIntegralInRange<size_t>(0, 3);
    if (in.ConsumeBool()) return L"|" + std::wstring(bars[kind]) + FuzzNumber(in) + L"|";
    return L"#" + std::wstring(names[kind]) + L":" + FuzzNumber(in) + L";";
}

// Rows with every code a chart can hold: '2' anywhere but first.
inline stepwright::StepRow FuzzRow(FuzzedDataProvider& in) {
    static const wchar_t codes[] = L"0124";
    const auto bits = in.ConsumeIntegral<uint32_t>();
    std::wstring row;
    for (size_t i = 0; i < stepwright::StepRow::kLength; ++i) row += codes[(bits >> (2 * i)) & 3];
    if (row[0] == L'2') row[0] = L'0';
    return row;
}

inline std::wstring FuzzTempo(FuzzedDataProvider& in) {
    static const wchar_t* const odd[] = {L"",    L"0",   L"-5",     L"0.001", L"1e308",
                                         L"inf", L"nan", L"0x1p70", L" 90x"};
    if (in.ConsumeBool()) return in.PickValueInArray(odd);
    return FuzzNumber(in);
}

inline int32_t FuzzTick(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 48) : in.ConsumeIntegral<int32_t>();
}

inline stepwright::ChartData FuzzChart(FuzzedDataProvider& in, int maxRows) {
    stepwright::ChartData chart;
    if (in.ConsumeBool()) {
        if (chart.LoadChartBytes(in.ConsumeRandomLengthString(4096))) return chart;
        chart = stepwright::ChartData();
    }
    chart.Song.BPM = FuzzTempo(in);
    chart.Song.TICKCOUNT = FuzzTick(in);
    chart.Song.STARTTIME =
        in.ConsumeBool() ? in.ConsumeIntegralInRange(-100, 1000) : in.ConsumeIntegral<int32_t>();
    const int rows = in.ConsumeIntegralInRange(0, maxRows);
    chart.StepRows.clear();
    for (int row = 0; row < rows; ++row) chart.StepRows.push_back(FuzzRow(in));
    for (int count = in.ConsumeIntegralInRange(0, 24); count > 0; --count)
        chart.RowCommands[in.ConsumeIntegralInRange(0, rows)].push_back(FuzzCommandLine(in));
    return chart;
}

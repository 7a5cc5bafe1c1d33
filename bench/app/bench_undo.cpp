// The undo history must stay small on long charts: commands hold only what
// they change. And an edit through its command must cost about what the core
// operation costs.
//
// Prints, for a 200,000-row chart on a document without a view:
//   - the heap the history holds after 1,000 note toggles, and after 100
//     pastes of 1,000 rows (measured as the heap that clearing the history
//     gives back, and as the commands' own count of bytes);
//   - the median time of one paste of 1,000 rows through its command against
//     ChartData::PasteRows alone on the same chart, and of undoing it.

#include <QGuiApplication>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "app/edits/row_edit_commands.h"
#include "app/document/stepwright_doc.h"
#include "bench_chart.h"
#include "core/edit_splices.h"

using namespace stepwright;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRows = 200'000;

size_t HeapInUse() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

std::wstring PasteText(int rows) {
    std::wstring text;
    for (int i = 0; i < rows; ++i) {
        if (i % 100 == 0) text += L"|B150|\r\n";
        text += i % 4 == 0 ? L"1000000000000\r\n" : L"0000000000000\r\n";
    }
    return text;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The heap the history holds: what clearing it gives back.
size_t HistoryHeap(CStepwrightDoc& doc) {
    const size_t before = HeapInUse();
    doc.UndoStack().clear();
    return before - std::min(before, HeapInUse());
}

void Toggles() {
    CStepwrightDoc doc;
    doc.ResetChart(bench::GeneratedChart(kRows, kRows / 50));
    std::mt19937 random(1);
    size_t held = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto row = static_cast<uint32_t>(random() % kRows);
        const CursorRows at{static_cast<int32_t>(row), row};
        auto* command = new RowPatchCommand(
            doc, QStringLiteral("노트"),
            TogglePanelPatch(doc.Chart(), static_cast<int>(random() % 10), at.anchor, row), at, at);
        held += command->HeldBytes();
        doc.PushEdit(command);
    }
    std::printf(
        "1,000 note toggles: history heap %.1f KB (commands' own data %.1f KB); target < 1 MB\n",
        HistoryHeap(doc) / 1024.0, held / 1024.0);
}

void Pastes() {
    CStepwrightDoc doc;
    doc.ResetChart(bench::GeneratedChart(kRows, kRows / 50));
    const std::wstring text = PasteText(1000);
    std::mt19937 random(2);
    size_t held = 0;
    for (int i = 0; i < 100; ++i) {
        const auto row =
            static_cast<int32_t>(random() % static_cast<uint32_t>(doc.Chart().RowCount()));
        int32_t next = 0;
        auto splice = PasteRowsSplice(doc.Chart(), text, row, &next);
        auto* command = new RowSpliceCommand(doc, QStringLiteral("붙여넣기"), std::move(*splice),
                                             CursorRows{row, static_cast<uint32_t>(row)},
                                             CursorRows{next, static_cast<uint32_t>(next)});
        doc.PushEdit(command);
        held += command->HeldBytes();
    }
    std::printf(
        "100 pastes of 1,000 rows: history heap %.1f KB (commands' own data %.1f KB), "
        "pasted rows in the chart %.1f KB; target < 5 MB beyond the pasted rows\n",
        HistoryHeap(doc) / 1024.0, held / 1024.0, 100 * 1000 * sizeof(StepRow) / 1024.0);
}

void PasteTimes() {
    const ChartData chart = bench::GeneratedChart(kRows, kRows / 50);
    const std::wstring text = PasteText(1000);
    const int32_t at = kRows / 2;
    std::vector<double> core, command, undo;
    for (int run = 0; run < 31; ++run) {
        ChartData copy = chart;
        const auto start = Clock::now();
        copy.PasteRows(text, at);
        core.push_back(Milliseconds(Clock::now() - start));
    }
    CStepwrightDoc doc;
    doc.ResetChart(chart);
    for (int run = 0; run < 31; ++run) {
        const auto start = Clock::now();
        int32_t next = 0;
        auto splice = PasteRowsSplice(doc.Chart(), text, at, &next);
        doc.PushEdit(new RowSpliceCommand(doc, QStringLiteral("붙여넣기"), std::move(*splice),
                                          CursorRows{at, static_cast<uint32_t>(at)},
                                          CursorRows{next, static_cast<uint32_t>(next)}));
        const auto pasted = Clock::now();
        doc.UndoStack().undo();
        undo.push_back(Milliseconds(Clock::now() - pasted));
        command.push_back(Milliseconds(pasted - start));
    }
    const double coreMs = Median(core), commandMs = Median(command);
    std::printf(
        "paste of 1,000 rows into %d rows: command %.3f ms, ChartData::PasteRows %.3f ms, ratio %.2f "
        "(target <= 1.5); undo %.3f ms\n",
        kRows, commandMs, coreMs, commandMs / coreMs, Median(undo));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    Toggles();
    Pastes();
    PasteTimes();
    return 0;
}

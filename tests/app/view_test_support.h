#pragma once
// Shared by the chart view's tests: a view of its own on a document, without
// frame or main window, with a client area of an exact size; charts made on
// the spot; and the window the whole drawing says the view must show.

#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

#include "core/chart_data.h"
#include "core/row_layout.h"

namespace stepwright {

class CStepwrightDoc;
class CStepwrightView;

class ViewHarness {
public:
    // The view is shown (offscreen) with the chart, unmodified.
    explicit ViewHarness(const ChartData& chart, QSize client = {600, 600});
    ~ViewHarness();

    CStepwrightDoc& Doc() { return *doc_; }
    CStepwrightView& View() { return *view_; }
    QWidget* Viewport();
    const ChartData& Chart() const;

    void SetClientSize(QSize client);
    void ScrollTo(int x);
    // What the view's window shows now, painted through its paint event.
    QImage Shown();
    // What it must show: the whole drawing for the view's speed, mode,
    // height, cursor and anchor, seen through the window at its scroll
    // position, white where the drawing does not reach.
    QImage Expected();
    // Commands sent to the view, recorded instead of run.
    void RecordCommands(const std::vector<int>& ids);
    const std::vector<int>& Sent() const { return sent_; }

private:
    std::unique_ptr<CStepwrightDoc> doc_;
    std::unique_ptr<CStepwrightView> view_;
    std::vector<int> sent_;
};

// Rows without notes under a header tick count.
ChartData EmptyRowsChart(int32_t tick, int rows);
// The chart of a fixture file (tests/fixtures).
ChartData FixtureChart(const char* name);

}  // namespace stepwright

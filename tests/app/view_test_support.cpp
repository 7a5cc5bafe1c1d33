/*
 * Puts a chart view on a document of its own and builds, through the chart renderer, the picture
 * that view is compared with. Shown grabs what the widget really paints, while Expected renders
 * the entire drawing afresh from the view's current speed, mode, cursor, anchor and scroll
 * position. Both come out in RGB32, so tests can compare them directly.
 */
#include "view_test_support.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "render/render_chart.h"

namespace stepwright {

ViewHarness::ViewHarness(const ChartData& chart, QSize client)
    : doc_(std::make_unique<CStepwrightDoc>()),
      view_(std::make_unique<CStepwrightView>(doc_.get())) {
    doc_->ResetChart(chart);
    view_->show();
    SetClientSize(client);
    view_->OnInitialUpdate();
}

ViewHarness::~ViewHarness() {
    // The view refers to the document: it goes first.
    view_.reset();
}

QWidget* ViewHarness::Viewport() { return view_->viewport(); }

const ChartData& ViewHarness::Chart() const { return doc_->Chart(); }

void ViewHarness::SetClientSize(QSize client) {
    // Whatever the view has around its viewport is added to the size: if it is 20 px taller than
    // the viewport, a client height of 600 makes the view 620 high.
    view_->resize(view_->size() + client - view_->viewport()->size());
    // On failure QVERIFY2 returns from this function alone; the caller carries on.
    QVERIFY2(view_->viewport()->size() == client, "the client area takes the size asked for");
}

void ViewHarness::ScrollTo(int x) { view_->horizontalScrollBar()->setValue(x); }

QImage ViewHarness::Shown() {
    return view_->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ViewHarness::Expected() {
    const QSize client = view_->viewport()->size();
    const CStepwrightView& view = *view_;
    const ChartScene scene(Chart(),
                           {view.Speed(), view.IsDouble(), static_cast<uint32_t>(client.height())});
    QImage window(client, QImage::Format_RGB32);
    window.fill(Qt::white);
    if (!scene.IsDrawable()) return window;
    QImage whole(scene.ContentWidth(), client.height(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    PaintOptions paint;
    paint.cursorRow = static_cast<int32_t>(view.CursorRow());
    paint.anchorRow = view.AnchorRow();
    paint.regionWidth = scene.ContentWidth();
    paint.commandLabels = true;   // the view writes the commands' values
    paint.fitTilesToRows = true;  // and keeps close rows' tiles apart
    QPainter painter(&whole);
    RenderChart(painter, Chart(), scene, paint);
    painter.end();
    QPainter onWindow(&window);
    // At scroll position 150, column 150 of the whole drawing lands at x 0 of the window.
    onWindow.drawImage(QPoint(-view.ScrollPosition(), 0), whole);
    return window;
}

void ViewHarness::RecordCommands(const std::vector<int>& ids) {
    // The handlers hold this harness's address, so it must not move while the view can send
    // commands.
    for (int id : ids) view_->Commands().On(id, [this, id] { sent_.push_back(id); });
}

ChartData EmptyRowsChart(int32_t tick, int rows) {
    ChartData chart;
    chart.Song.TICKCOUNT = tick;
    chart.StepRows.assign(static_cast<size_t>(rows), StepRow());
    return chart;
}

ChartData FixtureChart(const char* name) {
    ChartData chart;
    std::string why;
    // A failed load only warns; the caller still gets the chart object.
    if (!chart.LoadChart(std::filesystem::path(STEPWRIGHT_FIXTURES) / name, &why))
        qWarning("fixture %s not read: %s", name, why.c_str());
    return chart;
}

}  // namespace stepwright

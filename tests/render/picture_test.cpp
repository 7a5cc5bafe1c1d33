// The picture of a whole chart: its size, the caption strip, the chart part
// equal to the drawing, the band-by-band file equal to the picture drawn
// whole, and refusals and failures that leave no file behind.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <sys/stat.h>

#include "core/row_layout.h"
#include "render/picture_export.h"
#include "render/print_pages.h"
#include "render_test_support.h"

namespace stepwright {
namespace {

using test::EmptyChart;
using test::Put;

// Checks pictures and printed pages against a plain drawing of the same chart. RenderPicture's
// image is compared with that drawing below its 20 pixel caption strip, and the file ExportPicture
// writes is read back and compared with RenderPicture. Exports that are refused, cancelled or fail
// must report an error and leave the folder as it was. The print test takes the pages in order and
// matches each with its slice of one wide drawing.
std::filesystem::path PathIn(const QTemporaryDir& dir, const char* name) {
    return std::filesystem::path(dir.filePath(QString::fromUtf8(name)).toStdString());
}

// A chart with notes, long notes and row commands on the cursor row.
ChartData Sample(int rows) {
    // Notes go as far as row 9, so rows should be at least 10. Panel 7 shows only in doubles. The
    // commands sit on rows 3 and 8, which the tests use as cursor rows.
    ChartData chart = EmptyChart(rows);
    Put(chart, {0, 5, 9, rows - 1}, 0, L'1');
    Put(chart, {2, 3, 4, 5}, 7, L'4');
    chart.RowCommands[3] = {L"|B150|"};
    chart.RowCommands[8] = {L"|T8|"};
    return chart;
}

// A default-constructed directory_iterator is the end, so the distance is the number of entries. A
// count of 1 after an export shows that nothing else was left beside the picture.
size_t FilesIn(const QTemporaryDir& dir) {
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                      std::filesystem::directory_iterator()));
}

TEST(Picture, SizeFollowsTheContentWidthAndTheHeight) {
    const ChartData chart = Sample(300);
    struct Case {
        const char* name;
        PictureOptions options;
        bool drawable;
    };
    // A measure's fourth line lies at 4 x 16 x speed, 192 at speed 3, and must fall inside the
    // drawing: height 193 has that pixel row, 192 ends just above it. Speed 8 puts it at 512,
    // within 600.
    const Case cases[] = {
        {"defaults", {}, true},
        {"doubles", {.doubles = true}, true},
        {"height 193 at speed 3", {.height = 193}, true},
        {"height 192 at speed 3 holds no measure", {.height = 192}, false},
        {"speed 8", {.speed = 8, .height = 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = RenderPicture(chart, c.options);
        ASSERT_EQ(picture.isNull(), !c.drawable);
        if (!c.drawable) continue;
        const LayoutOptions layout{static_cast<uint32_t>(c.options.speed), c.options.doubles,
                                   static_cast<uint32_t>(c.options.height)};
        EXPECT_EQ(picture.width(), GetContentWidth(chart, layout));
        EXPECT_EQ(picture.height(), c.options.height + 20);
    }
}

TEST(Picture, CaptionAboveTheDrawingWithoutSelection) {
    ChartData chart = Sample(300);
    chart.Song.TITLE = L"봄날";
    // PictureCaption gets only the song header, so the |B150| on row 3 cannot change the 120.00.
    EXPECT_EQ(PictureCaption(chart.Song, 3), QStringLiteral("봄날 120.00 BPM 3배속"));
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrower than the caption" : "wide");
        const ChartData shown = narrow ? Sample(20) : chart;
        const PictureOptions options{.speed = 3, .height = 768, .doubles = false, .cursorRow = 3};
        const QImage picture = RenderPicture(shown, options).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull());
        if (narrow) {
            ASSERT_LT(picture.width(), 600);
        }
        // The drawing, as the renderer draws it without selection, below the caption.
        const QImage drawing = test::RenderWhole(
            shown, {3, false, 768}, {.cursorRow = 3, .anchorRow = 3, .drawSelection = false});
        EXPECT_EQ(test::Differences(picture.copy(0, 20, picture.width(), 768), drawing), "");
        // The caption: black text on white, only in its strip.
        const QRect strip(0, 0, std::min(picture.width(), 600), 20);
        EXPECT_NE(test::PixelsNot(picture, strip, test::kWhite), "");
        EXPECT_EQ(test::PixelsNot(picture, QRect(600, 0, picture.width(), 20), test::kWhite), "");
    }
}

TEST(Picture, WrittenBandByBandAsDrawnWhole) {
    // About 9,000 pixels wide, drawn in bands of 100 pixel rows and chunks of 8,192 columns.
    const ChartData chart = Sample(9000);
    // Nearly all rows run at tick 8, about 1,126 beats, and a column holds 12, which gives some 94
    // columns of 96 pixels. The 788 pixel rows, caption included, then take about eight bands.
    const PictureOptions options{.speed = 3, .height = 768, .doubles = false, .cursorRow = 8};
    QTemporaryDir dir;
    const auto path = PathIn(dir, "whole.png");
    double lastProgress = 0;
    const PictureResult result = ExportPicture(
        chart, options, path,
        [&](double done) {
            // Progress must rise with each call and end at exactly 1. Returning true lets the
            // export go on; false cancels it.
            EXPECT_GT(done, lastProgress);
            lastProgress = done;
            return true;
        },
        9000 * 3 * 100);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(lastProgress, 1.0);
    const QImage written(QString::fromStdString(path.string()));
    const QImage expected = RenderPicture(chart, options);
    // The picture must be wider than one chunk, or the comparison would not cross a seam between
    // chunks.
    ASSERT_GT(expected.width(), 8192);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(test::Differences(written.convertToFormat(QImage::Format_RGB32),
                                expected.convertToFormat(QImage::Format_RGB32)),
              "");
    EXPECT_EQ(FilesIn(dir), 1u);
}

TEST(Picture, RefusalsAndFailuresLeaveTheOldFile) {
    const ChartData chart = Sample(100);
    QTemporaryDir dir;
    const auto path = PathIn(dir, "old.png");
    ASSERT_TRUE(ExportPicture(chart, {}, path).ok);
    // The size serves as a cheap sign that the old file was neither replaced nor cut short.
    const auto oldSize = std::filesystem::file_size(path);
    struct Case {
        const char* name;
        PictureOptions options;
        bool cancel;
        bool heightTooSmall;
    };
    // Of these cases only height 64 sets heightTooSmall: it is a usable number, but at speed 3 a
    // measure needs more than 192. Speed 0 and heights of 0 or less are refused with an error
    // alone.
    const Case cases[] = {
        {"speed 0", {.speed = 0}, false, false},
        {"height 0", {.height = 0}, false, false},
        {"negative height", {.height = -5}, false, false},
        {"height without a measure", {.height = 64}, false, true},
        {"cancelled", {.speed = 1}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureResult result =
            ExportPicture(chart, c.options, path, [&](double) { return !c.cancel; });
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(result.heightTooSmall, c.heightTooSmall);
        EXPECT_EQ(result.cancelled, c.cancel);
        EXPECT_EQ(std::filesystem::file_size(path), oldSize);
        EXPECT_EQ(FilesIn(dir), 1u);
    }
    // A new picture replaces the old file.
    ASSERT_TRUE(ExportPicture(chart, {.speed = 1, .height = 600}, path).ok);
    // The options differ from the first export's defaults, so an equal size would suggest the old
    // file is still there.
    EXPECT_NE(std::filesystem::file_size(path), oldSize);
}

TEST(Picture, AFolderThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    PictureResult result = ExportPicture(Sample(50), {}, PathIn(dir, "missing") / "out.png");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("No such file"), std::string::npos) << result.error;
    if (geteuid() == 0) return;  // root writes into read-only folders
    const auto folder = PathIn(dir, "locked");
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    result = ExportPicture(Sample(50), {}, folder / "out.png");
    // Write permission comes back before the checks, so that QTemporaryDir can clear the folder
    // even if a file was left in it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("Permission denied"), std::string::npos) << result.error;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Pages side by side show the whole drawing, each under its header line.
TEST(PrintPages, TogetherTheyShowTheWholeDrawing) {
    const ChartData chart = Sample(900);
    // The 900 pixel page less 20 for the header leaves 880 for the drawing, and 700 / 176 gives
    // three whole doubles columns, 528 pixels.
    const PrintPlan plan = PlanPrintPages(chart, 3, true, 700, 900);
    ASSERT_EQ(plan.layout.height, 880u);
    ASSERT_EQ(plan.columnsPerPage, 3);
    ASSERT_GT(plan.pageCount, 1);
    const ChartScene scene(chart, plan.layout);
    const QImage whole = test::RenderWhole(
        chart, plan.layout, {.cursorRow = 3, .anchorRow = 3, .drawSelection = false});
    const int height = static_cast<int>(plan.layout.height);
    int shown = 0;
    for (int index = 0; index < plan.pageCount; ++index) {
        SCOPED_TRACE("page " + std::to_string(index + 1));
        QImage page(700, 900, QImage::Format_RGB32);
        // A pixel the page painter skips keeps this fill and so fails the comparison or the white
        // check below.
        page.fill(test::kUntouched);
        QPainter painter(&page);
        PaintPrintPage(painter, chart, scene, plan, index, 3);
        painter.end();
        // The last page may hold fewer than three columns, and the page right of them must be
        // white. Because shown ends at the whole width, the slices cover the drawing without a gap
        // or an overlap.
        const int width = std::min(3 * 176, whole.width() - shown);
        EXPECT_EQ(
            test::Differences(page.copy(0, 20, width, height), whole.copy(shown, 0, width, height)),
            "");
        EXPECT_EQ(test::PixelsNot(page, QRect(width, 20, 700, height), test::kWhite), "");
        EXPECT_NE(test::PixelsNot(page, QRect(0, 0, 700, 20), test::kWhite), "");  // header
        shown += width;
    }
    EXPECT_EQ(shown, whole.width());
}

}  // namespace
}  // namespace stepwright

int main(int argc, char** argv) {
    // The caption needs fonts, which need an application; test discovery
    // runs this without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication chooses its platform while it is constructed, so the variable has to be set
    // before this line; a value already set by the caller is kept.
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

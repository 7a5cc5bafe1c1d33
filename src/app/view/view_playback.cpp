// The chart view's playback: the song file played through the sound layer,
// the 30 ms timer that puts the cursor on the playing row, and the stream's
// end carried over from the audio thread.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegion>
#include <QScrollBar>
#include <algorithm>
#include <limits>

#include "app/settings/playback_aids.h"
#include "app/settings/playback_follow.h"
#include "app/document/stepwright_doc.h"
#include "app/view/song_file_text.h"
#include "app/view/stepwright_view.h"
#include "app/dialogs/user_prompts.h"
#include "core/assist_ticks.h"
#include "sound/end_handoff.h"
#include "sound/sound_stream.h"
#include "app/document/native_path.h"

namespace stepwright {

namespace {

// Beyond this many marked rows in sight a whole repaint costs no more.
constexpr int64_t kMostRowsRepaintedAlone = 64;

}  // namespace

void CStepwrightView::OnPlay() { StartPlayback(false); }

void CStepwrightView::OnPlayFromCursor() { StartPlayback(true); }

void CStepwrightView::OnStop() { ReleaseStream(); }

void CStepwrightView::OnDestroy() { ReleaseStream(); }

QString CStepwrightView::SongPath() const { return m_document->SongPath(); }

// An empty result means there is no path to open, and the user has by then been told to save the
// document and choose a file. The message falls back to song.mp3 when the chart names no song
// file.
QString CStepwrightView::SongPathToRead() {
    const QString path = SongPath();
    if (path.isEmpty()) {
        const std::wstring& song = m_document->Chart().Song.SONGFILE;
        ShowMessage(this, tr("문서를 저장하시고 파일을 지정해주세요.\n%1")
                              .arg(song.empty() ? QStringLiteral("song.mp3")
                                                : QString::fromStdWString(song)));
    }
    return path;
}

// Returns nullptr for a missing path or a file that cannot be opened. Either way a message has
// been shown already, so callers just give up quietly.
std::unique_ptr<SoundStream> CStepwrightView::OpenSong() {
    const QString path = SongPathToRead();
    if (path.isEmpty()) return nullptr;
    SoundError error = SoundError::None;
    std::unique_ptr<SoundStream> stream = SoundStream::open(NativePath(path).string(), &error);
    if (!stream) ShowMessage(this, SongUnreadableText(path, error));
    return stream;
}

// Really opens the song and drops the stream at once, so a failed check shows the user the same
// messages as a failed start.
bool CStepwrightView::CanPlaySong() { return OpenSong() != nullptr; }

// The row times come first, because the clicks and the start position further down depend on them.
// The old stream is released before the new one is opened, so a song that fails to open leaves
// playback stopped.
void CStepwrightView::StartPlayback(bool fromCursor) {
    m_document->BuildRowTimes();
    ReleaseStream();
    std::unique_ptr<SoundStream> stream = OpenSong();
    if (!stream) return;
    m_hStream = std::move(stream);
    // Each stream gets a number of its own, by which OnStreamEnd tells a late call for an earlier
    // stream from one for the stream now playing.
    const uint64_t serial = ++m_streamSerial;
    m_playTimer.start();
    // The queued call runs later in the view's event loop, so the stream is not closed and
    // destroyed from inside its own end callback. With the view as context, Qt drops calls still
    // pending when the view is destroyed.
    const EndHandoff handoff([this](std::function<void()> work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    });
    m_hStream->setEndCallback(handoff.bind([this, serial] { OnStreamEnd(serial); }));
    ApplyPlaybackAids();
    // This runs on every start and nothing here disconnects it; without the unique connection each
    // start would add one more call per change.
    connect(&PlaybackAids::Instance(), &PlaybackAids::changed, this,
            &CStepwrightView::ApplyPlaybackAids, Qt::UniqueConnection);
    // Seeking before play() keeps the start of the song from being heard first.
    if (fromCursor)
        m_hStream->seekMs(m_document->PlayStartOfRow(static_cast<int32_t>(m_nCursorRow)));
    m_hStream->play();
    emit playbackChanged();
}

void CStepwrightView::ApplyPlaybackAids() {
    // The connection to the settings outlives the stream, so a change can arrive while nothing
    // plays. A rate of 150 percent becomes 1.5.
    if (!m_hStream) return;
    const PlaybackAids& aids = PlaybackAids::Instance();
    const double rate = aids.RatePercent() / 100.0;
    // A new speed carries on from the song time reached.
    if (m_hStream->rate() != rate) m_hStream->setRate(rate);
    // The clicks the mixer places; the row times are those playback built.
    m_hStream->setClicks(aids.AssistTick() ? AssistTickTimes(m_document->Chart())
                                           : std::vector<double>());
}

// Closing stops the sound at once; no end callback runs after it.
void CStepwrightView::ReleaseStream() {
    // The timer stops even without a stream, but playbackChanged is emitted just when a stream was
    // really closed.
    m_playTimer.stop();
    if (!m_hStream) return;
    m_hStream->close();
    m_hStream.reset();
    emit playbackChanged();
}

void CStepwrightView::OnStreamEnd(uint64_t serial) {
    // If stream 3 ends and stream 4 starts before the queued call arrives, 3 differs from 4 and
    // the new playback goes on. After a plain stop the numbers still match, but ReleaseStream then
    // finds no stream.
    if (serial != m_streamSerial) return;
    ReleaseStream();
}

void CStepwrightView::OnTimer() {
    if (!m_hStream) return;
    const int64_t position = std::clamp<int64_t>(
        m_hStream->positionMs(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Both have to be read before SetSelection, since ShowPlayingRow compares them with the new
    // marks to find what to repaint.
    const int32_t oldAnchor = m_nAnchorRow;
    const uint32_t oldCursor = m_nCursorRow;
    const int32_t playing = m_document->RowPlayingAt(position);
    SetSelection({playing, static_cast<uint32_t>(playing)});
    ShowPlayingRow(oldAnchor, oldCursor);
}

// Gives viewport coordinates: a column at x 500 with the view scrolled by 300 lies at 200. The row
// indexes the layout unchecked, so callers keep it below the layout's size.
QRect CStepwrightView::RowRect(uint32_t row) {
    const ChartScene& scene = Scene();
    const RowPosition at = scene.Layout()[row];
    return {at.x - ScrollPosition(), at.y, scene.ColumnWidth(), kTileSize};
}

void CStepwrightView::ShowPlayingRow(int32_t oldAnchor, uint32_t oldCursor) {
    const uint32_t row = m_nCursorRow;
    if (oldCursor == row && oldAnchor == m_nAnchorRow) return;
    const ChartScene& scene = Scene();
    if (!scene.IsDrawable()) return;
    const RowLayout& layout = scene.Layout();
    if (row >= layout.size()) {
        Redraw();
        return;
    }
    QScrollBar* bar = horizontalScrollBar();
    const int visible = viewport()->width();
    if (PlaybackFollow::Instance().IsOn()) {
        const int left = layout[row].x;
        const int scrolled = bar->value();
        // With 800 pixels in view from 1000, a column 100 wide is in sight up to left 1700, but
        // not at 1701. A column exactly at the scroll position counts even when it is wider than
        // the window.
        const bool inSight = left == scrolled ||
                             (left > scrolled && left + scene.ColumnWidth() <= scrolled + visible);
        if (!inSight) {
            bar->setValue(left);
            // A scroll repaints the whole window.
            if (bar->value() != scrolled) return;
        }
    }
    // The rows that were marked, as far as they are in sight, and the new one.
    const RowRange inSight = scene.RowsBetween(bar->value(), int64_t{bar->value()} + visible);
    // With rows 40 to 79 in sight and an old selection from 10 to 50, this leaves 40 to 50. If
    // none of the old rows is in sight, first ends up above last and the loop below does nothing.
    const int64_t first = std::max<int64_t>(std::min<int64_t>(oldAnchor, oldCursor), inSight.first);
    const int64_t last =
        std::min<int64_t>({std::max<int64_t>(oldAnchor, oldCursor), int64_t{inSight.last} - 1,
                           static_cast<int64_t>(layout.size()) - 1});
    if (last - first >= kMostRowsRepaintedAlone) {
        Redraw();
        return;
    }
    // Starting from the new row means it is repainted even when no formerly marked row is in
    // sight.
    QRegion dirty(RowRect(row));
    for (int64_t marked = first; marked <= last; ++marked)
        dirty += RowRect(static_cast<uint32_t>(marked));
    viewport()->update(dirty);
}

}  // namespace stepwright

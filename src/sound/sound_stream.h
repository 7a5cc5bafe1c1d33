#pragma once

#include "sound/sound_error.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stepwright {

class StreamCore;

enum class StreamOpenState : int {
    Ready = 0,   // open; playing, idle or played to its end
    Closed = 1,  // closed by its owner or by the sound system's shut-down
};

// A song being played from a file. The owner's calls come from one thread;
// decoding runs ahead on the sound system's decoder thread and the audio
// callback only takes decoded frames.
//
// End of stream: the end callback runs once each time the stream plays to its
// end, on the audio thread, and never after close() has returned. It must be
// short and must not block, wait for the owner's thread, or start or stop the
// sound system. Do the real work on the owner's thread, either by posting it:
//
//     stream->setEndCallback([view] {
//         QMetaObject::invokeMethod(view, &View::songEnded, Qt::QueuedConnection);
//     });
//
// (see EndHandoff for a helper), or by polling hasEnded() from a timer the
// owner already runs. Inside the callback only close() and the queries
// (positionMs, openState, isPlaying, hasEnded) may be used; close() there
// stops the stream at once and the decoder thread releases the file soon
// after. Other calls made there are refused with InvalidParameter.
class SoundStream {
public:
    using EndCallback = std::function<void()>;

    // `path` is UTF-8. On failure returns null and sets `error` (when given)
    // to FileNotFound, UnknownFormat, FileLoad or NotStarted.
    static std::unique_ptr<SoundStream> open(const std::string& path, SoundError* error = nullptr);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // The next frame played is the one at `ms` (to the nearest sample; past the
    // end means the end). While playing, playback continues from there.
    SoundError seekMs(std::int64_t ms);
    // Starts playing from the current position; a stream that has played to
    // its end starts again from the beginning. Playing twice changes nothing.
    SoundError play();
    // Milliseconds into the file of the next frame the device will take:
    // counted from the frames actually consumed, not from what was decoded.
    std::int64_t positionMs() const;
    StreamOpenState openState() const;
    bool isPlaying() const;
    // True once the stream has played to its end (until the next seek).
    bool hasEnded() const;
    // Replaces the end callback; pass nullptr to remove it.
    SoundError setEndCallback(EndCallback callback);
    // Song seconds per second of output: 1 plays as recorded, 0.5 half as
    // fast at the same pitch. Takes effect at once, from the position
    // reached; positions, seeks and clicks stay in the song's time.
    SoundError setRate(double rate);
    double rate() const;
    // Adds a short click where the song reaches each of these times (ms),
    // placed by the mixer at that exact output sample, after seeks too.
    // Replaces the clicks before; an empty list removes them. Takes effect
    // within one device buffer.
    SoundError setClicks(std::vector<double> songMs);
    // Stops at once and releases the file. Repeating it is harmless.
    void close();

    // The file's own rate and channel count; 0 once closed.
    int sampleRate() const;
    int channels() const;

private:
    explicit SoundStream(std::shared_ptr<StreamCore> core);
    std::shared_ptr<StreamCore> core_;
};

}  // namespace stepwright

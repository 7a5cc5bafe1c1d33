#pragma once

#include "sound/sound_stream.h"

#include <functional>
#include <utility>

namespace stepwright {

// Carries a stream's end over to the thread that owns the stream. `post` is
// the owner's own queue: it receives the work on the audio thread and must
// only enqueue it (Qt: QMetaObject::invokeMethod(receiver, std::move(work),
// Qt::QueuedConnection)); the work then runs on the owner's thread, where it
// may close the stream, stop timers and touch widgets.
//
//     EndHandoff handoff([this](std::function<void()> work) {
//         QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
//     });
//     stream->setEndCallback(handoff.bind([this] { stopPlayback(); }));
class EndHandoff {
public:
    using Post = std::function<void(std::function<void()>)>;

    explicit EndHandoff(Post post) : post_(std::move(post)) {}

    SoundStream::EndCallback bind(std::function<void()> work) const {
        return [post = post_, work = std::move(work)] { post(work); };
    }

private:
    Post post_;
};

}  // namespace stepwright

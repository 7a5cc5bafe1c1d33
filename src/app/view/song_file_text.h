#pragma once
// Why a song file cannot be played or analysed, in the interface's language:
// a file that is missing is told apart from one that is there but cannot be
// read as music, so that the user does not look for a file that exists.

#include <QString>

#include "sound/sound_error.h"

namespace stepwright {

// The message for the song at `path` that failed to open with `error`.
QString SongUnreadableText(const QString& path, SoundError error);

}  // namespace stepwright

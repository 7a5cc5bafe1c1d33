#include "app/view/song_file_text.h"

#include <QCoreApplication>
#include <QDir>

namespace stepwright {

QString SongUnreadableText(const QString& path, SoundError error) {
    const QString shown = QDir::toNativeSeparators(path);
    switch (error) {
        case SoundError::UnknownFormat:
            return QCoreApplication::translate(
                       "SongFileText",
                       "음악 파일로 읽을 수 없습니다.\n%1\n파일은 있지만 음악 형식이 아닙니다 "
                       "(MP3, Ogg Vorbis, Opus, WAV, FLAC을 읽습니다).")
                .arg(shown);
        case SoundError::FileLoad:
            return QCoreApplication::translate(
                       "SongFileText",
                       "음악 파일로 읽을 수 없습니다.\n%1\n파일은 있지만 읽다가 오류가 났습니다.")
                .arg(shown);
        default: break;
    }
    // Missing, or the sound system not started: the path looked for, so that
    // a wrong name or folder can be seen.
    return QCoreApplication::translate("SongFileText", "재생할 음악 파일이 없습니다.\n%1")
        .arg(shown);
}

}  // namespace stepwright

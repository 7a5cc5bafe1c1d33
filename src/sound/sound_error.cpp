#include "sound/sound_error.h"

#include <array>

namespace stepwright {

namespace {
// The texts are user-visible and must stay byte for byte as they are,
// including the double blank in text 1 and the trailing blank in text 12.
constexpr std::array<const char*, 19> kTexts = {
    "No errors",
    "Cannot call this command after FSOUND_Init.  Call FSOUND_Close first.",
    "This command failed because FSOUND_Init was not called",
    "Error initializing output device.",
    "The output device is already in use and cannot be reused.",
    "Playing the sound failed.",
    "Soundcard does not support the features needed for this soundsystem (16bit stereo output)",
    "Error setting cooperative level for hardware.",
    "Error creating hardware sound buffer.",
    "File not found",
    "Unknown file format",
    "Error loading file",
    "Not enough memory ",
    "The version number of this file format is not supported",
    "An invalid parameter was passed to this function",
    "Tried to use an EAX command on a non EAX enabled channel or output.",
    "Failed to allocate a new channel",
    "Recording not supported on this device",
    "Required Mediaplayer codec is not installed",
};
}  // namespace

const char* SoundErrorText(int code) {
    // Unsigned comparison sends negative codes to the fallback as well.
    const auto index = static_cast<unsigned>(code);
    return index < kTexts.size() ? kTexts[index] : "Unknown error";
}

const char* SoundErrorText(SoundError error) { return SoundErrorText(static_cast<int>(error)); }

}  // namespace stepwright

#pragma once

namespace stepwright {

// Error codes of the sound layer. The numbers are fixed: the application shows
// the matching English text from SoundErrorText to the user.
enum class SoundError : int {
    None = 0,
    AlreadyStarted = 1,
    NotStarted = 2,
    DeviceInit = 3,
    DeviceBusy = 4,
    PlayFailed = 5,
    OutputFormat = 6,
    CooperativeLevel = 7,
    HardwareBuffer = 8,
    FileNotFound = 9,
    UnknownFormat = 10,
    FileLoad = 11,
    OutOfMemory = 12,
    UnsupportedVersion = 13,
    InvalidParameter = 14,
    Eax = 15,
    NoFreeChannel = 16,
    RecordingUnsupported = 17,
    MissingCodec = 18,
};

// The fixed English text of an error code; "Unknown error" for any code
// outside 0..18, negative ones included.
const char* SoundErrorText(int code);
const char* SoundErrorText(SoundError error);

}  // namespace stepwright

/*
 * Checks what opening a sound file reports, both for files that fail and for formats that load.
 * Each test runs on a started system with its own temporary folder, writes the files it needs and
 * opens them by path. Failures are checked in three places: the returned pointer, the error output
 * and the system's last error. Successful opens must give a ready stream at position zero with the
 * file's own rate and channel count.
 */
#include "sound/sound_stream.h"
#include "sound/sound_system.h"

#include "audio_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace stepwright {
namespace {

using test::AudioKind;

class StreamOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so a missing device is not mistaken for an
        // open error.
        ASSERT_EQ(SoundSystem::start(), SoundError::None) << SoundSystem::lastDetail();
    }
    void TearDown() override { SoundSystem::shutdown(); }

    // Opens `path`, expecting the failure `expected`.
    void expectFailure(const std::string& path, SoundError expected) {
        // Starts as None, which no caller expects, so open has to write the code itself for the
        // check to pass.
        SoundError error = SoundError::None;
        auto stream = SoundStream::open(path, &error);
        EXPECT_EQ(stream, nullptr);
        EXPECT_EQ(error, expected) << SoundErrorText(error);
        EXPECT_EQ(SoundSystem::lastError(), expected);
    }

    test::TempDir dir_;
};

// Cuts a well-formed file of each kind short inside its header.
struct CutCase {
    const char* name;
    AudioKind kind;
    std::size_t keepBytes;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name << " cut to " << c.keepBytes << " bytes";
}

// Adds the parameter through WithParamInterface because StreamOpenTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class TruncatedFileTest : public StreamOpenTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(TruncatedFileTest, FailsAsALoadError) {
    const auto& cut = GetParam();
    const auto whole = dir_.file(std::string("whole.") + cut.kind.extension);
    test::writeTone(whole, cut.kind, cut.kind.format == test::kOpus.format ? 48000 : 44100, 2, 0.5);
    const auto bytes = test::readBytes(whole);
    // Makes sure the cut really removes something; otherwise substr would return the whole file
    // and the test would open an intact one.
    ASSERT_GT(bytes.size(), cut.keepBytes);
    const auto path = dir_.file(std::string("cut.") + cut.kind.extension);
    test::writeBytes(path, bytes.substr(0, cut.keepBytes));
    // Enough of the start is left to recognize the format, so the result is a load error and not
    // the unknown format that an empty file gives.
    expectFailure(path, SoundError::FileLoad);
}

INSTANTIATE_TEST_SUITE_P(HeaderCut, TruncatedFileTest,
                         ::testing::Values(CutCase{"Wav", test::kWav16, 30},
                                           CutCase{"Flac", test::kFlac, 40},
                                           CutCase{"Ogg", test::kOgg, 60},
                                           CutCase{"Mp3", test::kMp3, 100}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StreamOpenTest, MissingFileIsNotFound) {
    expectFailure(dir_.file("nothing-here.wav"), SoundError::FileNotFound);
    // An empty path counts as a missing file, not as a bad parameter.
    expectFailure("", SoundError::FileNotFound);
}

TEST_F(StreamOpenTest, NonAudioIsAnUnknownFormat) {
    // The extension promises MP3 but the content is text, so the name alone must not decide the
    // format.
    const auto text = dir_.file("notes.mp3");
    test::writeBytes(text, "#TITLE:not a song at all;\n0000000000000\n");
    expectFailure(text, SoundError::UnknownFormat);
    const auto empty = dir_.file("empty.wav");
    test::writeBytes(empty, "");
    expectFailure(empty, SoundError::UnknownFormat);
    const auto folder = dir_.file("folder.ogg");
    // Building the path from char8_t marks the bytes as UTF-8; a plain char string would be read
    // in the platform's narrow encoding. The folder exists, so the open below must not answer that
    // the file was not found.
    std::filesystem::create_directory(
        std::filesystem::path(std::u8string(folder.begin(), folder.end())));
    expectFailure(folder, SoundError::UnknownFormat);
}

TEST_F(StreamOpenTest, NothingOpensBeforeTheSystemStarts) {
    const auto path = dir_.file("song.wav");
    // The file is valid and present, which leaves the stopped system as the only reason to fail.
    test::writeTone(path, test::kWav, 44100, 2, 0.2);
    SoundSystem::shutdown();
    expectFailure(path, SoundError::NotStarted);
    EXPECT_STREQ(SoundErrorText(SoundError::NotStarted),
                 "This command failed because FSOUND_Init was not called");
}

struct FormatCase {
    AudioKind kind;
    int rate;
    int channels;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.kind.name << ' ' << c.rate << " Hz, " << c.channels << " channel(s)";
}

class StreamFormatTest : public StreamOpenTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(StreamFormatTest, OpensReadyAtTheStart) {
    const auto& format = GetParam();
    // Korean in the name: paths are UTF-8 all the way to the file system.
    const auto path = dir_.file(std::string("노래.") + format.kind.extension);
    test::writeTone(path, format.kind, format.rate, format.channels, 0.5);
    // Starts as a failure so that a successful open must reset it to None.
    SoundError error = SoundError::FileLoad;
    auto stream = SoundStream::open(path, &error);
    ASSERT_NE(stream, nullptr) << SoundErrorText(error);
    EXPECT_EQ(error, SoundError::None);
    EXPECT_EQ(stream->openState(), StreamOpenState::Ready);
    // The stream reports the file's rate, not the device's: the 32000 Hz case expects 32000 back.
    EXPECT_EQ(stream->sampleRate(), format.rate);
    EXPECT_EQ(stream->channels(), format.channels);
    EXPECT_EQ(stream->positionMs(), 0);
    EXPECT_FALSE(stream->isPlaying());
    EXPECT_FALSE(stream->hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, StreamFormatTest,
    ::testing::Values(FormatCase{test::kWav16, 44100, 2}, FormatCase{test::kWav, 22050, 1},
                      FormatCase{test::kFlac, 48000, 1}, FormatCase{test::kFlac, 44100, 2},
                      FormatCase{test::kOgg, 44100, 2}, FormatCase{test::kOgg, 32000, 1},
                      FormatCase{test::kOpus, 48000, 2}, FormatCase{test::kMp3, 44100, 2},
                      FormatCase{test::kMp3, 22050, 1}),
    [](const auto& testCase) {
        // Kinds such as FLAC and Ogg appear twice, and test names must be unique, so rate and
        // channel layout are part of the name.
        return std::string(testCase.param.kind.name) + std::to_string(testCase.param.rate) +
               (testCase.param.channels == 1 ? "Mono" : "Stereo");
    });

}  // namespace
}  // namespace stepwright

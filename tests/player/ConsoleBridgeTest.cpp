#include <dlfcn.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "player/legacy/console/ConsoleLibrary.h"
#include "player/legacy/console/PS4TolmVideo.h"
#include "shell/dialogs/ErrorSystem.h"
#include "support/LogCapture.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Video = PS4TolmVideo;

ConsoleLibrary::EntryPoint<const char*()> LastCall{"StandIn_LastCall"};
ConsoleLibrary::EntryPoint<void(int)> Answer{"StandIn_Answer"};
ConsoleLibrary::EntryPoint<void(int, int)> CallBack{"StandIn_CallBack"};

/// Once the stand-in is in the process, the bridge finds it by its name.
void InstallStandIn() {
  // Two steps up from the executable: /build/tests/run gives /build, and the library is then
  // sought in /build/stand_ins.
  const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  const auto file = build / "stand_ins" / ConsoleLibrary::kFileName;
  // Loading it again for a later test is harmless, as dlopen returns the same library and raises
  // its reference count. A failed assertion leaves this function but does not stop its caller.
  ASSERT_TRUE(dlopen(file.c_str(), RTLD_NOW)) << dlerror();
}

class ConsoleBridge : public testing::Test {
 protected:
  void SetUp() override { InstallStandIn(); }

  const std::vector<std::uint8_t> bytes{'a', 'b', 'c'};
};

TEST(ConsoleLibraryLookup, NamesWhatIsMissingAndTriesAgain) {
  EXPECT_THAT(Video::Play, ThrowsMessage<std::runtime_error>(HasSubstr("Tolm_PS4_Video_Plugin")));
  // The failed lookup just above must not be remembered, or the next Play would throw as well.
  InstallStandIn();
  EXPECT_NO_THROW(Video::Play());
  // Now the library is there but lacks this entry point, so the message has to name the function
  // and no longer the library.
  EXPECT_THAT([] { ConsoleLibrary::HMDPresent(); },
              ThrowsMessage<std::runtime_error>(HasSubstr("PrxTolmPS4Video_HMDPresent")));
}

TEST_F(ConsoleBridge, EachCallReachesItsEntryPointWithItsArguments) {
  const std::string module = "/app0/Media/StreamingAssets/BLQ_PRX/libSceAvPlayerORBIS.prx";
  const std::pair<std::function<void()>, std::string> calls[] = {
      {[] { Video::Init(true, true); }, "Init_Http 1 1 " + module},
      {[] { Video::Init(false, false); }, "Init 0 " + module},
      {[] { Video::SetVideo("fjörd.mp4"); }, "SetVideo fjörd.mp4"},
      {Video::Play, "Play"},
      {Video::Start, "Start"},
      {Video::Pause, "Pause"},
      {Video::Resume, "Resume"},
      {Video::Stop, "Stop"},
      {Video::Close, "Close"},
      {Video::GetDuration, "GetDuration"},
      {Video::GetTime, "GetTime"},
      {[] { Video::JumpToTime(4200); }, "JumpTo 4200"},
      {[] { Video::SetSpeed(SCE_AVPLAYER_SPEED_RW_8X); }, "SetSpeed -800"},
      {[] { Video::UpdateMorpheus(0.25f); }, "UpdateMorpheus 0.25"},
      {Video::initBandwidthTest, "Init_BandwidthTest"},
      {Video::pollBandwidthTest, "Poll_BandwidthTest"},
      {[&] { Video::writeDownload0("a", bytes, 2); }, "WriteBytesDownload0 a ab"},
      {[&] { Video::writeTemp0("b", bytes, 3); }, "WriteBytesTemp0 b abc"},
      {[] { Video::writeTemp0("c", {}, 0); }, "WriteBytesTemp0 c null"},
      {[] { Video::readDownload0("d"); }, "ReadBytesDownload0 d"},
      {Video::SystemEventPoll, "SystemEventPoll"},
      {Video::DisableVideoRecording, "DisableVideoRecording"},
  };
  for (const auto& [call, expected] : calls) {
    call();
    EXPECT_EQ(LastCall(), expected);
  }
  // The count may not go beyond the vector, here 4 against 3 bytes, nor below zero.
  EXPECT_THROW(Video::writeDownload0("a", bytes, 4), std::invalid_argument);
  EXPECT_THROW(Video::writeTemp0("a", bytes, -1), std::invalid_argument);
}

TEST_F(ConsoleBridge, AnswersAndFramesComeBack) {
  PS4VideoData frame;
  // Of these only 3 means connected, while anything but 0 means a new frame. 256 has a low byte of
  // 0, so an answer cut down to one byte would wrongly read as no frame.
  for (const int answer : {0, 2, 3, 256}) {
    Answer(answer);
    EXPECT_EQ(Video::ConnectionUp(), answer == 3);
    EXPECT_EQ(ErrorSystem::Connected(), answer == 3);
    EXPECT_EQ(Video::Update(frame), answer != 0);
    EXPECT_THAT((std::array{Video::GetDuration(), Video::GetTime(), Video::pollBandwidthTest()}),
                testing::Each(answer));
  }
  EXPECT_STREQ(static_cast<const char*>(frame.chroma), "chroma");
  EXPECT_STREQ(static_cast<const char*>(frame.luma), "luma");
  EXPECT_THAT((std::array{frame.chromaWidth, frame.chromaHeight, frame.lumaWidth, frame.lumaHeight,
                          frame.timeStamp}),
              ElementsAre(960, 540, 1920, 1080, 77));

  Answer(9);
  EXPECT_THAT(Video::readDownload0("a"), testing::Optional(ElementsAre(9)));
  // With an answer of 0 the read gives no value at all, not an empty vector.
  Answer(0);
  EXPECT_FALSE(Video::readDownload0("a"));
}

TEST_F(ConsoleBridge, AllElevenCallbacksRaiseTheirEventsOnTheLibrarysThread) {
  constexpr int kCallbacks = 11;
  Video::InitCallbacks();
  // Fires the callbacks while this test has no handlers added; they must pass quietly and add
  // nothing to what is heard.
  for (int i = 0; i < kCallbacks; ++i) CallBack(i, 0);

  std::vector<std::string> heard;
  const auto note = [&](std::string name) {
    // Fits events with and without a number, since the fold appends whatever arguments come:
    // "state" with -5 becomes "state-5", and "loaded" with none stays as it is. The id of the
    // creating thread is captured here to compare with the raising one.
    return [&heard, name, main = std::this_thread::get_id()](auto... number) {
      EXPECT_NE(std::this_thread::get_id(), main);
      heard.push_back((name + ... + std::to_string(number)));
    };
  };
  Video::VideoLoaded.Add(note("loaded"));
  Video::PlayerReady.Add(note("ready"));
  Video::PlayerInitialized.Add(note("initialized"));
  Video::VideoEnd.Add(note("end"));
  Video::VideoBuffering.Add(note("buffering"));
  Video::VideoState.Add(note("state"));
  Video::NetworkStatus.Add(note("status"));
  Video::NetworkError.Add(note("network"));
  Video::AvError.Add(note("av"));
  Video::GenericError.Add(note("error"));
  Video::SystemEvent.Add(note("system"));
  // Add returns what Remove needs, so this handler is gone before the library calls.
  Video::VideoEnd.Remove(Video::VideoEnd.Add(note("removed")));

  std::thread library([] {
    for (int i = 0; i < kCallbacks; ++i) CallBack(i, -i);
  });
  // Changes one event's handlers while the other thread may be raising it. The list of heard names
  // needs no lock, as the library thread alone writes it and it is read after the join.
  for (int i = 0; i < 100; ++i) Video::AvError.Remove(Video::AvError.Add([] {}));
  library.join();
  EXPECT_THAT(heard, ElementsAre("loaded", "ready", "initialized", "end", "buffering", "state-5",
                                 "status", "network", "av", "error-9", "system-10"));
}

// The handler's exception has to stop in the bridge and end up in the log, because the caller
// above it is library code.
TEST_F(ConsoleBridge, AFailingHandlerDoesNotUnwindIntoTheLibrary) {
  const LogCapture log;
  Video::InitCallbacks();
  Video::VideoLoaded.Add([] { throw std::runtime_error("no screen"); });
  CallBack(0, 0);
  EXPECT_EQ(log.Count("no screen"), 1);
}

TEST_F(ConsoleBridge, DecodesAStereoClipOrNone) {
  const std::vector<std::uint8_t> file{25, 50};
  AudioClipPtr clip;
  ASSERT_TRUE(Video::DecodeMP3AudioFileAtPath(file, clip));
  EXPECT_THAT(clip->samples, ElementsAre(0.25f, -0.25f, 0.5f, -0.5f));
  EXPECT_EQ(clip->FrameCount(), 2);
  EXPECT_EQ(clip->sampleRate, 48000);

  // The clip still holds the last result here, so this also checks that a failure clears it.
  EXPECT_FALSE(Video::DecodeMP3AudioFileAtPath({}, clip));
  EXPECT_FALSE(clip);
  Answer(-1);
  EXPECT_FALSE(Video::DecodeMP3AudioFileAtPath(file, clip));
  EXPECT_FALSE(clip);
}

}  // namespace
}  // namespace tolm

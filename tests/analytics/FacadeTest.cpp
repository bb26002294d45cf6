/*
 * Runs the analytics facade, the device identity behind it and the event bus. Calls on `api` raise
 * named events, which BusRecorder keeps in order, so the tests read names and properties from
 * `bus`, the stored id from kIdFile and failures from the log. The device service holds its id
 * apart from the file, which is why the tests of saving set an id first and then ask for it to be
 * written.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "analytics/core/CreskAPI.h"
#include "analytics/identity/CreskDeviceService.h"
#include "analytics/settings/CreskLogger.h"
#include "analytics/settings/CreskSettings.h"
#include "platform/engine/core/Guid.h"
#include "platform/engine/io/Files.h"
#include "support/BusRecorder.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;

constexpr const char* kIdFile = "data/Kavrin/Data/deviceId";
// Its 36 characters count: the file size in UTF-16 and the locked range further down both follow
// from them.
constexpr const char* kId = "0A1B2C3D-0000-4000-8000-00000000ABCD";

class Facade : public EngineTest {
 protected:
  CreskAPI& api = CreskAPI::analytics();
  BusRecorder bus;
};

TEST_F(Facade, AnEventHoldsTheCallersKeysThenTheTimeThenItsOwn) {
  engine->RunFrame(2.5);
  // The caller's keys are given as z and then a, so sorting them would give another order than the
  // one they came in.
  api.ContentPercentPlayed("reef", 25, 30, {{"z", "1"}, {"a", "2"}});
  ASSERT_THAT(bus.Names(), ElementsAre("contentPercentPlayed"));
  EXPECT_EQ(bus.events[0].param, (EventParam{{"z", "1"},
                                             {"a", "2"},
                                             {"appTimecode", 2.5f},
                                             {"contentStrId", "reef"},
                                             {"percentPlayed", 25},
                                             {"contentTimecode", 30}}));
}

TEST_F(Facade, ACallersKeyThatClashesRaisesNothingExceptForStartingATimer) {
  // The clash is on eventName. EndTimer throws before anything reaches the bus, so startTimer is
  // the first name recorded; StartTimer puts its own value in place of the caller's "other".
  EXPECT_THROW(api.EndTimer("own", {{"eventName", "other"}}), std::invalid_argument);
  api.StartTimer("own", {{"eventName", "other"}});
  ASSERT_THAT(bus.Names(), ElementsAre("startTimer"));
  EXPECT_EQ(bus.events[0].Text("eventName"), "own");
}

TEST_F(Facade, TheFirstStartReportsANewDeviceOnceAndKeepsItsId) {
  CreskSettings::SetDebugMode(true);
  api.Init();
  api.Init();
  // The list covers both calls to Init: appNewDevice and appOpen stand in it once, so the second
  // call does not report another start.
  EXPECT_THAT(bus.Names(),
              ElementsAre("setUserId", "setKavrinId", "setUserId", "appNewDevice", "appOpen"));
  EXPECT_EQ(CreskDeviceService::UserId(), "test_user");
  EXPECT_TRUE(IsGuid(CreskDeviceService::KavrinId()));
  EXPECT_EQ(ReadFile(folder / kIdFile), CreskDeviceService::KavrinId());
  EXPECT_FALSE(CreskDeviceService::isNewDevice());

  CreskDeviceService::ClearCache();
  EXPECT_TRUE(CreskDeviceService::isNewDevice());
  // Destroying the engine ends the app, which is what raises appClose.
  engine.reset();
  EXPECT_THAT(bus.Names(), testing::Contains("appClose"));
}

TEST_F(Facade, AReturningDeviceIsKnownByAnIdStoredInUtf16) {
  FileIOService::SaveFileContents(kId, (folder / kIdFile).parent_path(), "deviceId",
                                  TextEncoding::Utf16LittleEndian);
  CreskDeviceService::CacheDevice();
  api.Init();
  EXPECT_EQ(CreskDeviceService::KavrinId(), kId);
  EXPECT_THAT(bus.Names(), testing::Contains("appReturningDevice"));
  // 36 characters at two bytes each make 72, without a byte order mark. The unchanged size also
  // shows that the start did not write the file again as UTF-8.
  EXPECT_EQ(std::filesystem::file_size(folder / kIdFile), 72);
}

TEST_F(Facade, WhenDisabledOnlyTheUserIdStillMoves) {
  CreskSettings::SetDisableAll(true);
  api.Init();
  api.ContentStart("reef");
  api.AppSignIn("somebody");
  EXPECT_THAT(bus.Names(), ElementsAre("setUserId"));
  // No id is stored, so the device still counts as new afterwards.
  EXPECT_FALSE(std::filesystem::exists(folder / kIdFile));
  EXPECT_TRUE(CreskDeviceService::isNewDevice());
}

TEST_F(Facade, AnIdFileThatCannotBeOpenedDoesNotStopTheStart) {
  // A folder in the place of the file makes both reading and saving fail, while its parent can
  // still be used.
  std::filesystem::create_directories(folder / kIdFile);
  api.Init();
  EXPECT_THAT(bus.Names(), testing::Contains("appOpen"));
  // Once for each encoding the start tries.
  const std::filesystem::path file = folder / kIdFile;
  EXPECT_EQ(log.Count(fmt::format("ERROR when loading file: {}, error: {} is a folder, not a file",
                                  file.parent_path().native(), file.native())),
            2);
  EXPECT_EQ(log.Count("Cresk[ERROR]:CRESK: ERROR when saving file"), 1);
}

TEST_F(Facade, TheIdFileIsLeftToAWriterThatHoldsItsLock) {
  const int other = open(folder.Write(kIdFile, "").c_str(), O_RDWR);
  // The fields left out are zero, so the range covers the first 36 bytes of the file, and l_pid is
  // 0 as this kind of lock demands.
  struct flock range = {.l_type = F_WRLCK, .l_len = 36};
  // An F_OFD lock belongs to the open file description and not to the process, so it also
  // conflicts with a lock that this same process asks for through another descriptor. A plain
  // F_SETLK lock would not.
  ASSERT_EQ(fcntl(other, F_OFD_SETLK, &range), 0);
  CreskDeviceService::SetKavrinId(kId);
  CreskDeviceService::SaveKavrinId();
  // Closing lets go of the lock. The save has returned by then, so it gives up on a held lock and
  // does not wait for it.
  close(other);

  EXPECT_EQ(ReadFile(folder / kIdFile), "");
  EXPECT_EQ(log.Count(": Error locking kavrinId file cache."), 1);
}

TEST_F(Facade, AnIdCutShortByAFullDiskIsNotKeptAndTheNextStartWritesItWhole) {
  CreskDeviceService::SetKavrinId("");
  CreskDeviceService::SaveKavrinId();
  EXPECT_EQ(log.Count("Cresk[WARNING]:Save kavrinId failed. Can not save empty kavrin Id"), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / kIdFile));

  // With this limit the system stops the write after ten bytes, as a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered; with the hard limit as it was, the process may raise the soft
  // one again.
  const rlimit lowered{10, limit.rlim_max};
  CreskDeviceService::SetKavrinId(kId);
  // With SIGXFSZ ignored, a write beyond the limit returns an error instead of ending the process.
  setrlimit(RLIMIT_FSIZE, &lowered);
  CreskDeviceService::SaveKavrinId();
  // Put back before anything else, since the limit holds for each file this process writes.
  setrlimit(RLIMIT_FSIZE, &limit);
  // Ten bytes are no id, and a file with content is never written again: every start would
  // then make a new id.
  EXPECT_EQ(ReadFile(folder / kIdFile), "");
  EXPECT_EQ(log.Count(": Error locking kavrinId file cache."), 1);

  // The ten bytes were removed, so the file counts as empty and takes the whole id.
  CreskDeviceService::SaveKavrinId();
  EXPECT_EQ(ReadFile(folder / kIdFile), kId);
}

struct StoredId {
  const char* name;
  std::string content;
  bool kept;  ///< Whether the start goes by it.
};

class IdFile : public Facade, public testing::WithParamInterface<StoredId> {};

TEST_P(IdFile, OnlyAnEmptyFileTakesTheNewIdAndAStoredIdIsUsedAsItStands) {
  const StoredId& stored = GetParam();
  folder.Write(kIdFile, stored.content);
  api.Init();
  const std::string id = CreskDeviceService::KavrinId();
  EXPECT_TRUE(IsGuid(id)) << id;
  // For "not an id" a new id is made and used, yet the file keeps its old text. The id in braces
  // is valid as it stands, so the braces stay part of it.
  EXPECT_EQ(id == stored.content, stored.kept) << id;
  EXPECT_EQ(ReadFile(folder / kIdFile), stored.content.empty() ? id : stored.content);
}

// Doubled braces are literal in a format string, so "{{{}}}" gives the id inside one pair of
// braces.
INSTANTIATE_TEST_SUITE_P(
    Contents, IdFile,
    testing::Values(StoredId{"UpperCaseInBraces", fmt::format("{{{}}}", kId), true},
                    StoredId{"OtherText", "not an id", false}, StoredId{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Facade, TheBusCallsAListenerAsOftenAsItWasAddedAndWarnsWhenNoneIsLeft) {
  int calls = 0;
  const auto listener = EventManager::MakeListener([&](EventParam&) { ++calls; });
  EventManager::TriggerEvent("own", {});
  EventManager::StartListening("own", listener);
  EventManager::StartListening("own", listener);
  // Each round takes away one of the two entries, so the listener runs twice, once and then not at
  // all: 3 calls. The third round is the one that finds none left.
  for (int round = 0; round < 3; ++round) {
    EventManager::TriggerEvent("own", {});
    EventManager::StopListening("own", listener);
  }
  // Warnings are below this level, so the last trigger adds no second line to the log.
  CreskLogger::SetLogLevel(CreskLogLevel::ERROR);
  EventManager::TriggerEvent("own", {});

  EXPECT_EQ(calls, 3);
  EXPECT_THAT(log.Lines(), ElementsAre("Cresk[WARNING]:CRESK: Attempting to Trigger empty event"));
}

}  // namespace
}  // namespace tolm

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include "catalogue/downloads/Downloader.h"
#include "catalogue/legacy/ipc/IPCManager.h"
#include "platform/engine/core/Guid.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;

/// The downloader's end of the wire, on a port of its own.
class StandInDownloader {
 public:
  StandInDownloader() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener, generic, size), 0);
    EXPECT_EQ(listen(listener, 4), 0);
    getsockname(listener, generic, &size);
    port = ntohs(address.sin_port);
    const timeval patience{.tv_sec = 60};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~StandInDownloader() {
    close(peer);
    close(listener);
  }

  void Accept() { peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); }
  void HangUp() { close(std::exchange(peer, -1)); }
  void Say(std::string_view text) const { send(peer, text.data(), text.size(), MSG_NOSIGNAL); }
  std::string ReadLine() const {
    std::string line;
    for (char c; recv(peer, &c, 1, 0) == 1 && c != '\n';) line += c;
    return line;
  }

  int port = 0;

 private:
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int peer = -1;
};

class BackgroundDownloaderTest : public EngineTest {
 protected:
  BackgroundDownloaderTest() {
    program.Accept();
    client->SubscribeToHeartbeatResponseEvent(this, [this](auto...) { ++answers; });
  }

  /// Waits until all the client's handlers have heard it.
  void Answer(const std::string& fields) {
    const int before = answers;
    program.Say(R"({"command": "HB", )" + fields + "}");
    ASSERT_TRUE(WaitUntil([&] { return answers > before; }));
    client->GetCurrentJobs();
  }

  StandInDownloader program;
  std::atomic<int> answers = 0;
  std::vector<int> completed;
  const std::shared_ptr<IPCClient> client = std::make_shared<IPCClient>(program.port);
};

TEST(HeartbeatAnswerTest, TheProgressIsTakenAsItComesWithinAFloatsRange) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  for (const auto& [given, taken] :
       {std::pair{"0.5", 0.5f}, {"1.25", 1.25f}, {"-3", -3}, {"1e300", kLargest}}) {
    const auto answer = IPCMessaging::IPC_HeartbeatResponse::Parse(fmt::format(
        R"({{"command": "HB", "currentdownload": {{"id": 4, "progress": {}}}}})", given));
    EXPECT_EQ(answer.downloading->progress, taken) << given;
  }
}

TEST_F(BackgroundDownloaderTest, SendsInOrderAndKeepsTheLastAnswer) {
  client->SubscribeToDownloadCompletedEvent(this, [this](int id) { completed.push_back(id); });
  Answer(R"("downloaded": [3], "queued": null)");
  program.Say("{nonsense}");
  ASSERT_TRUE(WaitUntil([&] { return log.Count("Invalid message format. Received: {nonsense}"); }));
  program.Say(R"({"command": "VP"})");
  ASSERT_TRUE(WaitUntil([&] { return log.Count(R"(Received: {"command": "VP"})"); }));
  Answer(R"("currentdownload": {"id": 4, "progress": 0.25}, "queued": [7], "downloaded": [3, 5])");
  EXPECT_THAT(completed, ElementsAre(5));
  EXPECT_THAT(client->GetCurrentJobs(), ElementsAre(4, 7));
  for (const auto& [id, progress] : {std::pair{4, 0.25f}, {7, 0}, {5, 1}, {9, -1}}) {
    EXPECT_EQ(client->GetProgress(id), progress);
  }

  client->RequestHeartbeat();
  client->RequestVideoSet(R"({"title":"é"})", "films");
  client->RequestCancel(4);
  EXPECT_EQ(client->GetCurrentDownload(), -1);
  EXPECT_EQ(program.ReadLine(), R"({"command":"HB"})");
  EXPECT_EQ(program.ReadLine(),
            R"({"command":"RV","datajson":"{\"title\":\"\u00e9\"}","targetfolder":"films"})");
  EXPECT_EQ(program.ReadLine(), R"({"command":"CV","videoid":4})");
}

// The downloader answers one heartbeat at a time, so what one poll gathers is read as one answer.
TEST_F(BackgroundDownloaderTest, AnswersTogetherInOnePollOrSplitAcrossTwoAreRefused) {
  const std::string answer = R"({"command": "HB", "queued": [7]})";
  program.Say(answer + "\n" + answer + "\n");
  ASSERT_TRUE(WaitUntil([&] { return log.Count("Invalid message format. Received: "); }));

  program.Say(answer.substr(0, 10));
  ASSERT_TRUE(WaitUntil([&] { return log.Count("Invalid message format. Received: ") == 2; }));
  program.Say(answer.substr(10));
  ASSERT_TRUE(WaitUntil([&] { return log.Count("Invalid message format. Received: ") == 3; }));
  EXPECT_EQ(log.Count(R"(Received: {"command": "HB", "queued": [7]}
{"command": "HB", "queued": [7]})"),
            1);
  EXPECT_EQ(log.Count(R"(Received: {"command". Reason)"), 1);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(client->IsQueued(7));
}

TEST_F(BackgroundDownloaderTest, ASendAfterALostConnectionIsDroppedAndReconnects) {
  program.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return !client->isConnected(); }));
  client->RequestCancel(1);
  program.Accept();
  ASSERT_TRUE(WaitUntil([&] { return client->isConnected(); }));
  client->RequestHeartbeat();
  EXPECT_EQ(program.ReadLine(), R"({"command":"HB"})");
}

TEST_F(BackgroundDownloaderTest, StopWakesAWriterThatNobodyReads) {
  client->RequestVideoSet(std::string(8 << 20, 'x'), "");
  client->RequestHeartbeat();
  client->Stop();
  EXPECT_FALSE(client->isConnected());
}

TEST_F(BackgroundDownloaderTest, TheQueueIsReconciledAfterThreeDisagreements) {
  Downloader::ipcClient = client;
  Downloader& queue = Downloader::instance();
  client->SubscribeToHeartbeatResponseEvent(
      &queue, std::bind_front(&Downloader::HeartbeatResponseHandler, &queue));
  queue.Start(queue.QueueMonitor());
  const auto beat = [&](int times, const std::string& fields) {
    for (int i = 0; i < times; ++i) Answer(fields);
    RunFrames(2);
  };

  queue.AddToDownloadQueue(4);
  beat(2, R"("queued": [4, 9])");
  beat(1, R"("queued": [4])");
  beat(2, R"("queued": [4, 9])");
  EXPECT_THAT(queue.downloadQueue, ElementsAre(4));
  beat(1, R"("queued": [4, 9])");
  EXPECT_THAT(queue.downloadQueue, ElementsAre(4, 9));

  // Film 9's record is damaged: a folder stands where the file should be, so it is asked for again.
  std::filesystem::current_path(folder.Path());
  create_directories(Downloader::downloadDirectory_path / "9" / Downloader::f_data);
  beat(3, R"("currentdownload": {"id": 4})");
  EXPECT_EQ(log.Count("Sending request again"), 0);
  RunSeconds(3.1);
  EXPECT_EQ(log.Count("Sending request again"), 1);
  EXPECT_EQ(log.Count("Video 9 could not be found locally"), 1);
}

TEST_F(BackgroundDownloaderTest, TheWatchdogKillsADownloaderThatStopsAnswering) {
  const std::string name = "stand-in-" + NewGuid();
  std::filesystem::copy_file("/bin/cat", folder / name);
  ChildProcess process({folder / name}, folder / "errors");
  ASSERT_TRUE(WaitUntil([&] { return IPCManager::isProcessRunning(name); }));

  auto& manager = SceneObject::Create("Watchdog").Add<IPCManager>();
  manager.SetEnabled(false);  // Its first frame would remove it.
  manager.ipcClient = client;
  manager.downloaderProcessName = name + ".EXE";
  client->SubscribeToHeartbeatResponseEvent(
      &manager, std::bind_front(&IPCManager::HeartbeatResponseHandler, &manager));
  manager.Start(manager.PingBackgroundDownloader());

  RunSeconds(4);
  EXPECT_EQ(program.ReadLine(), R"({"command":"HB"})");
  Answer(R"("queued": [])");
  RunSeconds(4);
  EXPECT_EQ(log.Count("Killing"), 0);
  RunSeconds(2);
  EXPECT_EQ(process.Finish(), 128 + SIGKILL);
}

}  // namespace
}  // namespace tolm

/*
 * Exercises the desktop network layer against a local file server, local files and pipes: how
 * addresses are joined, what the HTTP client accepts or refuses, how whole files are fetched, and
 * how changes of the network are reported. The fixture's client shares one NetworkAccess with the
 * sessions and monitors that the tests make, so a certificate or an unplugged state set there
 * reaches the client's later requests. Faults injected for one path are used up in order, one for
 * each request, which is why a repeated request can end differently.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "desktop/net/Address.h"
#include "desktop/net/CurlHttpClient.h"
#include "desktop/net/NetworkMonitor.h"
#include "desktop/net/WholeFile.h"
#include "platform/engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/FileServer.h"

namespace tolm {
namespace {

using Method = HttpRequest::Method;
using namespace std::chrono_literals;

/// Lets go of whoever is stuck opening it when it ends, so that a fault fails the test rather than
/// hanging it.
struct NamedPipe {
  explicit NamedPipe(std::filesystem::path path) : path(std::move(path)) {
    mkfifo(this->path.c_str(), 0600);
  }
  ~NamedPipe() {
    // Opening a pipe to write without blocking fails when nobody has it open or is opening it to
    // read. Otherwise it releases the blocked reader, and closing at once gives that reader an end
    // of file.
    if (const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
  }
  const std::filesystem::path path;
};

class NetworkTest : public EngineTest {
 protected:
  // Waits for the call to finish. If it does not finish in time, an empty response comes back in
  // place of its answer.
  HttpResponse Send(HttpRequest request) {
    const auto call = client.Send(std::move(request));
    return WaitUntil([&] { return call->IsDone(); }) ? call->Response() : HttpResponse();
  }

  // Declared before the client, which is built from it.
  NetworkAccessPtr access = std::make_shared<NetworkAccess>();
  CurlHttpClient client{access};
};

TEST(Addresses, AJoinedAddressReadsBackAsItself) {
  const std::string base = "file:///films/catalogue.json";
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"a b.mp4", "file:///films/a%20b.mp4"},
      {"https://films.example/x|y", "https://films.example/x%7Cy"},
      {"file:+//home/film.mp4", std::nullopt},
      {"/", std::nullopt},
  };
  for (const auto& [reference, joined] : cases) {
    EXPECT_EQ(Address::Resolve(base, reference), joined) << reference;
    if (joined) {
      // Resolving a second time must change nothing: "%20" has to stay as it is and not become
      // "%2520".
      EXPECT_EQ(Address::Resolve(base, *joined), joined) << reference;
    }
  }
}

TEST_F(NetworkTest, TheClientGetsHeadsAndPosts) {
  FileServer server;
  server.Put("/a", "answer");
  EXPECT_EQ(Send({server.Url("/a")}).body, "answer");
  const HttpResponse head = Send({server.Url("/a"), Method::Head});
  EXPECT_TRUE(!head.Failed() && head.body.empty() && head.Header("Last-Modified"));
  // The explicit length keeps the zero byte inside the body; a plain literal would end at "a".
  Send({server.Url("/a"), Method::Post, {{"X-Key", "k"}}, std::string("a\0b", 3)});
  EXPECT_EQ(server.Requests("/a").back().body, std::string("a\0b", 3));
  EXPECT_EQ(server.Requests("/a").back().headers["x-key"], "k");

  // The space and the "#" must be escaped in the address, or the "#" would begin a fragment and
  // cut the name short.
  const std::string file = Address::OfFile(folder.Write("a b#c", "local"));
  EXPECT_EQ(Send({file}).body, "local");
  const HttpResponse probe = Send({file, Method::Head});
  EXPECT_TRUE(probe.status == 200 && probe.body.empty() && probe.Header("Last-Modified"));

  // A web address that redirects to a local file must fail, although the same file can be read
  // when asked for directly.
  server.Inject("/moved", {.redirect = file});
  server.Put("/slow", "answer");
  server.Inject("/slow", {.stallAfter = 1});
  // Each entry fails for its own reason. The limit of 5 bytes, for one, is a single byte less than
  // "answer", and the line break in a header value would otherwise start a header of its own.
  const HttpRequest failing[] = {
      {server.Url("/missing")},
      {server.Url("/moved")},
      {.url = server.Url("/slow"), .timeoutSeconds = 0.05f},
      {.url = server.Url("/a"), .maxBodyBytes = 5},
      {.url = server.Url("/a"), .headers = {{"X-Key", "k\r\nHost: other"}}},
      {file + "-missing"},
      {"gopher://127.0.0.1/"},
      {""},
  };
  for (const HttpRequest& request : failing) EXPECT_TRUE(Send(request).Failed()) << request.url;
}

TEST_F(NetworkTest, OnlyATrustedPeerOfTheRightNameIsBelieved) {
  FileServer server(FileServer::Tls::On);
  server.Put("/a", "answer");
  // The server's certificate is unknown at first, so the request fails until its file is set as
  // the authority.
  EXPECT_TRUE(Send({server.Url("/a")}).Failed());
  access->caFile = server.CertificateFile();
  EXPECT_EQ(Send({server.Url("/a")}).body, "answer");
  EXPECT_TRUE(Send({server.Url("/a").replace(8, 9, "localhost")}).Failed());
}

TEST_F(NetworkTest, OnlyFilesAndLoopbackAreOnThisMachineAndGoPastAProxy) {
  // The whole 127 block counts as this machine and the case of a host name does not matter, but a
  // name that merely begins with "localhost" does not count.
  const std::pair<const char*, bool> cases[] = {
      {"file:///tmp/a", true},
      {"http://127.0.0.1:8/", true},
      {"http://127.9.9.9/", true},
      {"https://[::1]:8/", true},
      {"http://LocalHost:8/a", true},
      {"http://128.0.0.1/", false},
      {"http://localhost.example/", false},
      {"https://example.com/", false},
  };
  for (const auto& [address, local] : cases) {
    EXPECT_EQ(Address::IsOnThisMachine(address), local) << address;
  }

  FileServer server;
  server.Put("/a", "answer");
  // A proxy that nobody answers: a request that went through it would fail.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  EXPECT_EQ(Send({server.Url("/a").replace(7, 9, "LOCALHOST")}).body, "answer");
}

TEST_F(NetworkTest, AWholeFileComesInTimeOrNotAtAll) {
  FileServer server;
  // 1000 bytes that begin as a PNG does; at 20 ms a byte they take the twenty seconds mentioned
  // below.
  const std::string picture = "\x89PNG" + std::string(996, 'x');
  server.Put("/still.png", picture);
  // Without a limit this would take twenty seconds, and a stall would never be seen.
  server.Inject("/still.png", {.trickle = std::chrono::milliseconds(20)});
  HttpSession session(access);
  const auto never = [] { return false; };
  const auto began = std::chrono::steady_clock::now();
  EXPECT_FALSE(FetchWholeFile(session, server.Url("/still.png"), folder / "late.png",
                              Expect::Picture, 0.5f, never));
  // Far above the limit of half a second, to allow for a slow machine, and far below the full
  // twenty seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
  // A fetch that was given up leaves nothing under the final name.
  EXPECT_FALSE(exists(folder / "late.png"));

  // The slow answer was spent on the first request, so this one arrives at full speed within the
  // same limit.
  ASSERT_TRUE(FetchWholeFile(session, server.Url("/still.png"), folder / "still.png",
                             Expect::Picture, 0.5f, never));
  EXPECT_EQ(ReadFile(folder / "still.png"), picture);
}

TEST_F(NetworkTest, AnythingButARegularFileIsRefusedAtOnceAndSaysWhatItIs) {
  const NamedPipe pipe(folder / "pipe");
  std::filesystem::create_directory(folder / "folder");
  // The targets are relative to the folder that holds the links: "loop" leads to itself and "link"
  // to the pipe beside it.
  std::filesystem::create_symlink("loop", folder / "loop");
  std::filesystem::create_symlink("pipe", folder / "link");
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {pipe.path, "is a named pipe, not a file"},
      {folder / "link", "is a named pipe, not a file"},
      {folder / "folder", "is a folder, not a file"},
      {folder / "loop", "is a loop of symbolic links"},
      {folder / "missing", "does not exist"},
  };
  for (const auto& [path, what] : cases) {
    // Links are followed to judge what they lead to, while the message names the path that was
    // asked for.
    EXPECT_EQ(WhyNotAFile(path), path.native() + " " + what);
    EXPECT_EQ(ReadFile(path), std::nullopt) << path;
    // The client must give the same reason. Simply opening the pipe to read would block until
    // somebody opened it to write.
    EXPECT_EQ(Send({Address::OfFile(path)}).error, path.native() + " " + what);
  }
  EXPECT_EQ(WhyNotAFile(folder.Write("file", "")), std::nullopt);
}

TEST_F(NetworkTest, ALocalFileLargerThanAnAnswerMayBeIsRefusedWithoutBeingReadWhole) {
  // Sparse, so that it costs nothing on the disk; held whole, it would not fit in memory.
  const auto huge = folder / "huge.jpg";
  // Sets the length to 2 to the power of 40 bytes, one tebibyte, without writing any content.
  std::filesystem::resize_file(folder.Write(huge, ""), std::uintmax_t{1} << 40);
  // The request names no limit, so the default applies: 64 × 1024 × 1024 bytes.
  EXPECT_EQ(Send({Address::OfFile(huge)}).error, "the answer is larger than 67108864 bytes");
}

TEST_F(NetworkTest, ATransferIsJudgedByItsProgressAndNotByEachByte) {
  FileServer server;
  server.Put("/file", std::string(64 << 10, 'x'));
  // Five bytes a second: each comes well within the stall window, but far too few of them.
  server.Inject("/file", {.trickle = 200ms});
  // 1024 bytes every 16 ms are 64,000 a second, so the 65,536 bytes take slightly over one second.
  // That outlasts the stall window and still ends well within the timeout of 10 s.
  server.Inject("/file", {.trickle = 16ms, .trickleBytes = 1 << 10});
  HttpSession session(access);
  const HttpRequest request{.url = server.Url("/file"), .timeoutSeconds = 10};
  const TransferControl control{.stallSeconds = 1};
  // About five bytes come in the window of one second, where 512 are needed.
  EXPECT_EQ(session.Perform(request, control).error,
            "it stalled: fewer than 512 bytes came in 1 s");
  // A little under 64 KiB a second.
  EXPECT_EQ(session.Perform(request, control).body.size(), 64 << 10);
}

TEST_F(NetworkTest, ACallThatOutlivesItsClientIsCancelled) {
  FileServer server;
  server.Put("/a", "answer");
  server.Inject("/a", {.stallAfter = 1});
  auto brief = std::make_unique<CurlHttpClient>();
  const auto call = brief->Send({server.Url("/a")});
  // Once bytes have been sent the transfer is under way, so the client is destroyed in the middle
  // of it.
  ASSERT_TRUE(WaitUntil([&] { return server.BytesSent() > 0; }));
  brief.reset();
  // Checked without waiting: the client's destructor must have ended the call before it returned.
  ASSERT_TRUE(call->IsDone());
  EXPECT_EQ(call->Response().error, "cancelled");
}

TEST_F(NetworkTest, TheMonitorReportsEveryChange) {
  struct Listener : NetworkListeningInterface::Listener {
    void onNetworkStateChanged(bool connected) override { ++(connected ? ups : downs); }
    std::atomic<int> ups = 0;
    std::atomic<int> downs = 0;
  } listener;
  // Atomic because the monitor may read it from its own thread while the test changes it.
  std::atomic link = NetworkMonitor::Link::Wifi;
  NetworkMonitor monitor(access, [&] { return link.load(); });
  monitor.addListener(listener);
  monitor.start();

  link = NetworkMonitor::Link::Mobile;
  // Moving from Wi-Fi to mobile counts as a change although the network is up both before and
  // after, so the listener hears "connected".
  ASSERT_TRUE(WaitUntil([&] { return listener.ups == 1; }));
  EXPECT_TRUE(monitor.manualNetworkCheck() && !monitor.isWifiConnected());
  monitor.SetUnplugged(true);
  ASSERT_TRUE(WaitUntil([&] { return listener.downs == 1; }));
  EXPECT_FALSE(monitor.manualNetworkCheck());
  // The monitor and the client share the access object, so unplugging the one stops the other
  // before it tries to connect.
  EXPECT_EQ(Send({"http://127.0.0.1:1/"}).error, "there is no network");
}

TEST_F(NetworkTest, TheMonitorsListenerMayAskItAnythingAndHearsEachChangeInTurn) {
  struct Listener : NetworkListeningInterface::Listener {
    void onNetworkStateChanged(bool connected) override {
      if (connected) {
        // Causes the next change from within the report of this one, which would deadlock a
        // monitor that held its lock while calling the listener.
        monitor->SetUnplugged(true);
      } else {
        // The listener takes itself off during its own call, so that call is its last.
        monitor->removeListener();
      }
      // Recorded after the calls above, so that a report nested inside this one would be stored
      // first and the order would read false, true.
      heard.push_back(connected);
      // Raised last, so the test that waits for 2 knows both entries are stored.
      calls = heard.size();
    }
    NetworkMonitor* monitor = nullptr;
    std::vector<bool> heard;
    std::atomic<std::size_t> calls = 0;
  } listener;
  std::atomic link = NetworkMonitor::Link::Wifi;
  auto monitor = std::make_unique<NetworkMonitor>(access, [&] { return link.load(); });
  listener.monitor = monitor.get();
  monitor->addListener(listener);
  monitor->start();

  link = NetworkMonitor::Link::Mobile;
  if (!WaitUntil([&] { return listener.calls == 2; })) {
    // A monitor that deadlocked cannot be joined; leaving it lets the test fail instead of hang.
    static_cast<void>(monitor.release());
    FAIL() << "the listener was told " << listener.calls << " times";
  }
  // Ends the monitor before the plain vector is read, so nothing can still be writing to it.
  monitor.reset();
  EXPECT_EQ(listener.heard, std::vector<bool>({true, false}));
}

}  // namespace
}  // namespace tolm

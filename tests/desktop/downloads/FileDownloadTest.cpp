/*
 * Downloads run against loopback servers that misbehave on purpose, and the tests compare the
 * reason with which each one ends. Download turns a DownloadError into its reason and a normal end
 * into "whole", so most cases fit in tables. FileServer plays mishaps on a path, while MuteServer
 * works on bare sockets for connections on which no complete answer ever comes. All downloads of a
 * test share one target, so a test that expects a file removes it before the next.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "desktop/downloads/FileDownload.h"
#include "desktop/net/Address.h"
#include "platform/engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/FileServer.h"

namespace tolm {
namespace {

using namespace std::chrono_literals;

constexpr const char* kEmptySha256 =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

/// Takes connections on loopback and answers each with `head`, a byte every `pause`, and then
/// nothing more, whatever it is asked.
class MuteServer {
 public:
  explicit MuteServer(std::string head = "", std::chrono::milliseconds pause = 100ms)
      : head(std::move(head)), pause(pause) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, 8);
    // The port was left at 0, so the system chose a free one; this reads it back for Url.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, when the socket already listens and the port is known.
    thread = std::jthread([this](const std::stop_token& ending) { Serve(ending); });
  }
  ~MuteServer() {
    // Assigning an empty thread asks the old one to stop and joins it. That has to come before the
    // close, since Serve still polls the listener; it notices the request after one pause at the
    // latest, unless a connection comes first.
    thread = {};
    close(listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/file", port); }

 private:
  void Serve(const std::stop_token& ending) {
    std::vector<int> clients;
    std::size_t sent = 0;
    while (!ending.stop_requested()) {
      pollfd waiting{.fd = listener, .events = POLLIN};
      // The poll does two jobs: it waits for a connection, and its timeout is the pause between
      // two bytes of the head.
      if (poll(&waiting, 1, static_cast<int>(pause.count())) > 0) {
        clients.push_back(accept(listener, nullptr, nullptr));
        // A new connection gets the head from its start. The earlier ones stay open but receive
        // nothing more, which keeps them silent rather than closed.
        sent = 0;
      }
      if (!clients.empty() && sent < head.size()) send(clients.back(), &head[sent++], 1, 0);
    }
    for (const int client : clients) close(client);
  }

  const std::string head;
  const std::chrono::milliseconds pause;
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port = 0;
  std::jthread thread;
};

class FileDownloadTest : public EngineTest {
 protected:
  /// Answers the error's reason, or "whole".
  std::string Download(MediaFile file,
                       Patience patience = {.attempts = 3, .firstPauseSeconds = 0.01f}) {
    // An empty address stands for the fixture's own server, so the tables name one only where it
    // differs.
    if (file.url.empty()) file.url = server.Url("/file");
    try {
      FileDownload download(session, file, target, patience, {[] { return false; }, [](float) {}});
      EXPECT_TRUE(download.Run());
      return "whole";
    } catch (const DownloadError& error) {
      return error.reason;
    }
  }

  /// Whether anything is left of a download that did not end well.
  bool LeftAPiece() const {
    return std::filesystem::exists(target.native() + ".part") ||
           std::filesystem::exists(target.native() + ".tag");
  }

  FileServer server;
  HttpSession session{std::make_shared<NetworkAccess>()};
  const std::filesystem::path target = folder / "file";
};

TEST_F(FileDownloadTest, TheReasonSaysWhetherTheServerWasReachedAndNoEmptyPieceIsLeft) {
  const MuteServer silent;
  // A byte comes every 100 ms, well within the 0.5 s of patience below, so a check for silence
  // alone would let this head of 39 bytes run for about 4 s.
  const MuteServer trickling("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
  // Started and stopped again just to get an address at which nobody listens.
  FileServer gone;
  const std::string nobody = gone.Url("/file");
  gone.Stop();
  server.Put("/file", std::string(1000, 'x'));
  struct Case {
    const char* name;
    std::string url;
    std::optional<FileServer::Mishap> mishap;
    const char* reason;
  };
  const Case cases[] = {
      {"an error status", "", FileServer::Mishap{.status = 500}, "SERVER_ERROR"},
      {"an answer with no file", "", FileServer::Mishap{.status = 204}, "SERVER_ERROR"},
      {"a body shorter than its length", "", FileServer::Mishap{.cutAfter = 0}, "SERVER_STOPPED"},
      {"a connection that is taken, then silent", silent.Url(), {}, "SERVER_STOPPED"},
      {"a head that trickles", trickling.Url(), {}, "SERVER_STOPPED"},
      {"nobody listening", nobody, {}, "CONNECTION_FAILED"},
  };
  const Patience patience{.stallSeconds = 0.5f, .attempts = 2, .firstPauseSeconds = 0.01f};
  for (const auto& [name, url, mishap, reason] : cases) {
    // Injected once for each attempt, so that a retry cannot meet a healthy server and succeed.
    if (mishap) server.Inject("/file", *mishap, patience.attempts);
    EXPECT_EQ(Download({.url = url}, patience), reason) << name;
    EXPECT_FALSE(LeftAPiece()) << name;
    server.Heal();
  }
}

TEST_F(FileDownloadTest, AnEmptyFileIsWholeWithOrWithoutALengthButACutAnswerIsNot) {
  struct Case {
    const char* name;
    FileServer::Mishap mishap;
    MediaFile file;
    std::string end;
  };
  // With no length given, the last chunk is what proves that an empty body is complete: with it
  // the file is whole, without it the server has stopped. A size from the catalogue is checked on
  // top, so 0 bytes against 5 is WRONG_SIZE.
  const Case cases[] = {
      {"no length", {.chunked = true}, {}, "whole"},
      {"no length, and checked", {.chunked = true}, {.size = 0, .sha256 = kEmptySha256}, "whole"},
      {"a length of 0", {}, {}, "whole"},
      {"no length, but a catalogue's size", {.chunked = true}, {.size = 5}, "WRONG_SIZE"},
      {"cut before the last chunk", {.cutAfter = 0, .chunked = true}, {}, "SERVER_STOPPED"},
  };
  server.Put("/file", "");
  for (const auto& [name, mishap, file, end] : cases) {
    server.Inject("/file", mishap, 3);
    EXPECT_EQ(Download(file), end) << name;
    // ReadFile gives nullopt where there is no file, so this tells an empty file, which success
    // must leave, from none at all, which failure must.
    EXPECT_EQ(ReadFile(target), end == "whole" ? std::optional<std::string>("") : std::nullopt)
        << name;
    server.Heal();
    std::filesystem::remove(target);
  }
}

TEST_F(FileDownloadTest, WhatCanNeverBeFetchedIsNotTriedAgain) {
  std::filesystem::create_directory(folder / "folder");
  EXPECT_EQ(Download({.url = Address::OfFile(folder / "folder")}), "FILE_UNREADABLE");
  // A server on the web may not lead to a file on this machine.
  server.Inject("/file", {.redirect = Address::OfFile(folder.Write("secret", "x"))}, 100);
  EXPECT_EQ(Download({}), "ADDRESS_NOT_ALLOWED");
  // The redirect would have been served 100 times; a single request shows that there was no retry.
  EXPECT_EQ(server.Requests("/file").size(), 1u);

  // A store that keeps the file compressed sends it so whatever it is asked, and such bytes are
  // not the file's. An empty body is no exception.
  server.Heal();
  for (const std::string content : {"x", ""}) {
    server.Put("/encoded", content);
    server.Inject("/encoded", {.encoding = "gzip"}, 100);
    EXPECT_EQ(Download({.url = server.Url("/encoded")}), "ENCODED_ANSWER") << content.size();
    EXPECT_FALSE(LeftAPiece() || std::filesystem::exists(target));
  }
  const auto asked = server.Requests("/encoded");
  // Two contents with one request each, so neither was tried again.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].headers.at("accept-encoding"), "identity");
}

TEST_F(FileDownloadTest, ASlowButSteadyDownloadFinishesAndATrickleDoesNot) {
  using namespace std::chrono_literals;
  const std::string content(256 << 10, 'x');
  server.Put("/file", content);
  // A little under 64 KiB a second, with the patience that the app has.
  server.Inject("/file", {.trickle = 16ms, .trickleBytes = 1 << 10});
  // The second {} is a Patience with its own defaults, not the short one that Download uses when
  // the argument is left out. 256 pieces at 16 ms each take about 4 s.
  EXPECT_EQ(Download({}, {}), "whole");
  EXPECT_EQ(ReadFile(target), content);
  std::filesystem::remove(target);

  // Every attempt gets a little further, but never far enough to earn another.
  server.Put("/file", std::string(64, 'x'));
  server.Inject("/file", {.trickle = 200ms}, 100);
  // Something comes every 200 ms, some five times within the 1 s allowed, so it is the small
  // amount and not silence that ends each attempt.
  EXPECT_EQ(Download({}, {.stallSeconds = 1, .attempts = 3, .firstPauseSeconds = 0.01f}),
            "SERVER_STOPPED");
}

}  // namespace
}  // namespace tolm

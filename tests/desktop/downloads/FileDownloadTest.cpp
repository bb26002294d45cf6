#include "desktop/downloads/FileDownload.h"
#include "desktop/net/Address.h"
#include "platform/engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/FileServer.h"

namespace tolm {
namespace {

constexpr const char* kEmptySha256 =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

class FileDownloadTest : public EngineTest {
 protected:
  /// Answers the error's reason, or "whole".
  std::string Download(MediaFile file,
                       Patience patience = {.attempts = 3, .firstPauseSeconds = 0.01f}) {
    if (file.url.empty()) file.url = server.Url("/file");
    try {
      FileDownload download(session, file, target, patience, {[] { return false; }, [](float) {}});
      EXPECT_TRUE(download.Run());
      return "whole";
    } catch (const DownloadError& error) {
      return error.reason;
    }
  }

  FileServer server;
  HttpSession session{std::make_shared<NetworkAccess>()};
  const std::filesystem::path target = folder / "file";
};

TEST_F(FileDownloadTest, AnEmptyFileIsWholeWithOrWithoutALengthButACutAnswerIsNot) {
  struct Case {
    const char* name;
    FileServer::Mishap mishap;
    MediaFile file;
    std::string end;
  };
  const Case cases[] = {
      {"no length", {.chunked = true}, {}, "whole"},
      {"no length, and checked", {.chunked = true}, {.size = 0, .sha256 = kEmptySha256}, "whole"},
      {"a length of 0", {}, {}, "whole"},
      {"no length, but a catalogue's size", {.chunked = true}, {.size = 5}, "WRONG_SIZE"},
      {"cut before the last chunk", {.cutAfter = 0, .chunked = true}, {}, "CONNECTION_FAILED"},
  };
  server.Put("/file", "");
  for (const auto& [name, mishap, file, end] : cases) {
    server.Inject("/file", mishap, 3);
    EXPECT_EQ(Download(file), end) << name;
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
  EXPECT_EQ(server.Requests("/file").size(), 1u);
}

TEST_F(FileDownloadTest, ASlowButSteadyDownloadFinishesAndATrickleDoesNot) {
  using namespace std::chrono_literals;
  const std::string content(256 << 10, 'x');
  server.Put("/file", content);
  // A little under 64 KiB a second, with the patience that the app has.
  server.Inject("/file", {.trickle = 16ms, .trickleBytes = 1 << 10});
  EXPECT_EQ(Download({}, {}), "whole");
  EXPECT_EQ(ReadFile(target), content);
  std::filesystem::remove(target);

  // Every attempt gets a little further, but never far enough to earn another.
  server.Put("/file", std::string(64, 'x'));
  server.Inject("/file", {.trickle = 200ms}, 100);
  EXPECT_EQ(Download({}, {.stallSeconds = 1, .attempts = 3, .firstPauseSeconds = 0.01f}),
            "CONNECTION_FAILED");
}

}  // namespace
}  // namespace tolm

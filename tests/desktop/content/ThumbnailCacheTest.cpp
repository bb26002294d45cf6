/*
 * One thumbnail arrives slowly but steadily and another stops after 10 bytes; the cache must wait
 * for the first and give up the second.
 */
#include "desktop/content/ThumbnailCache.h"
#include "platform/engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/FileServer.h"

namespace tolm {
namespace {

using namespace std::chrono_literals;

using ThumbnailCacheTest = EngineTest;

TEST_F(ThumbnailCacheTest, AThumbnailIsJudgedByItsProgressAndNotByItsTime) {
  FileServer server;
  // At 500 bytes a second this takes 22 s, longer than any limit on the whole would allow.
  const std::string slow = "\x89PNG" + std::string(10'996, 'x');
  server.Put("/slow.png", slow);
  // 11,000 bytes in pieces of 50 make 220 pieces, one every 100 ms.
  server.Inject("/slow.png", {.trickle = 100ms, .trickleBytes = 50});
  server.Put("/stalled.png", "\x89PNG" + std::string(1000, 'x'));
  server.Inject("/stalled.png", {.stallAfter = 10});
  const auto filmOf = [&](int id, const std::string& path) {
    return Film{.id = id, .thumbnail = MediaFile{.role = "thumbnail", .url = server.Url(path)}};
  };

  ThumbnailCache cache(std::make_shared<NetworkAccess>());
  // Want answers with a path before the picture is there. Until then the path is a symbolic link,
  // so its turning into something else marks the arrival.
  const auto slowPath = cache.Want(filmOf(1, "/slow.png"), false);
  const auto stalledPath = cache.Want(filmOf(2, "/stalled.png"), false);
  ASSERT_TRUE(WaitUntil([&] { return log.Count("it stalled") == 1; }));
  EXPECT_TRUE(is_symlink(stalledPath)) << "the plain picture stands in for it";
  ASSERT_TRUE(WaitUntil([&] { return !is_symlink(slowPath); }));
  EXPECT_EQ(ReadFile(slowPath), slow);
}

}  // namespace
}  // namespace tolm

/*
 * Checks EmojiManager::Convert against a table of strings, once a manager has been in the scene
 * for two frames.
 */
#include "home/emoji/EmojiManager.h"
#include "platform/engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using EmojiTest = EngineTest;

// The key is the code points in lower-case hex joined by hyphens, so U+1F486 U+1F3FD is looked up
// as 1f486-1f3fd.
std::string Tag(int sheet, const char* key) {
  return fmt::format(R"(<sprite="sheet{}" name="{}">)", sheet, key);
}

TEST_F(EmojiTest, KnownEmojiBecomeSpritesAndOtherTextStays) {
  SceneObject::Create("Emoji").Add<EmojiManager>();
  RunFrames(2);
  // A variation selector is part of the key after ©, yet stays behind as text after ❤.
  const std::pair<std::string, std::string> cases[] = {
      {"a ✨ b", "a " + Tag(13, "2728") + " b"},
      {"✨⚡", Tag(13, "2728") + Tag(13, "26a1")},
      {"©\uFE0F", Tag(0, "00a9-fe0f")},
      {"❤\uFE0F", Tag(13, "2764") + "\uFE0F"},
      {"🇦🇨", Tag(0, "1f1e6-1f1e8")},
      {"💆🏽", Tag(10, "1f486-1f3fd")},
      {"😀 and 😀", Tag(11, "1f600") + " and " + Tag(11, "1f600")},
      {"Don’t, café, 北极光", "Don’t, café, 北极光"},
      {"1\uFE0F\u20E3", "1\uFE0F\u20E3"},
  };
  for (const auto& [text, converted] : cases) EXPECT_EQ(EmojiManager::Convert(text), converted);
}

}  // namespace
}  // namespace tolm

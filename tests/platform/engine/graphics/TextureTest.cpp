#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/graphics/Texture.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

TEST(Textures, APathWhoseTextureIsGoneIsForgottenAndALiveOneStaysShared) {
  // Nothing is read until a texture is drawn, so the files need not exist.
  const TempFolder folder;
  const TexturePtr kept = Texture::FromFile(folder / "kept.png");
  const std::size_t before = Texture::FilesRemembered();
  for (int i = 0; i < 10'000; ++i) Texture::FromFile(folder / fmt::format("{}.png", i));
  EXPECT_LT(Texture::FilesRemembered(), before + 200);
  EXPECT_EQ(Texture::FromFile(folder / "kept.png"), kept);
}

}  // namespace
}  // namespace tolm

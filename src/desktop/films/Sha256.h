#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace tolm {

/// The SHA-256 of bytes that come piece by piece.
class Sha256 {
 public:
  Sha256();

  void Add(std::string_view bytes);
  /// In lower-case hexadecimal. Nothing can be added afterwards.
  std::string Finish();

 private:
  std::shared_ptr<evp_md_ctx_st> context;
};

/// A file name that stands for `text`, whatever that holds.
std::string HashedName(std::string_view text);

}  // namespace tolm

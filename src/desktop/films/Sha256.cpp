/*
 * Runs bytes through OpenSSL's SHA-256 and writes the digest as 64 hexadecimal digits, of which
 * HashedName keeps the first 24.
 */
#include "desktop/films/Sha256.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace tolm {

// Copies share this context, so bytes added to one count for all.
Sha256::Sha256() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
}

void Sha256::Add(std::string_view bytes) {
  EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
}

std::string Sha256::Finish() {
  std::array<unsigned char, 32> digest{};
  EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HashedName(std::string_view text) {
  Sha256 hash;
  hash.Add(text);
  return hash.Finish().substr(0, 24);
}

}  // namespace tolm

/*
 * Parses, joins and rewrites addresses with libcurl's URL parser. `Url` owns one parser handle;
 * most functions load an address into it, change or read single parts, and take the text back out.
 * No state is shared between calls.
 */
#include "desktop/net/Address.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <memory>

namespace tolm::Address {
namespace {

class Url {
 public:
  explicit Url(const std::string& address) { valid = Set(CURLUPART_URL, address.c_str()); }

  // Null `text` removes the part. Only the constructor sets `valid`, so a later failure shows in
  // the return value alone.
  bool Set(CURLUPart part, const char* text, unsigned flags = 0) {
    return curl_url_set(handle.get(), part, text, flags) == CURLUE_OK;
  }

  // Empty both when the part is missing and when reading it fails. The text is copied into the
  // string before its owner frees it.
  std::string Get(CURLUPart part, unsigned flags = 0) const {
    char* text = nullptr;
    if (curl_url_get(handle.get(), part, &text, flags) != CURLUE_OK) return "";
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
  }

  bool valid = false;

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle{curl_url(), curl_url_cleanup};
};

// Ignores case, as schemes do. The length is checked first because a view need not end in a null.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

/// Percent-encodes blanks, control codes, what is not ASCII, and the characters of `also`.
std::string Escape(std::string_view text, std::string_view also) {
  std::string escaped;
  // Unsigned, so that bytes above 127 format as two digits: "é" in UTF-8 becomes "%C3%A9".
  for (const unsigned char c : text) {
    if (c <= ' ' || c > '~' || also.find(c) != also.npos) {
      escaped += fmt::format("%{:02X}", c);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

bool IsWeb(std::string_view address) {
  return StartsWith(address, "http://") || StartsWith(address, "https://");
}

bool IsOnThisMachine(const std::string& address) {
  if (!IsWeb(address)) return StartsWith(address, "file:");
  const std::string host = Url(address).Get(CURLUPART_HOST);
  in_addr number{};
  if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == 127;
  // Host names are the same in any case, and the parser keeps the case it was given.
  return strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]";
}

namespace {

std::optional<std::string> Join(const std::string& base, const std::string& reference) {
  Url url(base);
  if (!url.valid || reference.empty()) return std::nullopt;
  // Setting a whole URL on a handle that already holds one resolves it against that one. "%" is
  // not escaped here, so escapes already in the reference survive.
  if (!url.Set(CURLUPART_URL, Escape(reference, "|").c_str())) return std::nullopt;
  url.Set(CURLUPART_FRAGMENT, nullptr);
  std::string resolved = url.Get(CURLUPART_URL);
  // A file may refer to the web or to another file, but a web document only to the web.
  if (IsWeb(resolved) || (!IsWeb(base) && StartsWith(resolved, "file:"))) return resolved;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Resolve(const std::string& base, const std::string& reference) {
  const auto joined = Join(base, reference);
  // The library joins some references, such as "file:+//x" or "/" in a file's folder, into
  // addresses that it reads otherwise the next time, which would spoil a download's record.
  if (joined && Join(base, *joined) != joined) return std::nullopt;
  return joined;
}

std::string WithParameter(const std::string& address, std::string_view name,
                          std::string_view value) {
  Url url(address);
  const std::string parameter = fmt::format("{}={}", name, value);
  // Appending puts "&" before the parameter if there is a query already. The first "=" is left
  // alone and the rest encoded, so `q` with the value "a&b" gives "q=a%26b".
  url.Set(CURLUPART_QUERY, parameter.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE);
  return url.valid ? url.Get(CURLUPART_URL) : address;
}

std::string OfFile(const std::filesystem::path& path) {
  // In a path these characters are literal: "50%.mp4" must become "50%25.mp4", and a bare "?" or
  // "#" would cut the path short. `ToPathOrWeb` decodes them again.
  return "file://" + Escape(std::filesystem::absolute(path).lexically_normal().native(), "%?#|");
}

std::string ToPathOrWeb(const std::string& address) {
  return IsWeb(address) ? address : Url(address).Get(CURLUPART_PATH, CURLU_URLDECODE);
}

std::string ForLog(const std::string& address) {
  Url url(address);
  // The text itself is not repeated, since without its parts nobody can tell what in it is secret.
  if (!url.valid) return "a malformed address";
  for (const auto part :
       {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
    url.Set(part, nullptr);
  }
  return ToPathOrWeb(url.Get(CURLUPART_URL));
}

}  // namespace tolm::Address

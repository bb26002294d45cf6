/*
 * Stores the headers of an answer under lower-case names and looks them up the same way, as text
 * or as a number.
 */
#include "platform/engine/io/HttpClient.h"

#include <charconv>

#include "platform/engine/core/Strings.h"

namespace tolm {

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
  const auto found = headers.find(ToLower(name));
  if (found == headers.end()) return std::nullopt;
  return found->second;
}

std::optional<std::int64_t> HttpResponse::HeaderNumber(const std::string& name,
                                                       std::string_view mark) const {
  const std::string text = Header(name).value_or("");
  const std::size_t at = text.find(mark);
  if (at == text.npos) return std::nullopt;
  std::int64_t number = -1;
  std::from_chars(text.data() + at + mark.size(), text.data() + text.size(), number);
  return number < 0 ? std::nullopt : std::optional(number);
}

std::string HttpResponse::Encoding() const {
  const std::string encoding = ToLower(Header("Content-Encoding").value_or(""));
  return encoding == "identity" ? "" : encoding;
}

bool IsRefusal(int status) { return status / 100 == 4 && status != 408 && status != 429; }

void HttpResponse::AddHeaderLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (const auto colon = line.find(':'); colon != line.npos) {
    // A name that comes twice in one head keeps its last value.
    headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
  }
}

}  // namespace tolm

/*
 * Helpers that the encoders use to write JSON, addresses and times.
 */
#include "desktop/telemetry/Encoding.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace tolm {

std::string JsonLine(const nlohmann::json& value) {
  // Invalid UTF-8 is replaced rather than thrown on, and line breaks within texts are escaped, so
  // a report stays one line.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HttpRequest JsonRequest(std::string url, const nlohmann::json& body) {
  return {.url = std::move(url),
          .headers = {{"Content-Type", "application/json"}},
          .body = JsonLine(body)};
}

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char letter : text) {
    if (kPlain.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      // The cast keeps bytes above 127 from turning negative; "é" in UTF-8 becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

std::string EndpointUrl(std::string_view configured, std::string_view standard,
                        std::string_view path) {
  std::string_view base = configured.empty() ? standard : configured;
  // The path brings its own leading slash, so one at the end of the base would be doubled.
  if (base.ends_with('/')) base.remove_suffix(1);
  return fmt::format("{}{}", base, path);
}

std::int64_t MillisecondsSinceEpoch() {
  // This is wall-clock time, which may be set back between two calls.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::chrono::seconds FlushInterval(int seconds) {
  return std::chrono::seconds(std::max(seconds, 1));
}

}  // namespace tolm

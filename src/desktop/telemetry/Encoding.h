#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/io/HttpClient.h"

// What the four encoders share.

namespace tolm {

/// Compact, on one line, whatever bytes its texts hold.
std::string JsonLine(const nlohmann::json& value);

HttpRequest JsonRequest(std::string url, const nlohmann::json& body);

/// For a query or a form: all but letters, digits and "-._~" becomes "%XX".
std::string PercentEncoded(std::string_view text);

/// `path` under the base address from the settings, or else under the service's public one.
std::string EndpointUrl(std::string_view configured, std::string_view standard,
                        std::string_view path);

std::int64_t MillisecondsSinceEpoch();

/// A flush interval from the settings, made at least a second.
std::chrono::seconds FlushInterval(int seconds);

}  // namespace tolm

#include "catalogue/legacy/ipc/JsonFramer.h"

#include <cctype>
#include <utility>

namespace tolm {
namespace {

/// So that a peer which never ends a document cannot use up our memory.
constexpr std::size_t kMaxTextBytes = 1 << 20;

}  // namespace

std::vector<std::string> JsonFramer::Feed(std::string_view bytes) {
  std::vector<std::string> texts;
  const auto cut = [&] { texts.push_back(std::exchange(*this, {}).text); };
  for (const unsigned char byte : bytes) {
    const char c = byte > 127 ? '?' : static_cast<char>(byte);
    if (text.empty() && std::isspace(c)) continue;
    if (StartsAnother(c)) cut();
    if (Take(c) || text.size() >= kMaxTextBytes) cut();
  }
  return texts;
}

bool JsonFramer::StartsAnother(char c) const {
  const bool valueMayFollow = depth > 0 && (lastSign == ':' || lastSign == '[' || lastSign == ',');
  return c == '{' && !quoted && !text.empty() && !valueMayFollow;
}

bool JsonFramer::Take(char c) {
  if (c == '\n' && (quoted || depth == 0)) return true;
  text += c;
  if (!std::isspace(c)) lastSign = c;
  if (std::exchange(escaped, false)) return false;
  if (c == '"') quoted = !quoted;
  if (quoted) {
    escaped = c == '\\';
    return false;
  }
  if (c == '{' || c == '[') ++depth;
  return (c == '}' || c == ']') && --depth <= 0;
}

}  // namespace tolm

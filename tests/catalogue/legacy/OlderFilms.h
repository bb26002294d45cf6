#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace tolm {

/// A complete film of format 1.1 with its files under `base`. Keys in `more` replace its own.
inline std::string OlderFilm(int id, const std::string& more = "",
                             const std::string& base = "http://films.example") {
  return fmt::format(
      R"({{"id": {0}, "title": "Film {0}", "ext": {{"allow_keep": true}},
           "cameras": [{{"video": "{1}/{0}/film.mp4", "video_format": "mono"}}],
           "images": [{{"type": "u_thumb_main", "link": "{1}/images/{0}-main.jpg"}},
                      {{"type": "u_thumb_detail", "link": "{1}/images/{0}-detail.jpg"}}]{2}{3}}})",
      id, base, more.empty() ? "" : ", ", more);
}

inline std::string OlderCatalogue(const std::vector<std::string>& films) {
  return fmt::format(R"({{"content": [{}]}})", fmt::join(films, ","));
}

}  // namespace tolm

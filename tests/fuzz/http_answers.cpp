// The head of an HTTP answer, line by line with its line break as the network library hands it
// over, and the numbers and the encoding that a download takes from it.

#include "Fuzzing.h"
#include "platform/engine/io/HttpClient.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HttpResponse response;
  for (std::string_view head = Fuzzing::Text(data, size); !head.empty();) {
    const std::size_t end = std::min(head.find('\n'), head.size() - 1) + 1;
    response.AddHeaderLine(head.substr(0, end));
    head.remove_prefix(end);
  }
  for (const auto& [name, value] : response.headers) {
    if (response.Header(name) != value) Fuzzing::Fault("a header cannot be found by its name");
  }
  for (const auto& [name, mark] : {std::pair{"Content-Length", ""},
                                   {"Content-Range", " "},
                                   {"Content-Range", "bytes "},
                                   {"Content-Range", "/"}}) {
    const auto number = response.HeaderNumber(name, mark);
    if (number && *number < 0) Fuzzing::Fault("a negative number");
  }
  return 0;
}

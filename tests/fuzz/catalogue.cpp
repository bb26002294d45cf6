// A catalogue.json of the desktop, as the content plug-in reads it. What the plug-in then hands to
// the app, each film's record and the category list, must always read back there.

#include "Fuzzing.h"
#include "catalogue/records/Categories.h"
#include "catalogue/records/DisplayContent.h"
#include "desktop/content/CatalogueDocument.h"

using namespace tolm;

namespace {

void Read(std::string_view text, const std::string& base) {
  const CatalogueDocument document = CatalogueDocument::Read(text, base);
  std::vector<Editions> shown;
  for (const FilmPtr& film : document.films) {
    Fuzzing::MustRead("a film's record", film->record, DisplayContent::Deserialize);
    // Every other one as the person's own, which joins the downloads.
    shown.push_back(shown.size() % 2 ? Editions{.sideloaded = film} : Editions{.offered = film});
  }
  Fuzzing::MustRead("the category list", document.CategoriesJson(shown),
                    [](const std::string& list) {
                      if (Categories::Deserialize(list).display.empty())
                        Fuzzing::Fault("nothing to display");
                    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // On a server, and in a folder, where paths may name files.
  Fuzzing::Refusable([](std::string_view text) { Read(text, "https://films.example/c.json"); },
                     Fuzzing::Text(data, size));
  Fuzzing::Refusable([](std::string_view text) { Read(text, "file:///films/c.json"); },
                     Fuzzing::Text(data, size));
  return 0;
}

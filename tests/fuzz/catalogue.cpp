// A catalogue.json of the desktop, as the content plug-in reads it. What the plug-in then hands to
// the app, each film's record and the category list, must always read back there.

#include "Fuzzing.h"
#include "catalogue/records/Categories.h"
#include "catalogue/records/DisplayContent.h"
#include "desktop/content/CatalogueDocument.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzing::Refusable(
      [](std::string_view text) {
        const CatalogueDocument document =
            CatalogueDocument::Read(text, "https://films.example/catalogue.json");
        std::vector<Editions> shown;
        for (const FilmPtr& film : document.films) {
          Fuzzing::MustRead("a film's record", film->record, DisplayContent::Deserialize);
          // Every other one as the person's own, which joins the downloads.
          shown.push_back(shown.size() % 2 ? Editions{.sideloaded = film}
                                           : Editions{.offered = film});
        }
        Fuzzing::MustRead("the category list", document.CategoriesJson(shown),
                          [](const std::string& list) {
                            if (Categories::Deserialize(list).display.empty())
                              Fuzzing::Fault("nothing to display");
                          });
      },
      Fuzzing::Text(data, size));
  return 0;
}

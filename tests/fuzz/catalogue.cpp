// A catalogue.json of the desktop, as the content plug-in reads it, and the category list that the
// plug-in then hands to the app, which must always read back.

#include "Fuzzing.h"
#include "catalogue/records/Categories.h"
#include "desktop/content/CatalogueDocument.h"

using namespace tolm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzing::Refusable(
      [](std::string_view text) {
        const CatalogueDocument document =
            CatalogueDocument::Read(text, "https://films.example/catalogue.json");
        std::vector<Editions> shown;
        for (const FilmPtr& film : document.films) {
          // Every other one as the person's own, which joins the downloads.
          shown.push_back(shown.size() % 2 ? Editions{.sideloaded = film}
                                           : Editions{.offered = film});
        }
        const std::string list = document.CategoriesJson(shown);
        try {
          if (Categories::Deserialize(list).display.empty()) Fuzzing::Fault("nothing to display");
        } catch (const std::exception& error) {
          Fuzzing::Fault(std::string("the app refuses the category list: ") + error.what() + "\n" +
                         list);
        }
      },
      Fuzzing::Text(data, size));
  return 0;
}

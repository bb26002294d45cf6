#pragma once

#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "desktop/films/Film.h"
#include "desktop/films/Shelf.h"

namespace tolm {

/// The editions of one film that the app knows of. Any of them may be null.
struct Editions {
  FilmPtr offered;     ///< In the catalogue.
  FilmPtr stored;      ///< Downloaded.
  FilmPtr sideloaded;  ///< The person's own; it hides the other two.

  /// The edition whose texts are shown, and the one that would play.
  FilmPtr Shown() const { return sideloaded ? sideloaded : offered ? offered : stored; }
  FilmPtr Played() const { return sideloaded ? sideloaded : stored ? stored : offered; }

  bool IsOnDevice() const { return sideloaded || stored; }
  bool PlaysFromShelf() const { return stored && !sideloaded; }
  bool NeedsUpdate() const { return PlaysFromShelf() && offered && offered->IsNewerThan(*stored); }
};

/// What the content and download plug-ins know about the films of the current catalogue. It lives
/// in memory, so any thread gets an answer at once.
class FilmLibrary {
 public:
  Editions Find(int id) const;
  /// The catalogue's films in its order, then the other sideloaded and downloaded ones.
  std::vector<Editions> List() const;
  std::vector<int> StoredIds() const;
  Shelf CurrentShelf() const;

  /// Turns to another catalogue, of which nothing is offered yet.
  void Open(Shelf newShelf, const std::vector<FilmPtr>& films);
  void SetOffered(std::vector<FilmPtr> films);
  void SetSideloaded(std::vector<FilmPtr> films);

  void Store(const FilmPtr& film);
  /// Drops the sideloaded edition if there is one, else the stored one.
  void Forget(int id);

 private:
  Editions Lookup(int id) const;

  mutable std::mutex mutex;
  Shelf shelf;
  std::vector<FilmPtr> offered;
  std::unordered_map<int, FilmPtr> offeredById;
  std::map<int, FilmPtr> stored;
  std::map<int, FilmPtr> sideloaded;
};

}  // namespace tolm

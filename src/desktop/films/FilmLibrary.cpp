/*
 * Holds the films of the current catalogue by id in three groups, offered, stored and sideloaded,
 * and joins them into Editions on request. One mutex guards them all. Lookup does not take it, so
 * its callers must hold it already. What they return are copies and shared pointers, which stay
 * valid when the groups change later.
 */
#include "desktop/films/FilmLibrary.h"

namespace tolm {
namespace {

template <class Map>
Map ById(const std::vector<FilmPtr>& films) {
  Map map;
  // With a repeated id, emplace keeps the first film.
  for (const FilmPtr& film : films) map.emplace(film->id, film);
  return map;
}

FilmPtr Get(const auto& map, int id) {
  const auto found = map.find(id);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

Editions FilmLibrary::Lookup(int id) const {
  return {Get(offeredById, id), Get(stored, id), Get(sideloaded, id)};
}

Editions FilmLibrary::Find(int id) const {
  std::lock_guard lock(mutex);
  return Lookup(id);
}

std::vector<Editions> FilmLibrary::List() const {
  std::lock_guard lock(mutex);
  std::vector<Editions> all;
  for (const FilmPtr& film : offered) all.push_back(Lookup(film->id));
  for (const auto& [id, film] : sideloaded) {
    if (!offeredById.contains(id)) all.push_back(Lookup(id));
  }
  for (const auto& [id, film] : stored) {
    if (!offeredById.contains(id) && !sideloaded.contains(id)) all.push_back(Lookup(id));
  }
  return all;
}

std::vector<int> FilmLibrary::StoredIds() const {
  std::lock_guard lock(mutex);
  std::vector<int> ids;
  for (const auto& [id, film] : stored) ids.push_back(id);
  return ids;
}

Shelf FilmLibrary::CurrentShelf() const {
  std::lock_guard lock(mutex);
  return shelf;
}

void FilmLibrary::Open(Shelf newShelf, const std::vector<FilmPtr>& films) {
  std::lock_guard lock(mutex);
  shelf = std::move(newShelf);
  // The sideloaded films stay, as they belong to no catalogue.
  stored = ById<decltype(stored)>(films);
  offered.clear();
  offeredById.clear();
}

void FilmLibrary::SetOffered(std::vector<FilmPtr> films) {
  // Built before locking, and the old lists are freed after unlocking, so other threads wait only
  // for the swaps.
  auto byId = ById<decltype(offeredById)>(films);
  std::lock_guard lock(mutex);
  offered.swap(films);
  offeredById.swap(byId);
}

void FilmLibrary::SetSideloaded(std::vector<FilmPtr> films) {
  std::lock_guard lock(mutex);
  sideloaded = ById<decltype(sideloaded)>(films);
}

void FilmLibrary::Store(const FilmPtr& film) {
  std::lock_guard lock(mutex);
  stored[film->id] = film;
}

void FilmLibrary::Forget(int id) {
  std::lock_guard lock(mutex);
  if (sideloaded.erase(id) == 0) stored.erase(id);
}

}  // namespace tolm

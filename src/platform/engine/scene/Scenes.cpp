/*
 * Queues scene loads and unloads and carries them out in a later pass. Load, LoadInBackground and
 * Unload touch nothing but the queue; CarryOutRequests hands each request to CarryOut, which
 * builds or removes scenes in the loaded list. The front of that list is the scene that Active
 * answers. Objects kept across scenes live in a separate scene that loads leave alone, and Roots
 * covers both.
 */
#include "platform/engine/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/core/Faults.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/scene/Lifecycle.h"

namespace tolm {
namespace {

constexpr float kReadyToActivate = 0.9f;

struct Registered {
  std::string name;
  Scenes::Builder build;
};

struct Request {
  std::string name;
  std::optional<LoadMode> mode;  ///< Empty unloads.
  std::shared_ptr<SceneLoad> background;
};

std::vector<Registered> registered;
std::vector<Request> requests;
std::vector<std::unique_ptr<Scene>> loaded;
std::unique_ptr<Scene> kept;

const Registered& Lookup(const std::string& name) {
  const auto found = std::ranges::find(registered, name, &Registered::name);
  if (found == registered.end()) throw std::invalid_argument("there is no scene \"" + name + "\"");
  return *found;
}

auto FindLoaded(const std::string& name) { return std::ranges::find(loaded, name, &Scene::Name); }

void Remove(Scene& scene) {
  scene.Clear();
  std::erase_if(loaded, [&](const auto& other) { return other.get() == &scene; });
}

// Goes from newest to oldest, so Active answers the same scene until that one goes too.
void RemoveAll() {
  while (!loaded.empty()) Remove(*loaded.back());
  Sky::Set(nullptr);
}

void Activate(const Request& request) {
  if (request.mode == LoadMode::Single) RemoveAll();
  Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(request.name));
  // The scene is already listed here, so after a Single load Create puts objects in it; beside
  // older scenes, Create still uses the oldest.
  Lifecycle::Build([&] { Lookup(request.name).build(scene); });
  Scenes::Loaded.Raise(request.name);
  if (request.background) {
    request.background->progress = 1;
    request.background->isDone = true;
    request.background->completed.Raise();
  }
}

/// False while the request has to wait.
bool CarryOut(const Request& request) {
  if (SceneLoad* load = request.background.get()) {
    // The first pass moves progress from 0 to 0.9 and waits; a later one finds 0.9 and goes on if
    // activation is allowed. Exact comparison works because the same constant was stored.
    const bool wasReady = std::exchange(load->progress, kReadyToActivate) == kReadyToActivate;
    if (!wasReady || !load->allowActivation) return false;
  }
  try {
    if (request.mode) {
      Activate(request);
    } else if (const auto scene = FindLoaded(request.name); scene != loaded.end()) {
      Remove(**scene);
    }
  } catch (...) {
    Faults::Report("the scene \"" + request.name + "\"", std::current_exception());
  }
  // A failed request also counts as carried out, so it is not tried again.
  return true;
}

}  // namespace

void Scenes::Register(std::string name, Builder build) {
  registered.push_back({std::move(name), std::move(build)});
}

const std::string& Scenes::NameOf(int buildIndex) { return registered.at(buildIndex).name; }

void Scenes::Load(const std::string& name, LoadMode mode) {
  if (mode == LoadMode::Single) {
    // Whatever was still on its way would be replaced at once, or worse, replace this scene.
    std::erase_if(requests, [](const Request& request) { return request.mode.has_value(); });
  }
  requests.push_back({Lookup(name).name, mode});
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name, LoadMode mode) {
  requests.push_back({Lookup(name).name, mode, std::make_shared<SceneLoad>()});
  return requests.back().background;
}

// The name is not checked here; CarryOut ignores a scene that is not loaded.
void Scenes::Unload(const std::string& name) { requests.push_back({name}); }

Scene& Scenes::Active() {
  if (loaded.empty()) loaded.push_back(std::make_unique<Scene>(""));
  return *loaded.front();
}

bool Scenes::IsLoaded(const std::string& name) { return FindLoaded(name) != loaded.end(); }

std::vector<SceneObject*> Scenes::Roots() {
  std::vector<SceneObject*> roots = Kept().Roots();
  for (const auto& scene : loaded) {
    roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
  }
  return roots;
}

SceneObject* Scenes::FindObject(std::string_view name) {
  // Breadth first: the objects that others look for by name stand near the top.
  std::vector<SceneObject*> queue = Roots();
  for (std::size_t i = 0; i < queue.size(); ++i) {
    SceneObject* object = queue[i];
    // Skipping before the children are queued leaves out everything below an inactive object.
    if (!object->ActiveSelf()) continue;
    if (object->name == name) return object;
    queue.insert(queue.end(), object->Children().begin(), object->Children().end());
  }
  return nullptr;
}

Scene& Scenes::Kept() {
  if (!kept) kept = std::make_unique<Scene>("Kept");
  return *kept;
}

void Scenes::CarryOutRequests() {
  // The queue is swapped out first, so requests made meanwhile wait for the next pass. One that
  // has to wait goes back without holding up those behind it.
  for (Request& request : std::exchange(requests, {})) {
    if (!CarryOut(request)) requests.push_back(std::move(request));
  }
}

void Scenes::Reset() {
  // Clearing one part may leave new objects in the other, so both are cleared until no root is
  // left. Scenes without objects have no roots, hence the last RemoveAll.
  while (!Roots().empty()) {
    RemoveAll();
    Kept().Clear();
  }
  RemoveAll();
  requests.clear();
  registered.clear();
}

}  // namespace tolm

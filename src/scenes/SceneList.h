#pragma once

namespace tolm {

class Scene;

/// Makes every scene known to the engine. The app then loads the one of build index 0.
void RegisterScenes();

void BuildFirstScene(Scene& scene);
void BuildPersistentScene(Scene& scene);
void BuildStartupScene(Scene& scene);
void BuildTransitionScene(Scene& scene);
void BuildHomeScene(Scene& scene);
void BuildVideoScene(Scene& scene);

}  // namespace tolm

/*
 * Runs the program in a window, reading the controls ahead of each frame, until quitting is asked
 * for.
 */
#include "app/Program.h"

int main(int argc, char** argv) {
  using namespace tolm;
  return RunProgram(argc, argv, Display::Window, [](App& app) {
    while (!Application::IsQuitting()) {
      app.GetControls().ReadMouseAndKeys(app.GetEngine(), app.GetWindow().GetViewport());
      app.RunFrame();
      app.WaitForNextFrame();
    }
    return 0;
  });
}

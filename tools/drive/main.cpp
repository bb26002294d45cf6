// tolm-drive: the app, drawn offscreen and worked by a script. See docs/driver.md.

#include "Driver.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  using namespace tolm;
  return RunProgram(argc, argv, Display::Offscreen,
                    [](App& app) { return Driver(app).RunScript(); });
}

/*
 * Creates the logo without a parent, then attaches it where it stands.
 */
#include "home/legacy/LogoSwapper.h"

namespace tolm {

void LogoSwapper::OnFirstFrame() {
  logo = SceneObject::Instantiate(StandardLogo);
  logo->SetParent(&Owner(), Keep::WorldPlacement);
}

}  // namespace tolm

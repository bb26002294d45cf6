#include <fstream>

#include "desktop/content/SideloadPermission.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/scene/Scenes.h"
#include "shell/permissions/Permissions.h"
#include "support/AppTest.h"

namespace tolm {
namespace {

/// A file in its place cannot be listed, not even by the superuser.
void SpoilSideloadFolder() { std::ofstream(Paths::Data() / "sideload") << "a file"; }

class PermissionsTest : public EngineTest {
 protected:
  PermissionsTest() { Provide<PermissionsFragment, SideloadPermission>(); }

  void Ask() {
    Build([](SceneObject& object) { object.Add<DaydreamPermissions>(); });
    // The request and its answer take several frames, so the tests look only after ten.
    RunFrames(10);
  }

  FakeActivity& activity = Provide<HostActivity, FakeActivity>();
};

TEST_F(PermissionsTest, NothingIsAskedWhileTheFolderIsMissingOrReadable) {
  Ask();
  // The first Ask met a missing folder, this one meets a readable one. Both check, neither
  // requests, and the two rounds share one Permissions object.
  create_directory(Paths::Data() / "sideload");
  Ask();
  EXPECT_EQ(log.Count("Check if permission has been granted"), 2);
  EXPECT_EQ(log.Count("Calling requestPermission"), 0);
  EXPECT_EQ(Scenes::FindAll<Permissions>().size(), 1u);
}

TEST_F(PermissionsTest, ARefusalIsAskedForOnceAndKept) {
  SpoilSideloadFolder();
  Ask();
  EXPECT_EQ(log.Count("some permissions denied"), 1);
  const auto answer = Permissions::Instance()->permissionList();
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].name, "android.permission.READ_EXTERNAL_STORAGE");
  EXPECT_EQ(answer[0].grantResult, PermissionsFragment::kDenied);
}

TEST_F(PermissionsTest, WithoutAWindowTheRequestIsDropped) {
  SpoilSideloadFolder();
  // The request needs the activity's window. Without one it ends in a log line, and no answer is
  // kept, not even a refusal.
  activity.hasWindow = false;
  Ask();
  EXPECT_EQ(log.Count("No window found"), 1);
  EXPECT_TRUE(Permissions::Instance()->permissionList().empty());
}

TEST_F(PermissionsTest, SecondCopiesRemoveThemselves) {
  // Ask leaves one object of each kind behind, so both copies built next find theirs taken and log
  // it.
  Ask();
  Build([](SceneObject& object) { object.Add<Permissions>(); });
  Build([](SceneObject& object) { object.Add<VRPermissions>(); });
  EXPECT_EQ(log.Count("There must be only one"), 2);
  EXPECT_EQ(Scenes::FindAll<Permissions>().size(), 1u);
  EXPECT_EQ(Scenes::FindAll<VRPermissions>().size(), 1u);
}

using PermissionsAtStartTest = AppTest;

TEST_F(PermissionsAtStartTest, TheFirstSceneLastsLongEnoughForTheAnswer) {
  // The folder is spoilt before the application starts, so the request goes out during start-up,
  // and its result must be logged by the time home is reached.
  SpoilSideloadFolder();
  catalogue.content.AddFilms(1);
  StartAtHome();
  EXPECT_EQ(log.Count("Recieved permission results"), 1);
}

}  // namespace
}  // namespace tolm

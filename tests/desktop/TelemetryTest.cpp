/*
 * Faults thrown by components during engine frames are encoded, pass through the outbox and the
 * HTTP client to a loopback server, and are read back from the requests it has recorded. Received
 * flattens each event to one line, so a test can compare the whole traffic, in order, with a few
 * strings. The table at the end judges country, locale and time zone, and needs none of that
 * machinery.
 */
#include <nlohmann/json.hpp>

#include "desktop/net/CurlHttpClient.h"
#include "desktop/telemetry/BugsnagEncoder.h"
#include "desktop/telemetry/DesktopConsent.h"
#include "desktop/telemetry/Outbox.h"
#include "support/EngineTest.h"
#include "support/FileServer.h"

namespace tolm {
namespace {

using testing::ElementsAre;

/// Throws on its first frame.
class Thrower : public Component {
 public:
  std::string message;

 private:
  void OnFirstFrame() override { throw std::runtime_error(message); }
};

class TelemetryTest : public EngineTest {
 protected:
  TelemetryTest() { collector.Put("/bugsnag/", ""); }

  void Throw(const std::string& name, const std::string& message) {
    // The message can be set after Add because it is not read until the first frame, which comes
    // with RunFrames.
    SceneObject::Create(name).Add<Thrower>().message = message;
    ++expectedFaults;
  }

  /// The message and the steps before it of each report that arrived.
  std::vector<std::string> Received() const {
    std::vector<std::string> reports;
    for (const auto& request : collector.Requests("/bugsnag/")) {
      const auto body = nlohmann::json::parse(request.body);
      for (const auto& event : body["events"]) {
        std::string line = event["severityReason"]["type"].get<std::string>() + " " +
                           event["context"].get<std::string>() + ": " +
                           event["exceptions"][0]["message"].get<std::string>();
        // Exception 0 is the fault itself and was used above; the ones after it are its causes.
        for (std::size_t i = 1; i < event["exceptions"].size(); ++i)
          line += " from " + event["exceptions"][i]["message"].get<std::string>();
        for (const auto& crumb : event["breadcrumbs"])
          line += " after " + crumb["name"].get<std::string>();
        reports.push_back(line);
      }
    }
    return reports;
  }

  // Each of these is built from the ones before it, and destruction runs the other way, so the
  // encoder goes first and the server last.
  FileServer collector;
  CurlHttpClient http;
  Outbox outbox{folder / "outbox", http};
  BugsnagEncoder bugsnag{outbox, collector.Url("/bugsnag"), folder / "crash-note"};
};

TEST_F(TelemetryTest, ACaughtFaultIsReportedOnceInItsQuietPeriodWithTheStepsBeforeIt) {
  bugsnag.start("KEY");
  bugsnag.setUniqueLogsTimePeriod(60);
  bugsnag.setAutoNotify(true);
  bugsnag.leaveBreadcrumb("opened Reef", Bugsnag::BreadcrumbType::Manual, {});
  Throw("tile", "no film 9");
  // The same fault of the same object, within the 60 s set above: the two must arrive as one
  // report.
  Throw("tile", "no film 9");
  Throw("sky", "no picture");
  RunFrames();
  ASSERT_TRUE(WaitUntil([&] { return Received().size() >= 2; }));

  // Once reports are turned off, faults stay at home.
  bugsnag.setAutoNotify(false);
  Throw("grid", "no row");
  RunFrames();
  // An explicit notify goes out although automatic reports are off. Waiting for it also gives a
  // report of "grid" time to show up, which would spoil the exact list below.
  bugsnag.notify({{"Handled", "kept"}, {"Cause", "what went wrong first"}});
  ASSERT_TRUE(WaitUntil([&] { return Received().size() >= 3; }));
  EXPECT_THAT(Received(),
              ElementsAre(R"(unhandledException Thrower of "tile": no film 9 after opened Reef)",
                          R"(unhandledException Thrower of "sky": no picture after opened Reef)",
                          "handledException : kept from what went wrong first after opened Reef"));
}

TEST(Whereabouts, OnlyWhatIsKnownToBeOutsideEuropeSparesTheQuestion) {
  struct Case {
    Whereabouts where;
    bool mayBeInEurope;
  };
  // A country, where there is one, decides alone: "US" outweighs a French locale and Paris, and
  // "no" counts although it is in lower case. Without it, both locale and time zone must point
  // outside Europe, so "UTC" or "C.UTF-8", which name no place, leave the answer at true.
  const Case cases[] = {
      {{"", "en_US.UTF-8", "America/New_York"}, false},
      {{"", "en_US.UTF-8", "/usr/share/zoneinfo/Asia/Tokyo"}, false},
      {{"", "fr_FR.UTF-8", "America/New_York"}, true},
      {{"", "de_CH", "Asia/Tokyo"}, true},
      {{"", "en_US.UTF-8", "Europe/Lisbon"}, true},
      {{"", "en_US.UTF-8", "/usr/share/zoneinfo/America/Martinique"}, true},
      {{"", "en_US.UTF-8", "UTC"}, true},
      {{"", "C.UTF-8", "Asia/Tokyo"}, true},
      {{"US", "fr_FR.UTF-8", "Europe/Paris"}, false},
      {{"no", "en_US.UTF-8", "America/New_York"}, true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.where.MayBeInEurope(), test.mayBeInEurope)
        << test.where.country << " " << test.where.locale << " " << test.where.timeZone;
  }
}

}  // namespace
}  // namespace tolm

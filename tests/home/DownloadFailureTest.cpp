/*
 * Checks the dialogs that a failed download brings up, from the reason code that the downloader
 * gives to the sentence on screen. Each failure is raised on film 1, and the texts are read a
 * second later. Only one dialog holds the screen at a time, so a test has to dismiss it before the
 * next failure can show.
 */
#include "home/HomeTest.h"
#include "shell/dialogs/ErrorSystem.h"

namespace tolm {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using Labels = std::vector<std::string>;

class DownloadFailureTest : public HomeTest {
 protected:
  /// What the screen says once the failure has had time to show.
  Labels AfterFailure(const std::string& reason) {
    catalogue.downloads.Fail(1, reason);
    RunSeconds(1);
    return Texts();
  }

  /// Leaves a missing dialog to the expectations, rather than to a long wait for its button.
  void Dismiss() {
    if (!FindLabel("OK")) return;
    ClickText("OK");
    RunSeconds(1);
  }
};

TEST_F(DownloadFailureTest, EachReasonIsToldInAPlainSentence) {
  const std::string refused = "The server refused the film. Try again later.";
  const std::string wrongFile =
      "The file is not the one the catalogue describes. Try again once the catalogue has been "
      "updated.";
  // Several codes may share a sentence, as both HTTP codes do. The last entry is a code that the
  // app does not know, which must still give a general sentence.
  const std::pair<std::string, std::string> cases[] = {
      {"HTTP_404", refused},
      {"HTTP_403", refused},
      {"WRONG_SIZE", wrongFile},
      {"WRONG_CHECKSUM", wrongFile},
      {"FILE_UNREADABLE",
       "The film's file cannot be read. Make sure that the catalogue names a file, then try "
       "again."},
      {"STORAGE_ERROR",
       "The films folder cannot be written. Make sure that the app may write to its data folder, "
       "then try again."},
      {"CONNECTION_FAILED",
       "The server could not be reached. Check the network connection, then try again."},
      {"SERVER_ERROR", "The server answered with an error. Try again later."},
      {"SERVER_STOPPED", "The server stopped sending the film. Try again later."},
      {"NOT_IN_CATALOGUE", "The catalogue no longer offers this film."},
      {"ENCODED_ANSWER",
       "The server sends the film compressed, which the app cannot use. Ask whoever publishes the "
       "catalogue to serve it uncompressed."},
      {"A_REASON_NOT_YET_KNOWN", "The film could not be downloaded. Please try again."},
  };
  for (const auto& [reason, sentence] : cases) {
    EXPECT_THAT(AfterFailure(reason), IsSupersetOf(Labels{"Download Failed", sentence, "OK"}))
        << reason;
    // Without this, the next failure would wait behind the dialog on screen and its sentence would
    // not be found.
    Dismiss();
  }

  // A lack of space has a title of its own, which takes the place of the general one.
  const Labels full = AfterFailure("INSUFFICIENT_STORAGE");
  EXPECT_THAT(full, Contains("Not enough space"));
  EXPECT_THAT(full, Not(Contains("Download Failed")));
}

TEST_F(DownloadFailureTest, WaitsForTheDialogOnScreenAndKeepsItsOwnText) {
  // The text is stored first and then shown by ReportError(), which is told only that the error is
  // a custom one.
  ErrorSystem::AddCustomErrorMessage("First", "One", ErrorButtonAction::OK);
  ErrorSystem::ReportError(ErrorType::Custom);
  // The failure comes while "First" is up, so it has to wait.
  EXPECT_THAT(AfterFailure("HTTP_404"), Contains("First"));
  // Another custom dialog, shown at once, takes the screen but not the waiting failure's place.
  ErrorSystem::AddCustomErrorMessage("Second", "Two", ErrorButtonAction::OK);
  ErrorSystem::ReportError(ErrorType::Custom);
  RunSeconds(1);
  EXPECT_THAT(Texts(), Contains("Second"));
  // Closing "Second" must bring up the failure with its own title, although a custom text was
  // stored after the failure was raised.
  Dismiss();
  EXPECT_THAT(Texts(), Contains("Download Failed"));
}

}  // namespace
}  // namespace tolm

/*
 * Builds one test report out of many: it collects the results of tests that ran in child processes
 * and writes them to a single file in googletest's XML or JSON form. `Asked` turns the flag's
 * value into a report with a fixed format and path, and the children must write that same format,
 * because their entries are kept as text and put into the final file. Entries come from a child's
 * file or are composed here for tests that left none, and they share one map in which a later
 * entry for a test replaces an earlier one. `Write` comes last: it walks googletest's own list of
 * tests, looks each one up in the map and leaves out those with no entry.
 */
#include "support/TestReport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace tolm {
namespace {

using Json = nlohmann::ordered_json;

// A file that cannot be opened reads as an empty string. `AddFrom` then finds no test in it and
// answers false, so a child that died before writing needs no check of its own.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The forms below are googletest's own, so that tools that read its reports read ours.

std::string Seconds(double seconds) {
  // A stream's default form keeps six significant digits and drops trailing zeros: 1.5 gives "1.5"
  // and 12.3456789 gives "12.3457".
  std::ostringstream text;
  text << seconds;
  return text.str();
}

std::tm LocalTime(TestReport::Time time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

std::string XmlTimestamp(TestReport::Time time) {
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  const std::tm local = LocalTime(time);
  // `tm_year` counts from 1900 and `tm_mon` from 0, so 125 and 0 come out as 2025-01. The
  // remainder keeps the part of a second that `std::tm` cannot hold: 1700000000123 ms ends in
  // ".123".
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", local.tm_year + 1900,
                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                     millis % 1000);
}

std::string JsonTimestamp(TestReport::Time time) {
  const std::tm local = LocalTime(time);
  // Whole seconds only, unlike the XML form. The fixed widths, largest unit first, matter beyond
  // looks: `Totals::Count` compares these strings to find the earliest.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// `Find` compares names escaped here with names copied from a child's XML, so each replacement
// must be spelled as googletest spells it, or a test with such a character in its name would not
// be found.
std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\n':
      case '\r':
      case '\t':
        // An XML parser turns a literal line break or tab in an attribute into a space, so these
        // go in as character references: a newline becomes "&#x0A;".
        escaped += fmt::format("&#x{:02X};", c);
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string CData(std::string_view text) {
  std::string section = "<![CDATA[";
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find("]]>", at);
    if (end == std::string_view::npos) {
      section.append(text.substr(at));
      break;
    }
    // A "]]>" in the text would end the section early, so the section is closed, the three
    // characters are written outside it with an escaped '>', and a new one is opened. "a]]>b"
    // becomes "<![CDATA[a]]>]]&gt;<![CDATA[b]]>".
    section.append(text.substr(at, end - at)).append("]]>]]&gt;<![CDATA[");
    at = end + 3;
  }
  return section + "]]>";
}

/// The value of an attribute of the element's opening tag, still escaped.
std::string AttributeOf(std::string_view element, std::string_view name) {
  // Stopping at the first '>' keeps attributes of nested elements, such as the message of a
  // failure, out of the search. It relies on '>' being escaped within attribute values.
  const std::string_view tag = element.substr(0, element.find('>'));
  // The leading space keeps a search for "name" from matching the end of "classname".
  const std::string key = fmt::format(" {}=\"", name);
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) return "";
  const std::size_t start = at + key.size();
  return std::string(tag.substr(start, tag.find('"', start) - start));
}

double SecondsIn(const std::string& text) {
  try {
    // `stod` stops at the first character that is not part of a number, so JSON's "0.012s" and
    // XML's "0.012" both give 0.012. Empty or other text makes it throw, and the test then counts
    // as taking no time.
    return std::stod(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// Running sums, kept once for each suite and once for the whole run.
struct TestReport::Totals {
  int tests = 0, failures = 0, disabled = 0, skipped = 0;
  double seconds = 0;
  std::string timestamp;

  void Count(const Case& found) {
    ++tests;
    // The flags are bools and add 0 or 1, so one case can raise several counts.
    failures += found.failed;
    disabled += found.notRun;
    skipped += found.skipped;
    seconds += found.seconds;
    // Keeps the earliest start among the tests that ran. Comparing text is enough because, within
    // one format, the timestamps sort as their times do.
    if (!found.notRun && (timestamp.empty() || found.timestamp < timestamp))
      timestamp = found.timestamp;
  }
};

std::optional<TestReport> TestReport::Asked(const std::string& output, const std::string& program) {
  if (output.empty()) return std::nullopt;
  const std::size_t colon = output.find(':');
  // Without a colon `find` gives `npos`, and the whole value is the format.
  const std::string kind = output.substr(0, colon);
  Format format = Format::Xml;
  if (kind == "json") {
    format = Format::Json;
  } else if (kind != "xml") {
    // An unknown format gets a warning and counts as no report asked for; the caller sees the same
    // empty result as for an empty flag.
    std::fprintf(stderr, "WARNING: unrecognized output format \"%s\" ignored.\n", kind.c_str());
    return std::nullopt;
  }
  // "xml" alone gives "test_detail.xml", and "json:out/r.json" gives "out/r.json". "xml:out/" has
  // no file name, so for a program at bin/tests it becomes "out/tests.xml".
  std::filesystem::path file =
      colon == std::string::npos ? "test_detail." + kind : output.substr(colon + 1);
  // As googletest does, a folder gets a file named after the program.
  if (!file.has_filename()) file /= std::filesystem::path(program).filename().string() + "." + kind;
  // Made absolute now, so that a later change of the working directory does not move the report.
  return TestReport(format, std::filesystem::absolute(file));
}

std::string TestReport::ChildFlag(const std::filesystem::path& child) const {
  return fmt::format("--gtest_output={}:{}", format == Format::Xml ? "xml" : "json",
                     child.string());
}

bool TestReport::AddFrom(const std::filesystem::path& child) {
  const std::string text = ReadFile(child);
  bool found = false;
  if (format == Format::Json) {
    // With exceptions turned off, empty or cut-off text gives a discarded value instead of
    // throwing.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.contains("testsuites")) return false;
    for (const Json& suite : document["testsuites"]) {
      for (const Json& test : suite.value("testsuite", Json::array())) {
        // Reports of several children may be added one after another; a test that appears again
        // overwrites its earlier entry.
        Case& entry = cases[{test.value("classname", ""), test.value("name", "")}];
        entry = {test.dump(),
                 test.contains("failures"),
                 test.value("result", "") == "SKIPPED",
                 test.value("status", "") == "NOTRUN",
                 SecondsIn(test.value("time", "0")),
                 test.value("timestamp", "")};
        found = true;
      }
    }
    return found;
  }
  // The XML is searched as text, not parsed, so each element can be copied unchanged into the
  // final report.
  for (std::size_t at = text.find("<testcase"); at != std::string::npos;
       at = text.find("<testcase", at)) {
    const std::size_t close = text.find('>', at);
    if (close == std::string::npos) break;
    // An element with nothing inside closes itself with "/>" and ends at that '>'. One with a
    // failure or other content runs through its closing tag.
    const std::size_t end = text[close - 1] == '/'
                                ? close + 1
                                : text.find("</testcase>", close) + std::strlen("</testcase>");
    const std::string element = text.substr(at, end - at);
    at = end;
    // The key is kept escaped; `Find` escapes the names it looks for.
    cases[{AttributeOf(element, "classname"), AttributeOf(element, "name")}] = {
        element,
        element.find("<failure ") != std::string::npos,
        AttributeOf(element, "result") == "skipped",
        AttributeOf(element, "status") == "notrun",
        SecondsIn(AttributeOf(element, "time")),
        AttributeOf(element, "timestamp")};
    found = true;
  }
  return found;
}

void TestReport::AddFailure(const testing::TestInfo& test, Time start,
                            std::chrono::milliseconds took, const std::string& why) {
  // Milliseconds to seconds: 1500 becomes 1.5.
  AddOwn(test, start, static_cast<double>(took.count()) * 1e-3, true, why);
}

void TestReport::AddSkipped(const testing::TestInfo& test, Time when) {
  // The message is the test's own place in the source, since there is no output to quote, and the
  // time is zero.
  AddOwn(test, when, 0, false, fmt::format("{}:{}\n", test.file(), test.line()));
}

void TestReport::AddOwn(const testing::TestInfo& test, Time start, double seconds, bool failed,
                        const std::string& message) {
  // The text and the timestamp depend on the format and are filled in below.
  Case entry{.failed = failed, .skipped = !failed, .seconds = seconds};
  std::pair<std::string, std::string> key{test.test_suite_name(), test.name()};
  if (format == Format::Json) {
    Json json = {{"name", test.name()},
                 {"file", test.file()},
                 {"line", test.line()},
                 {"status", "RUN"},
                 {"result", failed ? "COMPLETED" : "SKIPPED"},
                 {"timestamp", JsonTimestamp(start)},
                 {"time", Seconds(seconds) + "s"},
                 {"classname", test.test_suite_name()}};
    // `AddFrom` reads failure from this key being there, so a skipped test must not get it, not
    // even as an empty array.
    if (failed) json["failures"] = Json::array({{{"failure", message}, {"type", ""}}});
    entry.text = json.dump();
    entry.timestamp = JsonTimestamp(start);
  } else {
    // The attribute of a failure holds just the first line of the message, while the section holds
    // all of it: "child died\nsignal 11" has "child died" as its attribute.
    const std::string part =
        failed ? fmt::format("<failure message=\"{}\" type=\"\">{}</failure>",
                             EscapeXml(message.substr(0, message.find('\n'))), CData(message))
               : fmt::format("<skipped message=\"{}\">{}</skipped>", EscapeXml(message),
                             CData(message));
    // The first line has no indent because `XmlOf` adds it; the later lines carry their own.
    entry.text = fmt::format(
        "<testcase name=\"{}\" file=\"{}\" line=\"{}\" status=\"run\" result=\"{}\" time=\"{}\" "
        "timestamp=\"{}\" classname=\"{}\">\n      {}\n    </testcase>",
        EscapeXml(test.name()), EscapeXml(test.file()), test.line(),
        failed ? "completed" : "skipped", Seconds(seconds), XmlTimestamp(start),
        EscapeXml(test.test_suite_name()), part);
    entry.timestamp = XmlTimestamp(start);
    // The key is kept escaped, as `AddFrom` keeps it.
    key = {EscapeXml(key.first), EscapeXml(key.second)};
  }
  cases[key] = std::move(entry);
}

// Null when the test has no entry, which `XmlOf` and `JsonOf` take as a test to leave out. The
// pointer leads into the map, so it must not outlive the entry.
const TestReport::Case* TestReport::Find(const testing::TestInfo& test) const {
  const bool xml = format == Format::Xml;
  const auto found = cases.find({xml ? EscapeXml(test.test_suite_name()) : test.test_suite_name(),
                                 xml ? EscapeXml(test.name()) : test.name()});
  return found == cases.end() ? nullptr : &found->second;
}

bool TestReport::Write(const testing::UnitTest& tests, Time start,
                       std::chrono::milliseconds took) const {
  const double seconds = static_cast<double>(took.count()) * 1e-3;
  const std::string text =
      format == Format::Xml ? XmlOf(tests, start, seconds) : JsonOf(tests, start, seconds);
  std::error_code error;
  // The error is not looked at here: if the folder could not be made, opening the file fails and
  // the check below reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so a write that fails late, as on a full disk, shows
  // in the stream's state before it is tested.
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write the test report %s: check that its folder is writable\n",
                 file.c_str());
    return false;
  }
  return true;
}

std::string TestReport::XmlOf(const testing::UnitTest& tests, Time start, double seconds) const {
  Totals all;
  std::string suites;
  // Goes by googletest's indexes, not the map, whose order is alphabetical.
  for (int i = 0; i < tests.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *tests.GetTestSuite(i);
    Totals totals;
    std::string body;
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const Case* found = Find(*suite.GetTestInfo(j));
      if (!found) continue;
      totals.Count(*found);
      all.Count(*found);
      body += "    " + found->text + "\n";
    }
    // A suite with no entries at all, for example when none of its tests were selected, gets no
    // element.
    if (totals.tests == 0) continue;
    suites += fmt::format(
        "  <testsuite name=\"{}\" tests=\"{}\" failures=\"{}\" disabled=\"{}\" skipped=\"{}\" "
        "errors=\"0\" time=\"{}\" timestamp=\"{}\">\n{}  </testsuite>\n",
        EscapeXml(suite.name()), totals.tests, totals.failures, totals.disabled, totals.skipped,
        Seconds(totals.seconds), totals.timestamp, body);
  }
  const std::string seed =
      GTEST_FLAG_GET(shuffle) ? fmt::format(" random_seed=\"{}\"", tests.random_seed()) : "";
  // The time here is what the caller measured for the whole run, whereas a suite's is the sum of
  // its tests. The two need not agree when tests overlap.
  return fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<testsuites tests=\"{}\" failures=\"{}\" disabled=\"{}\" errors=\"0\" time=\"{}\" "
      "timestamp=\"{}\"{} name=\"AllTests\">\n{}</testsuites>\n",
      all.tests, all.failures, all.disabled, Seconds(seconds), XmlTimestamp(start), seed, suites);
}

std::string TestReport::JsonOf(const testing::UnitTest& tests, Time start, double seconds) const {
  Totals all;
  Json suites = Json::array();
  for (int i = 0; i < tests.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *tests.GetTestSuite(i);
    Totals totals;
    Json members = Json::array();
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const Case* found = Find(*suite.GetTestInfo(j));
      if (!found) continue;
      totals.Count(*found);
      all.Count(*found);
      // Parsed back into a value so that the final dump indents the test along with the rest;
      // pushing the text itself would give a quoted string.
      members.push_back(Json::parse(found->text));
    }
    if (totals.tests == 0) continue;
    suites.push_back({{"name", suite.name()},
                      {"tests", totals.tests},
                      {"failures", totals.failures},
                      {"disabled", totals.disabled},
                      {"errors", 0},
                      {"timestamp", totals.timestamp},
                      {"time", Seconds(totals.seconds) + "s"},
                      {"testsuite", std::move(members)}});
  }
  Json document = {
      {"tests", all.tests}, {"failures", all.failures},          {"disabled", all.disabled},
      {"errors", 0},        {"timestamp", JsonTimestamp(start)}, {"time", Seconds(seconds) + "s"}};
  // The ordered type writes members as they were added, so the seed must be set here to stand
  // between "time" and "name".
  if (GTEST_FLAG_GET(shuffle)) document["random_seed"] = tests.random_seed();
  document["name"] = "AllTests";
  document["testsuites"] = std::move(suites);
  return document.dump(2) + "\n";
}

}  // namespace tolm

/*
 * Checks the engine's foundations one by one: directions and transforms, stored preferences,
 * paths, audio time, the reading of numbers and JSON, and marked-up text. Tests that need a scene,
 * a folder or the log use the fixture; the rest call plain functions. The JSON tests go from
 * messages for broken text, through ranges of whole numbers, to what the parser repairs and which
 * repeated keys it notes. Most of them run over tables of cases, where a new case is a new row.
 * Places are given in two ways: messages count lines and columns from 1, while repairs and
 * repeated keys hold byte offsets from 0.
 */
#include <nlohmann/json.hpp>

#include <climits>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/JsonFields.h"
#include "platform/engine/io/PreferenceStore.h"
#include "platform/ui/text/RichText.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using Basics = EngineTest;

// Angles are in degrees. A positive turn about the second axis takes forward to the right, and one
// about the first takes forward to down. Angles read back between 0 and 360, so -20 returns as 340
// and -100 as 260; code that compares them must expect that.
TEST(Space, IsLeftHandedAndAnglesReadBackPositive) {
  EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
  EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5);
  EXPECT_LT(glm::distance(EulerAngles(Euler(-20, -100, 30)), Vector3(340, 260, 30)), 1e-3);
  EXPECT_LT(glm::distance(EulerAngles(LookRotation({-1, 0, 0})), Vector3(0, 270, 0)), 1e-3);
}

TEST_F(Basics, ChildrenFollowTheirParentAndCanKeepTheirPlace) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = parent.AddChild("child");
  child.transform.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.transform.Position(), Vector3(0, 0, 1));

  parent.transform.SetLocalRotation(Euler(0, 90, 0));
  parent.transform.SetLocalScale(Vector3(2));
  // The parent turns the child's (0, 0, 1) to (1, 0, 0) and doubles it to (2, 0, 0). Without a
  // parent local and world position are the same, so that value must now stand in the child
  // itself.
  child.SetParent(nullptr, Keep::WorldPlacement);
  EXPECT_LT(glm::distance(child.transform.LocalPosition(), Vector3(2, 0, 0)), 1e-5);
}

TEST_F(Basics, PreferencesLastAndADamagedFileIsSetAside) {
  const auto file = folder / "values.json";
  // Each line makes a new store, so the values read below come from the file and not from memory.
  PreferenceStore(file).SetInt("count", 3);
  EXPECT_EQ(PreferenceStore(file).GetInt("count"), 3);
  // A value of another kind counts as absent: the default is returned, not "3".
  EXPECT_EQ(PreferenceStore(file).GetString("count", "none"), "none");

  folder.Write("values.json", "{\"count\": 4, \"name\": \"\xff\"}");
  EXPECT_EQ(PreferenceStore(file).GetInt("count"), 4) << "one bad byte costs nothing else";
  // The closing brace is missing, so nothing can be read and the default 7 is returned. The old
  // text moves to a file beside it. The single "is damaged" in the log also shows that the bad
  // byte above was not treated as damage.
  folder.Write("values.json", "{\"count\": 3");
  EXPECT_EQ(PreferenceStore(file).GetInt("count", 7), 7);
  EXPECT_EQ(ReadFile(folder / "values.json.damaged"), "{\"count\": 3");
  EXPECT_EQ(log.Count("is damaged"), 1);
}

TEST_F(Basics, APathIsInsideAFolderOnlyWhenItReallyIs) {
  const auto data = folder / "data";
  // The link inside `data` leads back out to the folder that holds it.
  std::filesystem::create_directory_symlink(folder.Path(), data / "link");
  EXPECT_TRUE(IsInside(data / "not/yet/there", data));
  // The first leaves through its dots, the second only shares its first letters with "data", and
  // the third leaves through the link. A path need not exist to count as inside, as the line above
  // shows.
  for (const char* outside : {"data/../cache", "database", "data/link/cache"}) {
    EXPECT_FALSE(IsInside(folder / outside, data)) << outside;
  }
}

TEST_F(Basics, ASourceKeepsItsPlaceInTheClipWithoutASoundCard) {
  auto& source = SceneObject::Create("source").Add<AudioSource>();
  // 6000 samples at 6000 a second make a clip of one second.
  source.clip = std::make_shared<AudioClip>(
      AudioClip{.sampleRate = 6000, .samples = std::vector<float>(6000)});
  source.Play();
  RunSeconds(0.5);
  source.Pause();
  // The pause lasts longer than the whole clip, so time that ran on during it would show.
  // Afterwards 0.5 + 0.6 seconds pass the end, and the source must stop by itself.
  RunSeconds(2);
  EXPECT_NEAR(source.TimeSeconds(), 0.5, 0.001);

  source.UnPause();
  RunSeconds(0.6);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("0.25"), 0.25f);
  // The last of these is one more than the largest int; it is refused, not wrapped or clamped.
  for (const char* text : {"", "12a", "+-1", "1.5", "2147483648"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  // Words that C's own number reading accepts are refused here, and so is 1e39, which is beyond
  // the largest float of about 3.4e38.
  for (const char* text : {"nan", "-inf", "infinity", "1e39"}) {
    EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
  }
}

TEST(Json, WhatCannotBeReadIsSaidInPlainWords) {
  const std::pair<std::string, const char*> cases[] = {
      {"{\n \"size\": 1e400}", "a number too large for a double at line 2, column 10; write"},
      // A huge number with more after it is broken JSON, which says where it breaks.
      {"{\"a\": 1e401e400}", "not valid JSON at line 1, column 12"},
      {"[91E+999.]", "not valid JSON at line 1, column 9"},
      {"{\"release_date\": 1e400-12-01\"}", "not valid JSON at line 1, column 25"},
      {"\xFF\xFE{\0}\0", "this is UTF-16, not UTF-8; save it as UTF-8"},
      {std::string("{\0\"\0a\0\"\0:\0 \0001\0}\0", 16), "this is UTF-16"},
      {std::string("\0[\0]", 4), "this is UTF-16"},
      {std::string(65, '[') + std::string(65, ']'), "nested too deeply"},
      {"{\"a\":\n  [1,, 2]}", "not valid JSON at line 2, column 6; look for a missing quote"},
      {" \n", "there is no JSON here"},
      {"<!DOCTYPE html>", "not JSON but HTML"},
      {"{\"a\": \"\xff\",, 1}", "not valid JSON at line 1, column 11"},
      {"[1, \xff]", "not valid JSON at line 1, column 5"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&json = text] { ParseJson(json); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)))
        << text;
  }
}

TEST(Json, AWholeNumberBeyondThirtyTwoBitsIsRefusedAsTooLargeOrTooSmall) {
  // Wraps the value in an object, so "2147483647" is read from {"id": 2147483647}. Values with
  // quotes of their own arrive as JSON strings, which are read as numbers too, spaces included.
  const auto read = [](const std::string& value, auto& field) {
    JsonFields(ParseJson(fmt::format(R"({{"id": {}}})", value))).Read("id", field);
  };
  for (const auto& [value, id] : {std::pair{"2147483647", INT_MAX},
                                  std::pair{"-2147483648", INT_MIN}, std::pair{"\" 7 \"", 7}}) {
    int field = 0;
    EXPECT_NO_THROW(read(value, field));
    EXPECT_EQ(field, id) << value;
  }

  const std::string large = "\"id\" holds a number that is too large; the largest is 2147483647";
  const std::string small = "\"id\" holds a number that is too small; the smallest is -2147483648";
  const std::string unfit = "\"id\" has the wrong kind of value";
  // 4294967297 is 2^32 + 1 and would turn into a plausible 1 if it were cut to 32 bits. A fraction
  // is refused as the wrong kind, not rounded.
  const std::pair<const char*, std::string> cases[] = {
      {"2147483648", large},
      {"4294967297", large},
      {"1e20", large},
      {"\"4294967297\"", large},
      {"[1, 4294967297]", large},
      {"-2147483649", small},
      {"\"-99999999999\"", small},
      {"1.5", unfit},
      {"\"12a\"", unfit},
      {"\"-\"", unfit},
  };
  for (const auto& [value, problem] : cases) {
    int id = 0;
    std::vector<int> ids;
    // A list goes through the reader for vectors, so that its elements are held to the same range
    // as a single field.
    const bool isList = value[0] == '[';
    const auto readIt = [&, &text = value] { isList ? read(text, ids) : read(text, id); };
    // The message has to match as a whole here, not just contain the words.
    EXPECT_THAT(readIt, testing::ThrowsMessage<std::runtime_error>(problem)) << value;
  }
}

TEST(Json, WhatNoReaderCouldTakeIsRepairedAndSaysWhere) {
  using Path = std::vector<JsonStep>;
  using Kind = JsonRepair::Kind;
  // `read` is the repaired document written out again; when it is empty, the text must still be
  // refused. `offsets` has one entry for each repaired string or number, at its first bad spot,
  // even if several bytes were replaced: E2 82 E2 becomes three replacement characters but is
  // noted once, at 2. Numbers too large become null and are noted; numbers too small become 0.0
  // and are not.
  const struct {
    std::string text;
    std::string read;
    std::vector<std::size_t> offsets;
    Path path;  ///< Of the first repair.
    bool inKey = false;
    Kind kind = Kind::NotUtf8;
  } cases[] = {
      {R"(["é😀", "\ud83d\ude00", "\u00e9"])", R"(["é😀","😀","é"])", {}, {}},
      {"{\"a\": [1, {\"b\": \"x\xC3\"}]}",
       R"({"a":[1,{"b":"x�"}]})",
       {18},
       {{"a"}, {.position = 1}, {"b"}}},
      {"{\"k\xFF\": {\"c\": 1}}", R"({"k�":{"c":1}})", {3}, {{"k\uFFFD"}}, true},
      {"[\"\xE2\x82\xE2\", \"\\\\\xF0\x9F\x98\", 2]",
       R"(["���","\\���",2])",
       {2, 11},
       {{.position = 0}}},
      {R"(["\ud800x", "\udc00"])",
       R"(["�x","�"])",
       {2, 13},
       {{.position = 0}},
       false,
       Kind::LoneSurrogate},
      {R"({"a": [1.5, -2E+400], "b": 1e-400, "c": 01e400})", "", {}, {}},
      // Powers near the end of a 64-bit integer, where the place of the first digit is added.
      {"[14e9223372036854775807, 0.001e-9223372036854775808]",
       "[null,0.0]",
       {1},
       {{.position = 0}},
       false,
       Kind::HugeNumber},
      {R"({"a": [1.5, -2E+400], "b": 1e-400})",
       R"({"a":[1.5,null],"b":0.0})",
       {12},
       {{"a"}, {.position = 1}},
       false,
       Kind::HugeNumber},
  };
  for (const auto& entry : cases) {
    std::vector<JsonRepair> repairs;
    // The case holds 01e400: a leading zero is not JSON, and repairing the huge numbers around it
    // must not let it pass.
    if (entry.read.empty()) {
      EXPECT_THROW(ParseJson(entry.text, &repairs), std::runtime_error) << "it is still not JSON";
      continue;
    }
    EXPECT_EQ(ParseJson(entry.text, &repairs).dump(), entry.read) << entry.text;
    std::vector<std::size_t> offsets;
    for (const JsonRepair& repair : repairs) offsets.push_back(repair.offset);
    EXPECT_EQ(offsets, entry.offsets) << entry.text;
    // Without repairs there is no first one to compare, and indexing the empty vector would be
    // undefined.
    if (repairs.empty()) continue;
    EXPECT_EQ(repairs[0].path, entry.path) << entry.text;
    EXPECT_EQ(repairs[0].inKey, entry.inKey) << entry.text;
    EXPECT_EQ(repairs[0].kind, entry.kind) << entry.text;
  }
}

TEST(Json, EachKeyThatAnObjectRepeatsIsNotedOnceWithItsLastValueWhenAskedFor) {
  using Path = std::vector<JsonStep>;
  // In the first case the key "a" appears three times but is noted once, at 22, where the last
  // value, 3, begins. The "a" within "b" belongs to another object and does not count.
  const struct {
    std::string text;
    std::vector<std::pair<std::size_t, Path>> repeats;  ///< Offset of the value, and path.
  } cases[] = {
      {R"({"a": 1, "a": 2, "a": 3, "b": {"a": 4}})", {{22, {{"a"}}}}},
      {R"({"a": {"b": 1}, "c": {"b": 2}, "d": [{"b": 3}, {"b": 4}]})", {}},
      {R"([{"b": 1}, {"c": 1, "b": 2, "c": 3}])", {{33, {{.position = 1}, {"c"}}}}},
      {"{\"a\": 1, \"a\" :\n  [2]}", {{17, {{"a"}}}}},
      // Inner first, as the text has them.
      {R"({"x": {"y": 1, "y": 2}, "x": 3})", {{20, {{"x"}, {"y"}}}, {29, {{"x"}}}}},
      // As the reader compares keys: with their escapes undone, and after repairs.
      {R"({"t\u0069tle": 1, "title": 2, "\ud800": 3, "\udc00": 4})",
       {{27, {{"title"}}}, {53, {{"\\ufffd"}}}}},
      {"{\"a\xFF\": 1, \"a\xFE\": 2}", {{16, {{"a\uFFFD"}}}}},
  };
  for (const auto& [text, repeats] : cases) {
    std::vector<std::pair<std::size_t, Path>> noted;
    for (const JsonRepeatedKey& repeat : RepairJson(text, true).repeatedKeys)
      noted.emplace_back(repeat.offset, repeat.path);
    EXPECT_EQ(noted, repeats) << text;
  }
  // Noting repeats has to be asked for through the second argument.
  EXPECT_THAT(RepairJson(cases[0].text).repeatedKeys, testing::IsEmpty()) << "unless asked for";
  const JsonRepeatedKey repeat{.offset = 40, .path = {{"films"}, {.position = 2}, {"title"}}};
  // The 2 leaves out the first two steps of the path, so only "title" is named. The full form
  // below joins the keys with dots and leaves out the position in the list.
  EXPECT_EQ(Problem(repeat, 2),
            "\"title\" is repeated, and only its last value, at byte offset 40, is read; write "
            "each key once");
  EXPECT_EQ(Problem(repeat),
            "\"films.title\" is repeated, and only its last value, at byte "
            "offset 40, is read; write each key once");
}

TEST(RichTextReader, KnowsAFewTagsAndShowsTheRest) {
  // The lookup is handed the whole tag with its brackets; when it returns nothing, the tag stays
  // in the text as written.
  RichText::SetSpriteLookup([](std::string_view tag) {
    return tag == "<sprite=1>" ? std::optional<std::string>("🙂") : std::nullopt;
  });
  // Whatever is not a known, complete tag is shown as it stands. In the second case the first
  // bracket stays, the bold tags vanish, the break becomes a new line and "<blink>" is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"a < b & c > d {0}", "a < b & c > d {0}"},
      {"<<b>bold</b><br><blink>", "<bold\n<blink>"},
      {"<color=red>x<size=>y<", "<color=red>x<size=>y<"},
      {"<sprite=1><sprite=2>", "🙂<sprite=2>"},
      {"bad \xff byte", "bad \uFFFD byte"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Plain(markup), plain);

  // Tags nest, and a run carries all the styles open around it, so the letter b is one run that is
  // both bold and red.
  EXPECT_THAT(RichText::Parse("a<b><color=#ff0000>b</color></b>"),
              testing::ElementsAre(TextRun{"a"},
                                   TextRun{.text = "b", .bold = true, .color = Color(1, 0, 0, 1)}));
}

}  // namespace
}  // namespace tolm

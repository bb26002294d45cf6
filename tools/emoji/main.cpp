// Sorts the emoji of Unicode's emoji-test.txt, up to Emoji 5.0, into the app's 14 sprite sheets.
// Usage: tolm-emoji emoji-test.txt emoji-sheets.txt

#include <array>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

/// The sheets follow the way the first code point is spelled: 1f3a0 has a letter as its fourth
/// digit, 1f30a has one as its last, and 1f300 has none.
int SheetOf(const std::string& key) {
  const int first = std::stoi(key, nullptr, 16);
  const bool isFlag = first >= 0x1F1E6 && first <= 0x1F1FF;
  if (isFlag || first == 0xA9 || first == 0xAE || first == 0x1F004 || first == 0x1F0CF) return 0;
  if (first <= 0xFFFF) return 13;
  if (std::isalpha(key[3]))
    return first < 0x1F400 ? 1 : first < 0x1F600 ? 2 : first < 0x1F900 ? 3 : 4;
  if (std::isalpha(key[4])) return first < 0x1F600 ? 5 : 6;

  int sheet = 7;
  for (const int start : {0x1F400, 0x1F469, 0x1F481, 0x1F600, 0x1F900}) sheet += first >= start;
  return sheet;
}

/// Reads a line such as "1F44B 1F3FB ; fully-qualified # 👋🏻 E1.0 waving hand". Empty for a
/// line that gives no sprite.
std::string KeyOf(const std::string& line) {
  if (line.empty() || line[0] == '#') return "";
  std::istringstream words(line);
  std::string key;
  for (std::string word; words >> word && word != ";";) {
    for (char& digit : word) digit = static_cast<char>(std::tolower(digit));
    key += (key.empty() ? "" : "-") + word;
  }
  std::string status, mark, picture, version;
  words >> status >> mark >> picture >> version;
  if (status != "fully-qualified" && status != "component") return "";
  if (std::stoi(version.substr(1)) > 5) return "";
  // The red heart is mostly typed bare, and has its sprite under that key.
  return key == "2764-fe0f" ? "2764" : key;
}

}  // namespace

int main(int argc, char** argv) {
  std::ifstream list(argc == 3 ? argv[1] : "");
  if (!list) {
    std::cerr << "tolm-emoji: cannot read emoji-test.txt; install the package unicode-data\n";
    return 1;
  }
  std::array<std::string, 14> sheets;
  for (std::string line; std::getline(list, line);) {
    if (const std::string key = KeyOf(line); !key.empty()) sheets.at(SheetOf(key)) += " " + key;
  }
  std::ofstream table(argv[2]);
  for (std::size_t i = 0; i < sheets.size(); ++i) table << "sheet" << i << sheets[i] << '\n';
  return table.flush() ? 0 : 1;
}

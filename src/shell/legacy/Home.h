#pragma once

namespace tolm {

/// Remembers whether the home menu showed its grid or a detail page.
class Home {
 public:
  static constexpr int GRID = 0;
  static constexpr int DETAIL = 1;

  static Home& State() {
    static Home home;
    return home;
  }

  int Position() const { return position; }
  void SetPosition(int value) { position = value; }

 private:
  int position = GRID;
};

}  // namespace tolm

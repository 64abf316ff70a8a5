#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vantorel {

// A parametrized capability whose results are fixed text around its parameters in decimal
// (cursor moves on every common terminal), formatted without terminfo's interpreter.
class ParameterString {
 public:
  // The form of `capability`, checked against terminfo's results for a spread of
  // parameters; nothing when its results take another form.
  static std::optional<ParameterString> Of(const std::string& capability);
  std::string Format(int first, int second = 0) const;

 private:
  struct Piece {
    std::string Text;  // fixed text, when Parameter is -1
    int Parameter = -1;
    int Offset = 0;  // 1 where the capability counts from 1
  };
  std::vector<Piece> pieces_;
};

}  // namespace vantorel

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

// A fault in the content. Whoever catches it knows the file and the line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A text that looks like a number is one, but it keeps its spelling, so that "07" stays "07" in a name.
struct Value {
  explicit Value(std::string spelling);
  explicit Value(double amount);

  bool holds() const;

  std::string text;
  std::optional<double> number;
};

// Later entries hide earlier ones of the same name.
using Variables = std::vector<std::pair<std::string, Value>>;

Value evaluate(std::string_view expression, const Variables& variables);

// Replaces each "{expression}" by its value.
std::string interpolate(std::string_view text, const Variables& variables);

// A condition may be written with or without braces.
bool holds(std::string_view condition, const Variables& variables);

}  // namespace bake

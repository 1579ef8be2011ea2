/*
 * Builds lists of object names by filling numbers into a runtime format pattern.
 */
#include "stages/template/names.h"

#include <fmt/core.h>

namespace stages {

Names numbered(std::string_view pattern, int first, int last) {
  Names all;
  for (int number = first; number <= last; ++number) all.push_back(fmt::format(fmt::runtime(pattern), number));
  return all;
}

Names spelled(std::string_view pattern, std::string_view digits) {
  Names all;
  // The size is read before the push, so the first digit gets place 1.
  for (const char digit : digits) all.push_back(fmt::format(fmt::runtime(pattern), all.size() + 1, digit - '0'));
  return all;
}

}  // namespace stages

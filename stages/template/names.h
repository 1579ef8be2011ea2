#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stages {

using Name = std::string;
using Names = std::vector<Name>;

namespace detail {
inline void append(Names& to, const Name& one) { to.push_back(one); }
inline void append(Names& to, const Names& many) { to.insert(to.end(), many.begin(), many.end()); }
}  // namespace detail

// One list from any mix of names and lists.
template <class... Each>
Names names(const Each&... each) {
  Names all;
  (detail::append(all, each), ...);
  return all;
}

// numbered("ex_01_pole_ani{:02}", 0, 7): the pattern filled with each number from first to last.
Names numbered(std::string_view pattern, int first, int last);

// spelled("input_15_{}_{}", "512") is input_15_1_5, input_15_2_1, input_15_3_2: each place from 1 with its digit.
Names spelled(std::string_view pattern, std::string_view digits);

}  // namespace stages

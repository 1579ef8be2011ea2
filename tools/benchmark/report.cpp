/*
 * Picks percentiles from measured values and prints the rows of the table, with a verdict where
 * there is a limit.
 */
#include "tools/benchmark/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace benchmark {
namespace {

void printRow(std::string_view measure, double figure, std::string_view unit, std::string_view verdict) {
  // Rounds to two decimals and then to four significant digits, so 1234.567 is shown as 1235.
  fmt::print("{:<58}{:>8.4g} {:<4}{}\n", measure, std::lround(figure * 100) / 100.0, unit, verdict);
  // A forked copy ends without flushing, and would lose its rows if they were still in the buffer.
  std::fflush(stdout);
}

}  // namespace

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Of nine values, a share of 0.5 takes the fifth: 4.5 rounds up to 5, at index 4. With no values
  // at all, at() throws.
  return values.at(static_cast<std::size_t>(std::ceil(share * values.size())) - 1);
}

void report(std::string_view measure, double figure, std::string_view unit) { printRow(measure, figure, unit, ""); }

void report(std::string_view measure, double figure, std::string_view unit, double limit) {
  // The verdict uses the exact figure, not the rounded one that is shown.
  printRow(measure, figure, unit,
           fmt::format(" target {:>5.4g} {:<4} {}", limit, unit, figure <= limit ? "met" : "MISSED"));
}

}  // namespace benchmark

/*
 * Evaluates the small expressions that markup holds in braces. interpolate() finds the braces and
 * holds() treats a whole condition as one expression; both go through evaluate(), which runs an
 * Evaluator over the text. It builds no tree: each method consumes its part of rest_ and returns a
 * Value, which has a text and, if that reads as one, a number. Since reading and computing are one
 * step, a branch that does not count is read too, with taken_ switched off.
 */
#include "tools/bake/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "tools/bake/text.h"

namespace bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Bytes with the high bit set count as letters, so names may hold UTF-8 characters.
bool isNamePart(char c) { return c == '_' || (c & 0x80) || std::isalnum(static_cast<unsigned char>(c)); }

Value truth(bool value) { return Value(value ? 1.0 : 0.0); }

// Recursive descent that computes as it reads, one method for each level of precedence.
class Evaluator {
 public:
  Evaluator(std::string_view source, const Variables& variables)
      : source_(source), rest_(source), variables_(variables) {}

  Value whole() {
    Value result = choice();
    if (!trim(rest_).empty()) fail(fmt::format("unexpected \"{}\"", trim(rest_)));
    return result;
  }

 private:
  using Level = Value (Evaluator::*)();

  [[noreturn]] void fail(std::string_view what) const {
    throw ContentError(fmt::format("{} in {{{}}}", what, source_));
  }

  // A branch that is not taken is still read, but its values may be of any kind.
  double refuse(std::string_view what) const {
    // Serves errors of value, not of syntax: with n at 0, "n != 0 ? 10 / n : 0" passes over the
    // division. Broken syntax and unknown names go to fail() and are reported even in a branch not
    // taken.
    if (taken_) fail(what);
    return 0;
  }

  Value branch(bool taken, Level level) {
    // Combining with the old state keeps everything inside a skipped branch skipped, even where an
    // inner condition holds.
    const bool before = std::exchange(taken_, taken_ && taken);
    Value result = (this->*level)();
    taken_ = before;
    return result;
  }

  double amount(const Value& value) const {
    return value.number ? *value.number : refuse(fmt::format("'{}' is not a number", value.text));
  }

  bool take(std::string_view token) {
    rest_ = trim(rest_);
    if (!rest_.starts_with(token)) return false;
    // A word must end where the name ends, so "or" is not taken from the front of "orange".
    if (isNamePart(token[0]) && rest_.size() > token.size() && isNamePart(rest_[token.size()])) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void expect(std::string_view token) {
    if (!take(token)) fail(fmt::format("missing \"{}\"", token));
  }

  Value choice() {
    Value condition = either();
    if (!take("?")) return condition;
    Value yes = branch(condition.holds(), &Evaluator::choice);
    expect(":");
    Value no = branch(!condition.holds(), &Evaluator::choice);
    return condition.holds() ? yes : no;
  }

  // The right side is read even when the left has decided, because its text must be consumed; that
  // is why the branch stands first in the || expression. The result is 1 or 0, not one of the
  // operands. both() works the same way.
  Value either() {
    Value left = both();
    while (take("or")) left = truth(branch(!left.holds(), &Evaluator::both).holds() || left.holds());
    return left;
  }

  Value both() {
    Value left = negation();
    while (take("and")) left = truth(branch(left.holds(), &Evaluator::negation).holds() && left.holds());
    return left;
  }

  // Binds more loosely than a comparison: "not a == b" negates the whole equality.
  Value negation() { return take("not") ? truth(!negation().holds()) : comparison(); }

  // Two numbers are compared as numbers, anything else by its text. Longer operators are tried
  // first, or "<" would match the start of "<=". Comparisons do not chain: in "1 < 2 < 3" the rest
  // "< 3" is reported as unexpected.
  Value comparison() {
    const Value left = sum();
    const auto equals = [&](const Value& right) {
      return left.number && right.number ? left.number == right.number : left.text == right.text;
    };
    if (take("==")) return truth(equals(sum()));
    if (take("!=")) return truth(!equals(sum()));
    if (take("<=")) return truth(amount(left) <= amount(sum()));
    if (take(">=")) return truth(amount(left) >= amount(sum()));
    if (take("<")) return truth(amount(left) < amount(sum()));
    if (take(">")) return truth(amount(left) > amount(sum()));
    return left;
  }

  Value sum() {
    for (Value left = product();;) {
      if (take("+")) {
        const Value right = product();
        // Quoted digits are numbers as well, so '1' + '2' adds up to 3; as soon as one side is not
        // a number, the texts are joined.
        left = left.number && right.number ? Value(*left.number + *right.number) : Value(left.text + right.text);
      } else if (take("-")) {
        left = Value(amount(left) - amount(product()));
      } else {
        return left;
      }
    }
  }

  double divisor() {
    const double value = amount(operand());
    // In a skipped branch refuse() returns 0, and the added 1 gives a divisor that does no harm.
    return value != 0 ? value : refuse("division by zero") + 1;
  }

  Value product() {
    for (Value left = operand();;) {
      if (take("*")) {
        left = Value(amount(left) * amount(operand()));
      } else if (take("/")) {
        left = Value(amount(left) / divisor());
      } else if (take("%")) {
        const double a = amount(left), b = divisor();
        // Rounding down gives the remainder the sign of the divisor, which suits wrapping around:
        // -1 % 4 is -1 - 4 * -1 = 3.
        left = Value(a - b * std::floor(a / b));
      } else {
        return left;
      }
    }
  }

  Value operand() {
    if (take("-")) return Value(-amount(operand()));
    if (take("(")) {
      Value inner = choice();
      expect(")");
      return inner;
    }
    if (take("'")) {
      // Without a closing quote find() yields npos, advance() takes all that is left, and expect()
      // then reports the missing quote.
      Value text{std::string(advance(rest_.find('\'')))};
      expect("'");
      return text;
    }
    if (rest_.empty()) fail("missing value");
    // The failed take() calls above have already trimmed rest_, so its first character is not a
    // space. As digits are caught here, a name cannot begin with one.
    if (rest_[0] == '.' || std::isdigit(static_cast<unsigned char>(rest_[0]))) return literal();
    const auto name = advance(std::ranges::find_if_not(rest_, isNamePart) - rest_.begin());
    if (name.empty()) fail(fmt::format("unexpected \"{}\"", rest_));
    return take("(") ? call(name) : variable(name);
  }

  std::string_view advance(std::size_t count) {
    const auto passed = rest_.substr(0, count);
    rest_.remove_prefix(passed.size());
    return passed;
  }

  Value literal() {
    double value = 0;
    const auto parsed = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (parsed.ec != std::errc()) fail("bad number");
    advance(parsed.ptr - rest_.data());
    return Value(value);
  }

  // Searches from the back, so the variable added last hides earlier ones of the same name. "true"
  // and "false" are tried only afterwards and can be hidden too.
  Value variable(std::string_view name) const {
    for (auto entry = variables_.rbegin(); entry != variables_.rend(); ++entry) {
      if (entry->first == name) return entry->second;
    }
    if (name == "true" || name == "false") return truth(name == "true");
    fail(fmt::format("unknown variable \"{}\"", name));
  }

  Value call(std::string_view name) {
    static const std::map<std::string_view, double (*)(double)> kOfOneNumber{
        {"sin", [](double x) { return std::sin(x * kDegree); }},
        {"cos", [](double x) { return std::cos(x * kDegree); }},
        {"floor", [](double x) { return std::floor(x); }},
        {"round", [](double x) { return std::round(x); }},
        {"sqrt", [](double x) { return std::sqrt(std::max(x, 0.0)); }},
        {"abs", [](double x) { return std::abs(x); }}};

    std::vector<Value> arguments;
    do {
      arguments.push_back(choice());
    } while (take(","));
    expect(")");

    // Done before the name is looked at, so the first argument has to be a number for all
    // functions.
    const double first = amount(arguments[0]);
    const auto byAmount = [this](const Value& value) { return amount(value); };
    if (name == "min") return std::ranges::min(arguments, {}, byAmount);
    if (name == "max") return std::ranges::max(arguments, {}, byAmount);
    if (name == "pick") {
      // Choices count from 0: pick(1, 'a', 'b') has three arguments, and 1 + 1 = 2 leads to 'b'. A
      // fraction is cut off.
      if (first >= 0 && first + 1 < arguments.size()) return arguments[static_cast<std::size_t>(first) + 1];
      return Value(refuse(fmt::format("pick has no choice {}", arguments[0].text)));
    }
    if (arguments.size() == 1) {
      // Built from text, so the leading zero survives: pad(7) reads "07" and still counts as 7.
      if (name == "pad") return Value(fmt::format("{:02}", std::lround(first)));
      if (const auto found = kOfOneNumber.find(name); found != kOfOneNumber.end()) return Value(found->second(first));
    }
    fail(fmt::format("no function \"{}\" of {} value(s)", name, arguments.size()));
  }

  std::string_view source_, rest_;
  const Variables& variables_;
  bool taken_ = true;
};

}  // namespace

// The number is read from the member `text`, which must therefore be declared before it.
Value::Value(std::string spelling) : text(std::move(spelling)), number(toNumber(text)) {}

Value::Value(double amount) : text(formatNumber(amount)), number(amount) {}

// A text that reads as zero is false like the number 0, and so are an empty text and the word
// "false".
bool Value::holds() const { return number ? *number != 0 : !text.empty() && text != "false"; }

Value evaluate(std::string_view expression, const Variables& variables) {
  return Evaluator(expression, variables).whole();
}

// Inserted values are not searched for braces again. An expression ends at the nearest closing
// brace and so cannot contain one, not even in quotes.
std::string interpolate(std::string_view text, const Variables& variables) {
  std::string result;
  for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
    const auto close = text.find('}', open);
    if (close == text.npos) throw ContentError(fmt::format("missing \"}}\" after \"{}\"", text.substr(open, 30)));
    result += text.substr(0, open);
    result += evaluate(text.substr(open + 1, close - open - 1), variables).text;
    text.remove_prefix(close + 1);
  }
  return result += text;
}

// Braces are optional in a condition. As parentheses they keep their grouping: "{a} and {b > 1}"
// becomes "(a) and (b > 1)".
bool holds(std::string_view condition, const Variables& variables) {
  std::string expression(condition);
  std::ranges::replace(expression, '{', '(');
  std::ranges::replace(expression, '}', ')');
  return evaluate(expression, variables).holds();
}

}  // namespace bake

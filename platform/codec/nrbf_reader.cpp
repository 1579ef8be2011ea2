/*
 * Decodes a text dictionary in two passes. Building a Graph reads records through a Cursor up to
 * the end record and stores objects by id, with nested objects and references alike kept as links.
 * Then nrbfDecode follows the links from the root to the pairs, checking classes and members on
 * the way. Texts and names stay views into the input, so its bytes must outlive the Graph. A check
 * that fails throws a FormatError through `require`.
 */
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "platform/codec/nrbf.h"
#include "platform/codec/nrbf_format.h"

namespace platform {
namespace {

using namespace nrbf;

// Dictionary, array, pair and text, should a writer nest them all.
constexpr int kDeepestNesting = 4;
// Also bounds the search by name in Instance, which goes through the members one by one.
constexpr std::size_t kMostMembers = 16;
// References let a short stream name one long text over and over.
constexpr std::size_t kMostTextBytes = 16 << 20;

void require(bool holds, const char* complaint) {
  if (!holds) throw FormatError(std::string("the stream is not a text dictionary: ") + complaint);
}

// Reads from the front and drops what it has read. Each read goes through `take`, which checks the
// bytes left before it cuts.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  template <class Code = std::uint8_t>
  Code byte() {
    return static_cast<Code>(take(1).front());
  }

  std::int32_t int32() {
    std::uint32_t number = 0;
    // The low byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513.
    for (int shift = 0; shift < 32; shift += 8) number |= std::uint32_t{byte()} << shift;
    return static_cast<std::int32_t>(number);
  }

  // Whatever is counted takes at least one byte.
  std::size_t count() {
    const std::int32_t number = int32();
    require(number >= 0 && number <= std::ssize(rest_), "a count exceeds the bytes left");
    return static_cast<std::size_t>(number);
  }

  // The length comes first, seven bits to a byte, low bits first, and a set top bit means that
  // another byte follows. AC 02 gives 44 + (2 << 7) = 300. Five such bytes can hold 35 bits, hence
  // the 64-bit sum.
  std::string_view text() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      require(shift <= 28, "a length takes more than five bytes");
      const std::uint64_t group = byte();
      length |= (group & 0x7f) << shift;
      if (group < 0x80) return take(length);
    }
  }

 private:
  std::string_view take(std::uint64_t length) {
    require(length <= rest_.size(), "it ends too early");
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
  }

  std::string_view rest_;
};

struct Null {};
// Names an object by id without saying that it exists; `follow` finds that out.
struct Link {
  std::int32_t id;
};
using Value = std::variant<Null, std::int32_t, Link>;

struct Layout {
  struct Member {
    std::string_view name;
    MemberType type;
  };
  std::string_view className;
  std::vector<Member> members;
};

// Values stand in the order of the layout's members. The layout is shared, because many objects
// can be of one described class.
struct Instance {
  std::shared_ptr<const Layout> layout;
  std::vector<Value> values;

  Value operator[](std::string_view name) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (layout->members[i].name == name) return values[i];
    }
    // A member that the class lacks reads like one that is null, so callers need a single check
    // for both.
    return Null{};
  }
};

using Array = std::vector<Value>;

// Every object of a stream by its id, as plain data.
class Graph {
 public:
  explicit Graph(std::string_view bytes) : in_(bytes) {
    require(in_.byte<Record>() == Record::Header, "it has no header");
    root_.id = in_.int32();
    in_.int32();  // The header id means nothing outside remote calls.
    require(in_.int32() == kMajorVersion && in_.int32() == kMinorVersion, "its version is unknown");
    // Objects at the top level have depth 1. Without an end record the loop runs out of bytes, and
    // `take` throws.
    for (auto record = in_.byte<Record>(); record != Record::End; record = in_.byte<Record>()) readObject(record, 1);
  }

  Link root() const { return root_; }

  // Fails alike for a value that is no link, an unknown id and an object of another kind. The
  // result refers into the graph and lives as long as it does.
  template <class Kind>
  const Kind& follow(const Value& value) const {
    const Link* link = std::get_if<Link>(&value);
    const auto found = link ? objects_.find(link->id) : objects_.end();
    const Kind* object = found == objects_.end() ? nullptr : std::get_if<Kind>(&found->second);
    require(object != nullptr, "an object is missing or of the wrong kind");
    return *object;
  }

 private:
  using Object = std::variant<std::string_view, Instance, Array>;

  Value readValue(int depth) {
    const auto record = in_.byte<Record>();
    if (record == Record::Null) return Null{};
    // Left unresolved, since the object may come later in the stream.
    if (record == Record::Reference) return Link{in_.int32()};
    return readObject(record, depth + 1);
  }

  Link readObject(Record record, int depth) {
    // In a fully nested stream the dictionary is at 1, its array at 2, a pair at 3 and its text at
    // 4. The limit also bounds the recursion between this and `readValue`.
    require(depth <= kDeepestNesting, "its objects nest too deeply");
    const std::int32_t id = in_.int32();
    Object object;
    if (record == Record::String) {
      object = in_.text();
    } else if (record == Record::Array) {
      object = readArray(depth);
    } else if (record == Record::SystemClass) {
      // The layout is stored under the object's id before the values are read, so objects nested
      // in them can already name it.
      object = readInstance(layouts_[id] = readLayout(), depth);
    } else {
      require(record == Record::ClassWithId, "it holds a record of another kind");
      // After its own id, such a record gives the id of the object that came with the class
      // description. The second pair of an array can thus reuse the layout of the first.
      const auto known = layouts_.find(in_.int32());
      require(known != layouts_.end(), "an object names a class that was not described");
      object = readInstance(known->second, depth);
    }
    require(objects_.emplace(id, std::move(object)).second, "two objects share an id");
    return {id};
  }

  std::shared_ptr<const Layout> readLayout() {
    Layout layout{.className = in_.text()};
    const std::size_t count = in_.count();
    require(count <= kMostMembers, "a class has too many members");
    layout.members.resize(count);
    // All names come first, then all types, then the details of the types, so the three loops
    // cannot be merged.
    for (auto& member : layout.members) member.name = in_.text();
    for (auto& member : layout.members) member.type = in_.byte<MemberType>();
    for (const auto& member : layout.members) skipDetailsOf(member.type);
    return std::make_shared<Layout>(std::move(layout));
  }

  void skipDetailsOf(MemberType type) {
    if (type == MemberType::Primitive) {
      require(in_.byte<Primitive>() == Primitive::Int32, "a number is not a 32-bit integer");
    } else if (type == MemberType::SystemClass) {
      in_.text();
    } else {
      require(type == MemberType::String || type == MemberType::Object, "a member is of another type");
    }
  }

  Instance readInstance(std::shared_ptr<const Layout> layout, int depth) {
    Instance instance{std::move(layout)};
    for (const auto& member : instance.layout->members) {
      // Integers stand bare in the stream, with no record byte before them; other members start
      // with one.
      instance.values.push_back(member.type == MemberType::Primitive ? Value(in_.int32()) : readValue(depth));
    }
    return instance;
  }

  Array readArray(int depth) {
    require(in_.byte<ArrayShape>() == ArrayShape::Single && in_.int32() == 1, "an array has several dimensions");
    const std::size_t length = in_.count();
    require(in_.byte<MemberType>() == MemberType::SystemClass, "an array holds no pairs");
    skipDetailsOf(MemberType::SystemClass);
    // Grows as elements arrive, so a large length alone reserves no memory.
    Array elements;
    while (elements.size() < length) elements.push_back(readValue(depth));
    return elements;
  }

  Cursor in_;
  Link root_{};
  std::map<std::int32_t, Object> objects_;
  std::map<std::int32_t, std::shared_ptr<const Layout>> layouts_;
};

std::int32_t numberOf(const Value& value) {
  require(std::holds_alternative<std::int32_t>(value), "a number is missing");
  return std::get<std::int32_t>(value);
}

const Instance& instanceOf(std::string_view genericClass, const Graph& graph, const Value& value) {
  const auto& instance = graph.follow<Instance>(value);
  // Only the start is compared, because the type arguments follow the generic name.
  require(instance.layout->className.starts_with(genericClass), "an object is of another class");
  return instance;
}

std::vector<TextDictionary::Entry> entriesOf(const Graph& graph, const Array& pairs) {
  std::vector<TextDictionary::Entry> entries;
  std::set<std::string_view> keys;
  std::size_t textBytes = 0;
  for (const Value& element : pairs) {
    const Instance& pair = instanceOf(kPairClass, graph, element);
    const auto key = graph.follow<std::string_view>(pair[kKey]);
    // A null or absent value becomes the empty text, but a null key is refused by `follow`.
    const auto value = std::holds_alternative<Null>(pair[kValue]) ? "" : graph.follow<std::string_view>(pair[kValue]);
    // Counts a shared text at each mention: 17 values linked to one text of 1 MiB exceed the limit
    // of 16 MiB.
    textBytes += key.size() + value.size();
    require(textBytes <= kMostTextBytes, "its texts are too long");
    require(keys.insert(key).second, "two keys are equal");
    entries.emplace_back(key, value);
  }
  return entries;
}

}  // namespace

TextDictionary nrbfDecode(std::string_view bytes) {
  const Graph graph(bytes);
  const Instance& root = instanceOf(kDictionaryClass, graph, graph.root());
  // The stream holds it signed, so -1 becomes 4294967295.
  const auto version = static_cast<std::uint32_t>(numberOf(root[kVersion]));
  // With a hash size of 0 the pairs are not looked up, so they may be null or absent.
  if (numberOf(root[kHashSize]) == 0) return {{}, version, false};
  return {entriesOf(graph, graph.follow<Array>(root[kPairs])), version, true};
}

}  // namespace platform

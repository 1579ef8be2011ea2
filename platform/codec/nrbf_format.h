#pragma once

#include <cstdint>
#include <string_view>

// The part of MS-NRBF that a text dictionary needs, shared by the reader and the writer.
namespace platform::nrbf {

enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 4,
  String = 6,
  Array = 7,
  Reference = 9,
  Null = 10,
  End = 11,
};

enum class MemberType : std::uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3 };
enum class Primitive : std::uint8_t { Int32 = 8 };
enum class ArrayShape : std::uint8_t { Single = 0 };

inline constexpr std::int32_t kMajorVersion = 1, kMinorVersion = 0;

inline constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";

inline constexpr std::string_view kVersion = "Version", kComparer = "Comparer", kHashSize = "HashSize",
                                  kPairs = "KeyValuePairs", kKey = "key", kValue = "value";

}  // namespace platform::nrbf

/*
 * Turns a dictionary of texts into a stream of binary records: header, root object, comparer, an
 * array of pairs if there ever was an entry, and an end mark. The root refers to the comparer and
 * the array by fixed ids before their records come. Pairs and texts draw their ids from one
 * running counter.
 */
#include <type_traits>
#include <unordered_map>

#include "platform/codec/nrbf.h"
#include "platform/codec/nrbf_format.h"

namespace platform {
namespace {

using namespace nrbf;

constexpr std::string_view kComparerClass = "System.Collections.Generic.InternalStringComparer";
constexpr std::int32_t kRootId = 1, kComparerId = 2, kArrayId = 3, kNoHeaderId = -1;

std::string ofTwoTexts(std::string_view genericClass) {
  const std::string text =
      "[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
  return std::string(genericClass) + "[" + text + "," + text + "]";
}

bool isPrime(std::int32_t number) {
  for (std::int32_t divisor = 2; divisor * divisor <= number; ++divisor) {
    if (number % divisor == 0) return false;
  }
  return true;
}

// Other readers size their hash table by this: a prime that holds every entry, doubled as such a table grows.
std::int32_t hashSizeOf(const TextDictionary& dictionary) {
  if (!dictionary.everHeldAnEntry()) return 0;
  std::int32_t size = 3;
  while (size < std::ssize(dictionary.entries())) {
    // Four entries: 3 doubles to 6, and the next prime is 7. Eight entries go on from 7 to 14 and
    // end at 17.
    size *= 2;
    while (!isPrime(size)) ++size;
  }
  return size;
}

class Writer {
 public:
  std::string write(const TextDictionary& dictionary) && {
    put(Record::Header, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
    putRoot(dictionary);
    put(Record::SystemClass, kComparerId, kComparerClass, 0);
    // The condition must match withPairs in putRoot, which decides whether the root refers to this
    // array.
    if (dictionary.everHeldAnEntry()) putPairs(dictionary.entries());
    put(Record::End);
    return std::move(bytes_);
  }

 private:
  void putRoot(const TextDictionary& dictionary) {
    const bool withPairs = dictionary.everHeldAnEntry();
    // The count must agree with the names, kinds, type details and values below, which list the
    // members in one order, with the pairs last.
    put(Record::SystemClass, kRootId, ofTwoTexts(kDictionaryClass), withPairs ? 4 : 3);
    put(kVersion, kComparer, kHashSize);
    if (withPairs) put(kPairs);
    put(MemberType::Primitive, MemberType::SystemClass, MemberType::Primitive);
    if (withPairs) put(MemberType::SystemClass);
    put(Primitive::Int32, kComparerClass, Primitive::Int32);
    if (withPairs) put(ofTwoTexts(kPairClass) + "[]");
    put(static_cast<std::int32_t>(dictionary.version()), Record::Reference, kComparerId, hashSizeOf(dictionary));
    if (withPairs) put(Record::Reference, kArrayId);
  }

  void putPairs(const std::vector<TextDictionary::Entry>& entries) {
    constexpr std::int32_t kRank = 1;
    put(Record::Array, kArrayId, ArrayShape::Single, kRank, static_cast<std::int32_t>(entries.size()));
    put(MemberType::SystemClass, ofTwoTexts(kPairClass));
    // A pair is a value that nothing refers to, which the format marks by a negative id.
    const std::int32_t firstPairId = -(lastId_ + 1);
    for (const auto& [key, value] : entries) {
      // With ids 1 to 3 taken, the first pair is -4, its key 5 and its value 6, and the next pair
      // is -7.
      const std::int32_t id = -++lastId_;
      // The first pair carries the class's names and types; later ones point back to it by its id.
      if (id == firstPairId) {
        put(Record::SystemClass, id, ofTwoTexts(kPairClass), 2, kKey, kValue, MemberType::String, MemberType::String);
      } else {
        put(Record::ClassWithId, id, firstPairId);
      }
      putSharedText(key);
      putSharedText(value);
    }
  }

  void putSharedText(std::string_view text) {
    // The counter moves on even when the text is known, so ids can have gaps but do not repeat.
    // The map's views look into the dictionary's own strings, which must stay unchanged during the
    // write.
    if (const auto [known, isNew] = textIds_.try_emplace(text, ++lastId_); isNew) {
      put(Record::String, known->second, text);
    } else {
      put(Record::Reference, known->second);
    }
  }

  template <class... Values>
  void put(const Values&... values) {
    (putOne(values), ...);
  }

  template <class Code>
  requires std::is_enum_v<Code>
  void putOne(Code code) { bytes_ += static_cast<char>(code); }

  void putOne(std::int32_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(number >> shift);
  }

  // The length goes first, seven bits to a byte from the lowest up, with the top bit set while
  // more follow: 300 becomes AC 02.
  void putOne(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) bytes_ += static_cast<char>(length | 0x80);
    bytes_ += static_cast<char>(length);
    bytes_ += text;
  }

  std::string bytes_;
  std::int32_t lastId_ = kArrayId;
  std::unordered_map<std::string_view, std::int32_t> textIds_;
};

}  // namespace

std::string nrbfEncode(const TextDictionary& dictionary) { return Writer().write(dictionary); }

}  // namespace platform

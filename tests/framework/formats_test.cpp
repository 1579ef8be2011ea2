/*
 * Checks the codecs, the save format, enciphered preferences and integer parsing. Fixture rows pin
 * exact bytes in both directions, and hand-built input covers what must be refused. For the save
 * format, small helpers write records byte by byte or damage one spot of an encoded stream, so
 * that each refusal has a single cause.
 */
#include <nlohmann/json.hpp>

#include "framework/integers.h"
#include "framework/util.h"
#include "platform/codec/base64.h"
#include "platform/codec/nrbf.h"
#include "platform/codec/rijndael.h"
#include "platform/codec/url.h"
#include "platform/codec/utf8.h"
#include "tests/support/environment.h"

namespace {

using namespace platform;
using namespace testing;
using namespace com::quorbel;
using namespace std::string_literals;
using Entries = std::vector<TextDictionary::Entry>;

nlohmann::json vectors(const std::string& name) { return nlohmann::json::parse(support::fixture(name)); }

std::string int32(std::int32_t n) { return {char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; }
// One length byte, then the characters. This holds below 128 bytes, as the top bit of a length
// byte says that another follows.
std::string text(const std::string& s) { return char(s.size()) + s; }

// Changes the last occurrence and leaves length bytes alone, so a new name must be as long as the
// old one. If from does not occur, rfind gives npos and replace throws, which keeps a case from
// passing on an unchanged stream.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
  return bytes.replace(bytes.rfind(from), from.size(), to);
}

TEST(Base64, SkipsWhiteSpaceAndRefusesTheRest) {
  EXPECT_EQ(base64Decode(" Zm9v\r\nYg= =\n"), "foob");
  for (const char* bad : {"<html>", "Zm9vYg", "Zm9vY===", "Zg==Zg==", "Zm9v=", "Zm-_"}) {
    EXPECT_THROW(base64Decode(bad), FormatError) << bad;
  }
}

TEST(Texts, AreSplitMendedAndEscapedByteExactly) {
  EXPECT_THAT(utf8Characters("aé湯🐈"), ElementsAre("a", "é", "湯", "🐈"));
  // A sequence cut short becomes one mark, as E6 B9 and F0 9F do, while each byte of the overlong
  // C0 AF and of the surrogate ED A0 80 gets its own: 1, then x, then 2 + 3 + 1.
  EXPECT_EQ(validUtf8("\xE6\xB9x\xC0\xAF\xED\xA0\x80\xF0\x9F"), "\uFFFDx\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(percentEncode("バ[a-z: ]"), "%E3%83%90%5Ba-z%3A%20%5D");
}

TEST(Cipher, ReproducesTheVectorsInBothDirections) {
  const auto rows = vectors("cipher.json");
  ASSERT_THAT(rows, Not(IsEmpty()));
  for (const auto& row : rows) {
    const std::string key = row["key"], iv = row["iv"], cipher = row["cipher"];
    std::string plain = row["plain"];
    EXPECT_EQ(base64Encode(rijndaelEncrypt(key, iv, plain)), cipher);
    // Decrypting gives back the zeros that filled the last 32-byte block, so the expected text is
    // filled likewise: 33 bytes become 64, and 32 stay 32.
    plain.resize((plain.size() + 31) / 32 * 32);
    EXPECT_EQ(rijndaelDecrypt(key, iv, base64Decode(cipher)), plain);
  }
}

TEST(Cipher, TrimsOnlyZerosAndRefusesPartBlocks) {
  support::Bench bench;
  EXPECT_EQ(Crypt::Decrypt(Crypt::Encrypt(" a\0b \n\0\0"s)), " a\0b \n"s);
  EXPECT_EQ(Crypt::Decrypt(""), "");
  EXPECT_THROW(Crypt::Decrypt(base64Encode(std::string(48, 'x'))), FormatError);
}

TEST(Cipher, KeepsPreferencesUnderEncipheredNames) {
  support::Bench bench;
  Crypt::SetInt("coins", -12);
  EXPECT_FALSE(bench.preferences.has("coins"));
  EXPECT_EQ(bench.preferences.getString(Crypt::Encrypt("coins")), Crypt::Encrypt("-12"));
  EXPECT_EQ(Crypt::GetInt("coins", 5), -12);
  EXPECT_EQ(Crypt::GetInt("gems", 5), 5);
  EXPECT_EQ(Crypt::GetString("gems"), "");
  EXPECT_THROW(Crypt::GetInt("gems"), Fault);
}

TEST(SaveFormat, ReadsTheVectorsAndWritesThemBackByteForByte) {
  const auto rows = vectors("saves.json");
  ASSERT_THAT(rows, Not(IsEmpty()));
  for (const auto& row : rows) {
    SCOPED_TRACE(row["name"].get<std::string>());
    const std::string stream = row["text"];
    const TextDictionary read = nrbfDecode(base64Decode(stream));
    EXPECT_EQ(read.entries(), row["entries"].get<Entries>());
    EXPECT_EQ(base64Encode(nrbfEncode(read)), stream);
  }
}

TEST(SaveFormat, ReliesOnNoNumberingOrderOrComparer) {
  const std::string pair = text("System.Collections.Generic.KeyValuePair`2");
  // The escapes are octal: \11 is 9, a reference by number; \12 is 10, a null; \13 is 11, the end.
  // Pieces that begin with a zero byte need the s suffix, or they would be empty. Text 500, the
  // key, follows the root, so nrbfDecode must accept references to records it has not read yet.
  const std::string stream = "\0"s + int32(70) + int32(-1) + int32(1) + int32(0) +
                             // The array comes first, and its pair refers ahead to its key and has no value.
                             "\7" + int32(9) + "\0"s + int32(1) + int32(1) + "\3" + pair + "\4" + int32(-1) + pair +
                             int32(2) + text("key") + text("value") + "\1\1\11" + int32(500) + "\12" +
                             // The root holds another comparer in line.
                             "\4" + int32(70) + text("System.Collections.Generic.Dictionary`2") + int32(4) +
                             text("Version") + text("Comparer") + text("HashSize") + text("KeyValuePairs") +
                             "\0\2\0\2\10\10"s + int32(1) + "\4" + int32(2) + text("OtherComparer") + int32(0) +
                             int32(3) + "\11" + int32(9) + "\6" + int32(500) + text("鍵") + "\13";
  EXPECT_EQ(nrbfDecode(stream).entries(), (Entries{{"鍵", ""}}));
}

TEST(SaveFormat, RefusesBrokenAndHostileStreams) {
  const std::string good = nrbfEncode({{{"k1", "v"}, {"k2", "v"}}, 2, true});
  for (std::size_t length = 0; length < good.size(); ++length) {
    ASSERT_THROW(nrbfDecode(good.substr(0, length)), FormatError) << length;
  }

  std::string nested = good.substr(0, 17) + "\4" + int32(1) + text("C") + int32(1) + text("m") + "\2";
  // Each record reuses class 1 and stands as member m of the one before, so the nest is almost
  // 200,000 deep and a reader that recursed once a level could run out of stack.
  for (int id = 2; id < 200'000; ++id) nested += "\1" + int32(id) + int32(1);
  Entries echoes;
  for (int i = 0; i < 200; ++i) echoes.emplace_back(std::to_string(i), std::string(100'000, 'x'));
  const std::string arrayHead = "\7" + int32(3) + "\0"s + int32(1);

  // KeyValuePairs and SomethingElse both have 13 letters, so the length byte still fits and the
  // name itself is refused. The huge text's length bytes carry 7 bits each: four times FF and then
  // 07 make 0x7fffffff. In the endless length each byte has the top bit set and promises another.
  const std::pair<const char*, std::string> cases[] = {
      {"equal keys", replaced(good, "k2", "k1")},
      {"buckets without pairs", replaced(good, "KeyValuePairs", "SomethingElse")},
      {"another root class", replaced(good, "Dictionary`2", "SortedList`2")},
      {"a dangling reference", replaced(good, "\11" + int32(6), "\11" + int32(99))},
      {"a value that is the dictionary", replaced(good, "\11" + int32(6), "\11" + int32(1))},
      {"a huge array", replaced(good, arrayHead + int32(2), arrayHead + int32(0x7fffffff))},
      {"a negative array", replaced(good, arrayHead + int32(2), arrayHead + int32(-1))},
      {"a huge text", replaced(good, text("k2"), "\xff\xff\xff\xff\x07k2")},
      {"an endless length", replaced(good, text("k2"), std::string(20, '\x80'))},
      {"deep nesting", nested},
      {"one long text named over and over", nrbfEncode({echoes, 0, true})},
  };
  for (const auto& [what, stream] : cases) EXPECT_THROW(nrbfDecode(stream), FormatError) << what;
}

TEST(UrlTemplates, AreFilledEntryByEntryWithoutEscaping) {
  // Entries apply in order, each to the result so far: the #b# that a's value brings in is filled
  // by b, but the #b# inside b's own value stays, as does a name without an entry.
  EXPECT_EQ(Util::replaceUrl("#a#/#a#/#none#/#b#", {{"a", "#b# &"}, {"b", "<#b#>"}}), "<#b#> &/<#b#> &/#none#/<#b#>");
}

TEST(Integers, AreStrictAndABadSettingFallsBackWithOneLine) {
  EXPECT_EQ(parseInteger(" +7\n"), 7);
  EXPECT_EQ(parseInteger("-2147483648"), INT32_MIN);
  for (const char* bad : {"", " ", "+", "+-1", "1.5", "1 2", "0x10", "2147483648"})
    EXPECT_FALSE(parseInteger(bad)) << bad;

  support::Bench bench;
  bench.preferences.setString("bad", "soon");
  EXPECT_EQ(integerSetting("absent", 1), 1);
  EXPECT_EQ(integerSetting("bad", 100), 100);
  // One line in all, so the absent setting gave its fallback silently.
  EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr("soon")));
}

}  // namespace

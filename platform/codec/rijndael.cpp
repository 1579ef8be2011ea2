/*
 * Enciphers and deciphers byte strings in blocks of 32 bytes, chaining each block to the cipher
 * text before it. The substitution and mixing tables are computed at compile time from field
 * arithmetic. Both entry points expand the key into 15 round keys, then run the rounds on one
 * block after another; deciphering takes the steps in reverse with the inverse tables.
 */
#include "platform/codec/rijndael.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace platform {
namespace {

using Byte = std::uint8_t;
using ByteTable = std::array<Byte, 256>;

// Rijndael runs six rounds more than the key or the block has columns, whichever has more: 8 + 6 =
// 14.
constexpr int kRows = 4, kColumns = 8, kRounds = 14;
constexpr std::size_t kBlockSize = kRows * kColumns;
// These shifts belong to blocks of eight columns. AES, with four columns, shifts by 0, 1, 2 and 3,
// so it cannot stand in here.
constexpr std::array<int, kRows> kRowShifts{0, 1, 3, 4};

// Column after column.
using Block = std::array<Byte, kBlockSize>;
using RoundKeys = std::array<Block, kRounds + 1>;

// The product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte multiply(Byte a, Byte b) {
  Byte product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    // Doubling drops the top bit and makes up for it with 0x1b: 0x80 becomes 0x1b.
    a = static_cast<Byte>(a << 1 ^ (a & 0x80 ? 0x1b : 0));
  }
  return product;
}

// Each byte's inverse, put through an affine map. 3 generates the field and 0xf6 is its inverse.
constexpr ByteTable kSubstitution = [] {
  // Zero has no inverse, and the loop below does not reach it, so its entry is set here.
  ByteTable table{0x63};
  Byte value = 1, inverse = 1;
  do {
    table[value] = 0x63;
    for (int turn = 0; turn <= 4; ++turn) table[value] ^= std::rotl(inverse, turn);
    // After these two steps value and inverse still multiply to 1. After 255 turns value is 1
    // again, and each nonzero byte has had its entry.
    value = multiply(value, 3);
    inverse = multiply(inverse, 0xf6);
  } while (value != 1);
  return table;
}();

constexpr ByteTable kInverseSubstitution = [] {
  ByteTable table{};
  for (int value = 0; value < 256; ++value) table[kSubstitution[value]] = static_cast<Byte>(value);
  return table;
}();

// The first row of a circulant matrix, as one table of products for each entry.
using Mixer = std::array<ByteTable, kRows>;

constexpr Mixer mixerFor(std::array<Byte, kRows> factors) {
  Mixer mixer{};
  for (int i = 0; i < kRows; ++i) {
    for (int value = 0; value < 256; ++value) mixer[i][value] = multiply(static_cast<Byte>(value), factors[i]);
  }
  return mixer;
}

constexpr Mixer kMixer = mixerFor({2, 3, 1, 1}), kInverseMixer = mixerFor({14, 11, 13, 9});

Block blockOf(std::string_view bytes) {
  Block block{};
  std::ranges::copy(bytes.substr(0, kBlockSize), block.begin());
  return block;
}

Block secretOf(std::string_view bytes) {
  if (bytes.size() != kBlockSize) throw FormatError("the cipher's key and initialisation vector take 32 bytes each");
  return blockOf(bytes);
}

RoundKeys expand(const Block& key) {
  RoundKeys keys{key};
  Byte roundConstant = 1;
  for (int round = 1; round <= kRounds; ++round, roundConstant = multiply(roundConstant, 2)) {
    const Block& before = keys[round - 1];
    Block& next = keys[round];
    for (int row = 0; row < kRows; ++row) {
      // Each row starts from the last column of the key before, read one row further down and
      // substituted; row 3 wraps round to row 0. Only row 0 takes the round constant.
      Byte carried = kSubstitution[before[kBlockSize - kRows + (row + 1) % kRows]] ^ (row == 0 ? roundConstant : 0);
      for (int column = 0; column < kColumns; ++column) {
        // The schedule for 32-byte keys has this extra substitution halfway, without a change of
        // row.
        if (column == kColumns / 2) carried = kSubstitution[carried];
        carried ^= before[column * kRows + row];
        next[column * kRows + row] = carried;
      }
    }
  }
  return keys;
}

Block exclusiveOr(Block block, const Block& other) {
  for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= other[i];
  return block;
}

Block substituteAndShift(const Block& block, const ByteTable& table, int direction) {
  Block result;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // Adding kColumns keeps the dividend from going negative: column 0, row 3, direction -1
      // reads column 4.
      const int source = (column + kColumns + direction * kRowShifts[row]) % kColumns;
      result[column * kRows + row] = table[block[source * kRows + row]];
    }
  }
  return result;
}

Block mixColumns(const Block& block, const Mixer& mixer) {
  Block result{};
  for (std::size_t top = 0; top < kBlockSize; top += kRows) {
    for (int row = 0; row < kRows; ++row) {
      // With kMixer, row 1 becomes 2 times itself, 3 times row 2, and rows 3 and 0 once. The terms
      // are summed by XOR, so result must start as zeros.
      for (int i = 0; i < kRows; ++i) result[top + row] ^= mixer[i][block[top + (row + i) % kRows]];
    }
  }
  return result;
}

Block encipher(Block block, const RoundKeys& keys) {
  block = exclusiveOr(block, keys[0]);
  for (int round = 1; round <= kRounds; ++round) {
    block = substituteAndShift(block, kSubstitution, 1);
    // The last round goes without mixing, and decipher skips the same one.
    if (round < kRounds) block = mixColumns(block, kMixer);
    block = exclusiveOr(block, keys[round]);
  }
  return block;
}

Block decipher(Block block, const RoundKeys& keys) {
  for (int round = kRounds; round >= 1; --round) {
    block = exclusiveOr(block, keys[round]);
    if (round < kRounds) block = mixColumns(block, kInverseMixer);
    block = substituteAndShift(block, kInverseSubstitution, -1);
  }
  return exclusiveOr(block, keys[0]);
}

}  // namespace

std::string rijndaelEncrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
  const RoundKeys keys = expand(secretOf(key));
  Block chain = secretOf(iv);
  std::string result;
  for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
    chain = encipher(exclusiveOr(blockOf(bytes.substr(at)), chain), keys);
    result.append(chain.begin(), chain.end());
  }
  return result;
}

std::string rijndaelDecrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
  if (bytes.size() % kBlockSize != 0) throw FormatError("the cipher text is not a whole number of blocks");
  const RoundKeys keys = expand(secretOf(key));
  Block chain = secretOf(iv);
  std::string result;
  for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
    const Block enciphered = blockOf(bytes.substr(at));
    const Block plain = exclusiveOr(decipher(enciphered, keys), chain);
    result.append(plain.begin(), plain.end());
    // The chain takes the cipher text, not the plain text, since that is what encryption mixed
    // into the next block.
    chain = enciphered;
  }
  return result;
}

}  // namespace platform

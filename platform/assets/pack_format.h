#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/assets/bytes.h"
#include "platform/assets/scene_data.h"

// A pack is the signature, the compressed index as a text, and the blocks, each of them compressed. The index holds the
// size of all blocks together, and then four lists, each after its count. A block is given as its offset and size.
//
//   pictures   width, height, opaque, block
//   paths      path, picture number
//   scenes     name, block of nodes
//   files      path, block
//
// Pictures are numbered from 1, and 0 stands for none.
namespace platform {

inline constexpr std::string_view kPackSignature = "VELTRAN PACK 2\n";
inline constexpr int kLongestPictureSide = 16384;

using PictureNumbering = std::function<std::size_t(const Sprite&)>;

void writeNodes(ByteWriter& out, const std::vector<NodeData>& nodes, const PictureNumbering& numberOf);
std::vector<NodeData> readNodes(ByteReader& in, std::span<const Sprite> pictures);

Sprite readPictureNumber(ByteReader& in, std::span<const Sprite> pictures);

void writeRect(ByteWriter& out, const Rect& rect);
Rect readRect(ByteReader& in);

}  // namespace platform

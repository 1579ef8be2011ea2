/*
 * Builds a pack in memory: a signature, a compressed index, then the blocks that the index points
 * into. Scenes and plain files are compressed one by one; pictures go in as already encoded.
 */
#include "tools/bake/pack_writer.h"

#include "tools/bake/baked_picture.h"

namespace bake {

using platform::ByteWriter;

std::string writePack(const PackContents& contents) {
  std::string blocks;
  // Offsets count from the start of `blocks`, so they do not depend on the size of the index.
  // Blocks of 10 and 5 bytes get the offsets 0 and 10.
  const auto addBlock = [&](ByteWriter& list, std::string_view block) {
    list.number(blocks.size());
    list.number(block.size());
    blocks += block;
  };

  PictureTable table;
  ByteWriter named;
  named.number(contents.pictures.size());
  for (const auto& [path, picture] : contents.pictures) {
    named.text(path);
    named.number(table.add(picture));
  }
  named.number(contents.scenes.size());
  for (const platform::SceneData& scene : contents.scenes) {
    ByteWriter nodes;
    platform::writeNodes(nodes, scene.roots, table.numbering());
    named.text(scene.name);
    addBlock(named, platform::compress(nodes.bytes()));
  }
  named.number(contents.files.size());
  for (const auto& [path, bytes] : contents.files) {
    named.text(path);
    addBlock(named, platform::compress(bytes));
  }

  // Comes after the loops above, since they fill the table, though the index puts it before the
  // names.
  ByteWriter pictures;
  pictures.number(table.pictures().size());
  for (const auto& picture : table.pictures()) {
    picture->writeHeader(pictures);
    addBlock(pictures, picture->encoded);
  }

  ByteWriter length, index;
  length.number(blocks.size());
  index.text(platform::compress(length.bytes() + pictures.bytes() + named.bytes()));
  return std::string(platform::kPackSignature) + index.bytes() + blocks;
}

}  // namespace bake

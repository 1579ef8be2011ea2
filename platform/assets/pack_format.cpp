/*
 * Writes a tree of scene nodes as one run of numbers, reals and texts, and reads it back. The
 * fields are written without names or tags, so each writer and its reader must go through them in
 * the same order. A node's children come right after its own fields, each level led by its count.
 */
#include "platform/assets/pack_format.h"

#include <array>

namespace platform {
namespace {

// Bounds the recursion. A leaf still reads an empty level below it, so with 100 here nodes can sit
// at depths 0 to 99, and one at depth 100 is refused because its children would be read at 101.
constexpr int kDeepestNode = 100;
// Both directions walk this table, so its order is part of the format.
constexpr std::array kSwitches{&NodeData::on, &NodeData::tapArea, &NodeData::button, &NodeData::clip, &NodeData::image};

void writeLabel(ByteWriter& out, const LabelData& label) {
  out.text(label.text);
  out.real(label.style.size);
  out.number(static_cast<int>(label.style.horizontal));
  out.number(static_cast<int>(label.style.vertical));
  for (const float channel : {label.color.r, label.color.g, label.color.b, label.color.a}) out.real(channel);
}

LabelData readLabel(ByteReader& in) {
  const auto align = [&] { return static_cast<Align>(in.numberBelow(static_cast<int>(Align::End) + 1)); };
  // Braces evaluate their parts from left to right, which keeps the reads in the order of
  // `writeLabel`.
  return {std::string(in.text()), {in.real(), align(), align()}, {in.real(), in.real(), in.real(), in.real()}};
}

std::vector<NodeData> readLevel(ByteReader& in, std::span<const Sprite> pictures, int depth) {
  if (depth > kDeepestNode) throw DamagedData("a scene is nested too deeply");
  std::vector<NodeData> nodes(in.count());
  for (NodeData& node : nodes) {
    node.name = in.text();
    node.rect = readRect(in);
    node.pivot = {in.real(), in.real()};
    node.offset = {in.real(), in.real()};
    for (const auto member : kSwitches) node.*member = in.number();
    if (in.number()) node.canvasOrder = static_cast<int>(in.number());
    if (in.number()) node.label = readLabel(in);
    node.picture = readPictureNumber(in, pictures);
    for (auto left = in.count(); left > 0; --left) node.components.emplace_back(in.text());
    for (auto left = in.count(); left > 0; --left) {
      // Read ahead of the value, as two calls among the arguments would have no fixed order.
      const auto name = in.text();
      node.fields.emplace(name, in.text());
    }
    node.children = readLevel(in, pictures, depth + 1);
  }
  return nodes;
}

}  // namespace

void writeNodes(ByteWriter& out, const std::vector<NodeData>& nodes, const PictureNumbering& numberOf) {
  out.number(nodes.size());
  for (const NodeData& node : nodes) {
    out.text(node.name);
    writeRect(out, node.rect);
    for (const float value : {node.pivot.x, node.pivot.y, node.offset.x, node.offset.y}) out.real(value);
    for (const auto member : kSwitches) out.number(node.*member);
    out.number(node.canvasOrder.has_value());
    if (node.canvasOrder) out.number(*node.canvasOrder);
    out.number(node.label.has_value());
    if (node.label) writeLabel(out, *node.label);
    out.number(numberOf(node.picture));
    out.number(node.components.size());
    for (const auto& component : node.components) out.text(component);
    out.number(node.fields.size());
    for (const auto& [name, value] : node.fields) {
      out.text(name);
      out.text(value);
    }
    writeNodes(out, node.children, numberOf);
  }
}

std::vector<NodeData> readNodes(ByteReader& in, std::span<const Sprite> pictures) { return readLevel(in, pictures, 0); }

Sprite readPictureNumber(ByteReader& in, std::span<const Sprite> pictures) {
  // With 3 pictures, 0 to 3 are allowed, and 3 gives `pictures[2]`.
  const auto number = in.numberBelow(pictures.size() + 1);
  return number == 0 ? nullptr : pictures[number - 1];
}

void writeRect(ByteWriter& out, const Rect& rect) {
  for (const float value : {rect.x, rect.y, rect.w, rect.h}) out.real(value);
}

Rect readRect(ByteReader& in) { return {in.real(), in.real(), in.real(), in.real()}; }

}  // namespace platform

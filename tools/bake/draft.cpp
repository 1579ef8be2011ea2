/*
 * Splits an expanded element tree into a tree of drafts: one for each scene object and one for
 * each stretch of plain drawing between objects. draftView sets up the root draft and hands it to
 * a Drafter, which walks the elements in document order and collects their SVG text in a run. When
 * an object interrupts the run, the run becomes a Drawing of its own, so the order of the children
 * is also the painting order. The stack of open elements is shared by the whole walk, nested
 * objects included, and has to return to its former depth after each element.
 */
#include "tools/bake/draft.h"

#include <fmt/format.h>

#include <charconv>

#include "tools/bake/text.h"
#include "tools/bake/transform.h"

namespace bake {
namespace {

using platform::Align;
using platform::NodeData;
using platform::Rect;

// Brings the accepted spellings to eight hex digits. Up to five characters including the # mean
// one digit per channel, so each is doubled: #abc becomes aabbcc, then aabbccff with full opacity.
platform::Color parseColor(std::string_view text) {
  if (text == "white") return {};
  std::string digits;
  for (const char c : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, c);
  if (digits.size() == 6) digits += "ff";
  std::uint32_t rgba = 0;
  const char* const end = digits.data() + digits.size();
  if (text[0] != '#' || digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    throw ContentError(fmt::format("a label's fill is written like #43302b, not \"{}\"", text));
  }
  const auto channel = [&](int shift) { return ((rgba >> shift) & 0xff) / 255.f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Align parseAlign(std::string_view word) {
  if (word == "start" || word == "top") return Align::Start;
  if (word == "middle") return Align::Middle;
  if (word == "end" || word == "bottom") return Align::End;
  throw ContentError(fmt::format("unknown alignment \"{}\"", word));
}

// The letter size is in the box's own units, so it is multiplied by the scale of the given
// transform, which must already include the box itself.
platform::LabelData labelOf(const Element& box, const Transform& transform) {
  platform::LabelData label;
  label.text = box.get("data-text");
  if (box.find("font-size")) label.style.size = number(box.get("font-size"));
  label.style.size *= transform.scale();
  label.style.horizontal = parseAlign(box.get("text-anchor", "start"));
  label.style.vertical = parseAlign(box.get("data-valign", "top"));
  label.color = parseColor(box.get("fill", kInkColor));
  return label;
}

void addComponents(const Element& element, NodeData& node) {
  constexpr std::string_view kField = "data-field-";
  for (auto& component : split(element.get("data-components"))) node.components.push_back(std::move(component));
  for (const auto& [name, value] : element.attributes) {
    if (name.starts_with(kField)) node.fields.emplace(name.substr(kField.size()), value);
  }
}

NodeData describe(const Element& element) {
  NodeData node;
  node.name = element.get("id");
  node.on = element.get("display") != "none";
  node.button = element.hasClass("spot");
  node.tapArea = node.button || element.hasClass("cover");
  node.clip = element.hasClass("clip");
  node.image = element.hasClass("image");
  const auto pivot = numbers(element.get("data-pivot", ".5 .5"), 2, 2);
  const auto offset = numbers(element.get("data-offset", "0 0"), 2, 2);
  node.pivot = {float(pivot[0]), float(pivot[1])};
  // Subtracting from 0 instead of negating keeps an offset of 0 from turning into -0.
  node.offset = {float(offset[0]), float(0 - offset[1])};  // Anchored positions grow upwards.
  if (!element.hasClass("part")) node.components.push_back("SceneObject");
  addComponents(element, node);
  return node;
}

// A rectangle that only marks out a control.
bool isBareBox(const Element& element) {
  // For a bare box object() draws nothing. A label's <rect> is one whatever its paint; a control's
  // is one if it has no fill attribute, or if fill and stroke are both none. A spot with fill none
  // and a visible stroke is therefore still drawn.
  if (element.tag != "rect") return false;
  if (element.hasClass("label")) return true;
  const bool control =
      element.hasClass("spot") || element.hasClass("cover") || element.hasClass("image") || element.hasClass("group");
  return control &&
         (!element.find("fill") || (element.get("fill") == "none" && element.get("stroke", "none") == "none"));
}

class Drafter {
 public:
  Drafter(const Expansion& view, const Draft& root, std::optional<Rect> area, Problems& problems)
      : view_(view), root_(root), area_(area), problems_(problems) {}

  void fill(Draft& owner, const Element& element, const Transform& around) {
    std::string run;
    descend(owner, run, element, around);
    finish(owner, run);
  }

 private:
  // Each piece of a run repeats the tags around it, and so keeps their transforms, clips and paints.
  void append(std::string& run, const std::string& piece) const {
    if (piece.empty()) return;
    for (const Element* outer : path_) run += outer->openingTag();
    run += piece;
    for (auto outer = path_.rbegin(); outer != path_.rend(); ++outer) run += (*outer)->closingTag();
  }

  void finish(Draft& owner, std::string& run) const {
    if (run.empty()) return;
    Drawing drawing{view_.document(std::exchange(run, {})), area_};
    // An object may slide in from beyond the screen, but what the view itself draws there is never seen.
    if (!area_ && &owner == &root_) drawing.area = platform::kScreen;
    if (!owner.node.image) {
      Draft& unnamed = owner.children.emplace_back();
      unnamed.where = owner.where;
      unnamed.drawing = std::move(drawing);
    } else if (owner.sized) {
      // An image carries its drawing on its own node instead of in an unnamed child, and a settled
      // rectangle is filled whole, not cropped to the ink.
      owner.drawing = {std::move(drawing.svg), owner.node.rect, false};
    } else {
      owner.drawing = std::move(drawing);
    }
  }

  // Subtrees without objects are written out in one go. Otherwise plain children gather in
  // `piece`, which must be appended before the walk enters a child that is or holds an object,
  // while path_ still names the tags around that piece.
  void descend(Draft& owner, std::string& run, const Element& element, const Transform& around) {
    std::string piece;
    if (!element.holdsObjects()) {
      if (element.isShape() || !element.children.empty()) element.write(piece);
      return append(run, piece);
    }
    const Transform transform = around.inside(element);
    path_.push_back(&element);
    for (const Element& child : element.children) {
      if (!child.object && !child.holdsObjects()) {
        child.write(piece);
        continue;
      }
      append(run, std::exchange(piece, {}));
      if (!child.object) {
        descend(owner, run, child, transform);
        continue;
      }
      // Ending the run here keeps what was drawn earlier beneath the object: shape, object, shape
      // gives three children in that order. An image has a single drawing, so its run goes on past
      // the objects.
      if (!owner.node.image) finish(owner, run);
      addObject(owner, child, transform);
    }
    append(run, piece);
    path_.pop_back();
  }

  void addObject(Draft& owner, const Element& element, const Transform& around) {
    const auto depth = path_.size();
    try {
      owner.children.push_back(object(element, around));
    } catch (const ContentError& error) {
      problems_.add(*element.object, fmt::format("\"{}\": {}", element.get("id"), error.what()));
      // The exception skipped the pop_back calls of the levels it left, so their elements are
      // dropped here; otherwise later pieces would be wrapped in the failed object's tags.
      path_.resize(depth);
    }
  }

  Draft object(const Element& element, const Transform& around) {
    Draft draft;
    NodeData& node = draft.node = describe(element);
    draft.where = *element.object;
    const bool bare = isBareBox(element);
    if (const auto* box = element.find("data-rect")) {
      // "data-rect" is measured in the coordinates around the element, whereas a <rect> that gives
      // its own bounds is also subject to its own transform.
      node.rect = around.bounds(boxOf(*box));
      draft.sized = true;
    } else if (bare || (node.image && element.tag == "rect")) {
      node.rect = around.inside(element).bounds(boxOf(element));
      draft.sized = true;
    }
    if (draft.sized && node.tapArea && !node.image && area_) node.rect = node.rect.intersect(*area_);
    if (node.clip && !draft.sized) throw ContentError("a clip needs \"data-rect\"");
    if (element.hasClass("label")) {
      if (!bare) throw ContentError("a label is a <rect>");
      node.label = labelOf(element, around.inside(element));
    }
    draft.mayBeBlank = draft.sized || element.hasClass("group");
    if (!bare) fill(draft, element, around);
    return draft;
  }

  const Expansion& view_;
  const Draft& root_;
  std::optional<Rect> area_;
  Problems& problems_;
  std::vector<const Element*> path_;
};

}  // namespace

std::string Drawing::key() const {
  // The area and the cropping belong to the key because the same SVG cut differently is a
  // different picture.
  const Rect box = area.value_or(Rect{});
  return digest(fmt::format("{} {} {} {} {} {}", digest(svg), box.x, box.y, box.w, box.h, cropped));
}

Draft draftView(const Expansion& view, const Location& where, std::optional<Rect> area, Problems& problems) {
  Draft draft;
  draft.where = where;
  draft.sized = draft.mayBeBlank = true;
  draft.node.tapArea = view.root.hasClass("cover");
  addComponents(view.root, draft.node);
  try {
    // Errors within an object are caught in addObject and cost only that object. What arrives here
    // ends the walk, and the draft keeps the children finished so far.
    Drafter(view, draft, area, problems).fill(draft, view.root, {});
  } catch (const ContentError& error) {
    problems.add(where, error.what());
  }
  return draft;
}

Drawing drawWhole(const Expansion& expansion) {
  std::string drawing;
  expansion.root.write(drawing);
  return {expansion.document(drawing), std::nullopt};
}

}  // namespace bake

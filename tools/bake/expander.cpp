/*
 * Turns source markup with loops, props and computed attributes into a plain Element tree. For
 * each element, add() finds the prop it uses, read() evaluates its attributes, and fill() resolves
 * special tags, passes paint down and goes on to the children or, through instantiate(), into the
 * prop. Gradients and clips take the same path by way of refer(), but end up in a table under
 * names made from their content. Expansion::document later picks from that table what one piece of
 * drawing needs. Context is handed down by copy, so a change reaches only descendants, except for
 * the definitions, which it points to.
 */
#include "tools/bake/expander.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "tools/bake/text.h"

namespace bake {
namespace {

constexpr double kHouseLine = 3;
constexpr double kOutlineGrowth = 0.45;  // Drawn k times as large, an outline is k to this power times as wide.
constexpr int kDeepestNesting = 40;
constexpr std::string_view kReferencePrefix = "ref-";
// Names have one fixed length, so gatherReferences can cut them out of SVG text without parsing
// it. The prefix of 4 and 16 digest characters make 20.
constexpr std::size_t kReferenceLength = kReferencePrefix.size() + 16;

// What an element takes over from those around it.
struct Context {
  Definitions* local = nullptr;  // Those of the view, or of this one use of a prop.
  int nesting = 0;               // Zero in the view itself, where an id makes a scene object.
  double strokeWidth = kHouseLine;
  // The paint flags follow what an element inherits, its own attributes included. Their starting
  // values have to match the paint that Expansion::document puts on the outermost <svg>: a stroke
  // of the house width.
  bool filled = true, fillChosen = false, stroked = true, letteringStroked = false, translucent = false;
  bool inText = false;
};

// These stay on the group of a <use> even when the prop declares a parameter of the same name, so
// the value then serves both.
bool isPlacement(std::string_view name) {
  return name == "x" || name == "y" || name == "scale" || name == "rotate" || name == "flip" || name == "color";
}

// In SVG the leftmost transform is the outermost, hence the outer one goes in front of the
// element's own.
void prependTransform(Element& element, const std::string& outer) {
  if (!outer.empty()) element.set("transform", std::string(trim(outer + " " + element.get("transform"))));
}

// Turns x, y, rotate, scale and flip into a transform, and tells how much that enlarges.
double place(Element& group) {
  std::string transform = group.take("transform").value_or("");
  const double x = number(group.take("x").value_or("0")), y = number(group.take("y").value_or("0"));
  const double angle = number(group.take("rotate").value_or("0"));
  const auto scale = numbers(group.take("scale").value_or("1"), 1, 2);
  const std::string flip = group.take("flip").value_or("");
  const double across = flip.find('x') != flip.npos ? -scale.front() : scale.front();
  const double down = flip.find('y') != flip.npos ? -scale.back() : scale.back();

  if (x != 0 || y != 0) transform += fmt::format(" translate({} {})", x, y);
  if (angle != 0) transform += fmt::format(" rotate({})", angle);
  if (across != 1 || down != 1) transform += fmt::format(" scale({} {})", across, down);
  prependTransform(group, transform);
  return std::sqrt(std::abs(across * down));
}

double zoom(Element& element) {
  const double width = number(element.get("width", "0"));
  if (width <= 0) throw ContentError("<zoom> needs a \"width\"");
  element.tag = "svg";
  // The viewBox must be built before x, y and width are overwritten with the band. Its height
  // follows the band's proportions: a width of 320 gives 320 * 820 / 640 = 410 and an enlargement
  // of 2.
  element.set("viewBox", fmt::format("{} {} {} {}", number(element.get("x", "0")), number(element.get("y", "0")), width,
                                     width * kPictureBand.h / kPictureBand.w));
  element.set("x", formatNumber(kPictureBand.x));
  element.set("y", formatNumber(kPictureBand.y));
  element.set("width", formatNumber(kPictureBand.w));
  element.set("height", formatNumber(kPictureBand.h));
  return kPictureBand.w / width;
}

double framePicture(Element& element) {
  element.tag = "svg";
  element.take("path");
  if (!element.find("viewBox")) return 1;
  const auto box = numbers(element.get("viewBox"), 4, 4);
  // By default SVG fits a viewBox whole into its frame, so the smaller ratio counts. A viewBox of
  // 640 by 820 in a frame of 320 by 205 is drawn at min(0.5, 0.25) = 0.25.
  return std::min(number(element.get("width")) / box[2], number(element.get("height")) / box[3]);
}

// Resolves the tags of our own, and tells how much the element enlarges what it holds.
double standardise(Element& element) {
  if (element.tag == "zoom") return zoom(element);
  if (element.tag == "picture") return framePicture(element);
  if (element.tag == "use" || element.tag == "symbol") element.tag = "g";
  return element.tag == "g" ? place(element) : 1;
}

void inheritPaint(const Element& element, Context& context) {
  const auto *fill = element.find("fill"), *stroke = element.find("stroke"), *width = element.find("stroke-width");
  // A fill of none also clears fillChosen, so lettering inside an unfilled group still gets the
  // ink colour.
  if (fill) context.fillChosen = context.filled = *fill != "none";
  if (stroke) context.stroked = *stroke != "none";
  if (width) context.strokeWidth = toNumber(*width).value_or(context.strokeWidth);
  if (element.find("fill-opacity") || element.find("stroke-opacity")) context.translucent = true;
  // A stroke on a plain group is meant for its shapes and does not reach the lettering. It counts
  // for text only on a <text> or beside font-size or paint-order.
  if ((stroke || width) && (element.tag == "text" || element.find("font-size") || element.find("paint-order"))) {
    context.letteringStroked = true;
  }
}

void styleLettering(Element& text, const Context& context) {
  if (!context.fillChosen && !text.find("fill")) text.set("fill", kInkColor);
  // Without this the text would inherit the outline that the outermost <svg> sets for everything.
  // Where a stroke is wanted, the paint order puts it beneath the fill, so it does not eat into
  // the letters.
  if (!context.letteringStroked) text.set("stroke", "none");
  if (!text.find("paint-order")) text.set("paint-order", "stroke");
}

// The renderer gives anything with an opacity a layer as large as the picture. A shape with one paint needs none.
void foldOpacity(Element& shape, const Context& context) {
  const bool filled = context.filled && shape.tag != "line";
  // With both fill and stroke, separate opacities would let the fill show through the inner half
  // of the outline. If a fill or stroke opacity is already in play, folding could replace it
  // instead of multiplying. Otherwise stroke none with opacity .5 simply becomes fill-opacity .5.
  if (context.translucent || (filled && context.stroked)) return;
  if (auto opacity = shape.take("opacity")) shape.set(filled ? "fill-opacity" : "stroke-opacity", std::move(*opacity));
}

// A clip path may hold only shapes, so the groups that stand for its <use> elements are dissolved.
void dissolveGroups(Element& parent) {
  std::vector<Element> shapes;
  for (Element& child : parent.children) {
    if (child.tag != "g") {
      shapes.push_back(std::move(child));
      continue;
    }
    dissolveGroups(child);
    for (Element& shape : child.children)
      prependTransform(shapes.emplace_back(std::move(shape)), child.get("transform"));
  }
  parent.children = std::move(shapes);
}

// Serves for a single expansion, since view() and prop() move the result out.
class Expander {
 public:
  Expander(const PropTiers& props, Problems& problems) : props_(props), problems_(problems) {}

  Expansion view(const Cursor& start) {
    const Context context{.local = &viewDefinitions_};
    // A <view> inside a larger file may refer to definitions beside it. They are noted first, so
    // that those of the view itself, noted later in fill(), replace them under the same id.
    if (start.node != start.source->root()) define({start.source, start.source->root(), {}}, context);
    guarded(start, [&] {
      Element root = read(start, context);
      if (root.tag != "picture") {
        root.tag = "g";
        // These describe the file's outer <svg> and mean nothing on a group. A <picture> keeps its
        // size and viewBox because framePicture needs them.
        for (const char* supplied : {"id", "name", "viewBox", "width", "height", "version"}) root.take(supplied);
      }
      fill(root, start, context);
      result_.root = std::move(root);
    });
    return std::move(result_);
  }

  Expansion prop(const Cursor& prop) {
    guarded(prop, [&] { instantiate(prop, nullptr, result_.root, {}); });
    return std::move(result_);
  }

 private:
  void guarded(const Cursor& at, const std::function<void()>& work) {
    // An empty tag would stand for characters, so the root is made a group beforehand; after a
    // failure the result is an empty group.
    result_.root.tag = "g";
    try {
      work();
    } catch (const ContentError& error) {
      problems_.add(at.where(), error.what());
    }
  }

  // Notes what the children of `parent` offer to references, so that a definition may follow its use.
  void define(const Cursor& parent, const Context& context) {
    // In the view itself an id on an ordinary element makes a scene object, so outside <defs> only
    // reference-only tags are noted. Inside a prop, a child with an id can be referred to whatever
    // its tag.
    const bool all = parent.tag() == "defs" || context.nesting > 0;
    forEachChild(parent, problems_, [&](const Cursor& child) {
      if (child.tag() == "defs") {
        define(child, context);
      } else if (child.has("id") && (all || isReferenceOnly(child.tag()))) {
        context.local->insert_or_assign(child.get("id"), child);
      }
    });
  }

  // A name written out in a prop means what it meant to that prop's author; a computed one may come from the view.
  Cursor lookUp(std::string_view reference, bool computed, const Cursor& from, const Context& context) const {
    // Works for all the forms passed in: "url('#sky" and "#sky" both give "sky", and without a #
    // find() yields npos, so that npos + 1 wraps to 0 and the whole text is the name.
    const auto name = reference.substr(reference.find('#') + 1);
    const auto in = [&](const Definitions& definitions) {
      const auto found = definitions.find(name);
      return found == definitions.end() ? nullptr : &found->second;
    };
    const Cursor* found = in(*context.local);
    if (!found && !computed && props_.shared.owns(from.source)) found = props_.shared.find(name);
    if (!found && !computed && props_.scene.owns(from.source)) {
      found = props_.scene.find(name) ? props_.scene.find(name) : props_.shared.find(name);
    }
    if (!found) found = in(viewDefinitions_);
    if (!found) found = props_.scene.find(name);
    if (!found) found = props_.shared.find(name);
    if (found) return *found;

    const auto elsewhereInFile = from.source->root().find_node(
        [&](pugi::xml_node node) { return isReferenceOnly(node.name()) && node.attribute("id").value() == name; });
    if (!elsewhereInFile) throw ContentError(fmt::format("broken reference \"#{}\"", name));
    return {from.source, elsewhereInFile, from.variables};
  }

  // Adds a gradient, clip or the like to the references, and gives its name there.
  std::string refer(const Cursor& target, const Context& context) {
    Element holder;
    // The new context holds only the definitions and the nesting, so the paint around the
    // reference has no influence on the result. Keeping the nesting lets a definition that refers
    // to itself run into the limit.
    instantiate(target, nullptr, holder, {.local = context.local, .nesting = context.nesting});
    if (holder.children.empty()) throw ContentError(fmt::format("\"#{}\" is hidden", target.get("id")));
    Element& definition = holder.children.front();
    if (definition.tag == "clipPath") dissolveGroups(definition);

    std::string content, text;
    definition.write(content);
    // The digest is taken before the id is set and after clip groups are dissolved. Definitions
    // with equal content thus share one name, and emplace keeps the first of them.
    const std::string name = (std::string(kReferencePrefix) + digest(content)).substr(0, kReferenceLength);
    definition.set("id", name);
    definition.write(text);
    result_.references.emplace(name, std::move(text));
    return name;
  }

  void setAttribute(Element& element, std::string_view name, std::string_view written, const Cursor& at,
                    const Context& context) {
    std::string value = interpolate(written, at.variables);
    const bool computed = value != written;
    if (name == "href") {
      value = "#" + refer(lookUp(value, computed, at, context), context);
    } else if (value.starts_with("url(")) {
      // The search starts at 5 to step over an opening quote at index 4: "url('#sky')" is cut to
      // "url('#sky", from which lookUp takes "sky".
      const auto target = lookUp(value.substr(0, value.find_first_of(")'\"", 5)), computed, at, context);
      value = "url(#" + refer(target, context) + ")";
    }
    // An empty parameter leaves the attribute to be inherited.
    if (!value.empty()) element.set(name, std::move(value));
  }

  // The element without its children. `parameters` are attributes that the used prop takes for itself.
  Element read(const Cursor& at, const Context& context, const std::set<std::string, std::less<>>& parameters = {}) {
    Element element;
    element.tag = at.tag();
    for (const auto attribute : at.node.attributes()) {
      std::string_view name = attribute.name();
      if (name == "xlink:href") name = "href";
      const bool foreign = name == "xmlns" || (name.find(':') != name.npos && name != "xml:space");
      if (foreign || name == "params" || (name == "href" && at.tag() == "use")) continue;
      // Attributes that the prop declares as parameters are read by instantiate() instead and must
      // not end up on the group as well.
      if (parameters.contains(name) && !isPlacement(name)) continue;
      if (name == "shown") {
        if (!holds(attribute.value(), at.variables)) element.set("display", "none");
      } else if (name != "style") {
        setAttribute(element, name, attribute.value(), at, context);
      }
    }
    if (parameters.contains("style")) return element;
    // Style declarations come after the attributes and replace those of the same name, as they
    // would take precedence in CSS.
    for (const auto& declaration : split(at.node.attribute("style").value(), ";")) {
      const auto parts = split(declaration, ":");
      if (parts.size() != 2) throw ContentError(fmt::format("bad style \"{}\"", declaration));
      setAttribute(element, parts[0], parts[1], at, context);
    }
    return element;
  }

  // Reads a list such as "w=40; label" as w with the default 40 and label with an empty default.
  static std::vector<std::pair<std::string, std::string>> declaredParameters(const Cursor& prop) {
    std::vector<std::pair<std::string, std::string>> declared;
    for (const std::string_view entry : split(prop.node.attribute("params").value(), ";")) {
      const auto equals = entry.find('=');
      declared.emplace_back(trim(entry.substr(0, equals)), equals == entry.npos ? "" : trim(entry.substr(equals + 1)));
    }
    return declared;
  }

  void instantiate(Cursor prop, const Cursor* use, Element& parent, Context context) {
    if (++context.nesting > kDeepestNesting) throw ContentError(fmt::format("\"#{}\" uses itself", prop.get("id")));
    for (const auto& [name, fallback] : declaredParameters(prop)) {
      // A default can use the parameters declared before it, as they are already among the
      // variables: with "w=40; h={w / 2}" h is 20, and 30 when the use gives w as 60.
      Value value(use && use->has(name.c_str()) ? use->get(name.c_str()) : interpolate(fallback, prop.variables));
      prop.variables.emplace_back(name, std::move(value));
    }
    // Something defined inside a prop can see its neighbours; a prop of its own starts afresh.
    const auto neighbour = [&](const auto& entry) { return entry.second.node == prop.node; };
    Definitions local;
    // The neighbours are copied, so definitions added during this use do not leak back to them.
    // `local` lives on the stack and is valid just as long as the add() call below.
    if (context.local && context.local != &viewDefinitions_ && std::ranges::any_of(*context.local, neighbour)) {
      local = *context.local;
    }
    context.local = &local;
    add(prop, parent, context);
  }

  void add(const Cursor& at, Element& parent, const Context& context) {
    if (at.tag() == "style" || at.tag() == "image" || at.tag() == "view" || at.tag() == "else") {
      throw ContentError(fmt::format("<{}> cannot be used here", at.tag()));
    }
    std::optional<Cursor> prop;
    std::set<std::string, std::less<>> parameters;
    if (at.tag() == "use") {
      const char* const href = at.has("xlink:href") ? "xlink:href" : "href";
      const std::string reference = at.require(href);
      // If evaluating changed the reference, it was computed, and lookUp then skips the tiers of
      // the file it is written in.
      prop = lookUp(reference, reference != at.node.attribute(href).value(), at, context);
      for (const auto& [name, fallback] : declaredParameters(*prop)) parameters.insert(name);
    }

    Element element = read(at, context, parameters);
    if (context.nesting > 0) element.take("id");
    if (element.find("id")) {
      element.object = at.where();
    } else if (element.hasClass("spot")) {
      throw ContentError(context.nesting > 0 ? "a prop cannot hold a spot" : "a spot needs an \"id\"");
    }

    const bool dropped = !element.object && element.get("display") == "none";
    // Within a prop, hidden content is skipped before it is expanded. In the view it is expanded
    // first, so that objects inside it are noticed and reported instead of vanishing with the
    // group.
    if (dropped && context.nesting > 0) return;
    fill(element, at, context, prop);
    if (dropped && element.holdsObjects()) throw ContentError("a hidden group that holds objects needs an \"id\"");
    if (!dropped) parent.children.push_back(std::move(element));
  }

  void fill(Element& element, const Cursor& at, Context context, const std::optional<Cursor>& prop = {}) {
    const double enlargement = standardise(element);
    // Content scaled to nothing is left out, which also avoids raising 0 to a negative power
    // below.
    if (enlargement == 0) return;
    inheritPaint(element, context);
    if (enlargement != 1) {
      // The width is in the enlarged units, so it shrinks to leave the wanted growth: at 4 times,
      // 3 becomes 3 * 4^-0.55, about 1.4, which is drawn about 5.6 wide, or 3 * 4^0.45.
      // inheritPaint has to run first, so that the element's own stroke-width is what gets
      // adjusted.
      context.strokeWidth *= std::pow(enlargement, kOutlineGrowth - 1);
      element.set("stroke-width", formatNumber(context.strokeWidth));
    }
    if (element.isShape()) foldOpacity(element, context);
    if (element.tag == "text") {
      styleLettering(element, context);
      context.inText = true;
    }
    // The prop takes the place of the content; children written inside the <use> are not visited.
    if (prop) return instantiate(*prop, &at, element, context);

    define(at, context);
    forEachChild(at, problems_, [&](const Cursor& child) {
      if (child.node.type() != pugi::node_element) {
        if (context.inText)
          element.children.emplace_back().characters = interpolate(child.node.value(), child.variables);
      } else if (child.tag() != "defs" && child.tag() != "title" && child.tag() != "desc" &&
                 !isReferenceOnly(child.tag())) {
        add(child, element, context);
      } else if (child.has("id")) {
        // Each round of a <for> has its own definition under the one name.
        context.local->insert_or_assign(child.get("id"), child);
      }
    });
  }

  const PropTiers& props_;
  Problems& problems_;
  Definitions viewDefinitions_;
  Expansion result_;
};

// References may name further references, so each newly found one is searched as well. Those
// already in the set are not entered again, which ends the recursion. The views point at the map's
// keys, so the map must outlive the set.
void gatherReferences(std::string_view text, const Expansion& expansion, std::set<std::string_view>& names) {
  for (auto at = text.find(kReferencePrefix); at != text.npos; at = text.find(kReferencePrefix, at + 1)) {
    const auto found = expansion.references.find(text.substr(at, kReferenceLength));
    if (found != expansion.references.end() && names.insert(found->first).second) {
      gatherReferences(found->second, expansion, names);
    }
  }
}

}  // namespace

std::string Expansion::document(const std::string& drawing) const {
  std::set<std::string_view> names;
  gatherReferences(drawing, *this, names);
  std::string definitions;
  // The set is sorted, so the order of the definitions does not depend on where the drawing uses
  // them.
  for (const auto name : names) definitions += references.find(name)->second;
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="MotoyaLMaru" color="{0}" stroke="{0}" )"
                     R"(stroke-width="{1}" stroke-linejoin="round" stroke-linecap="round"><defs>{2}</defs>{3}</svg>)",
                     kInkColor, kHouseLine, definitions, drawing);
}

Expansion expandView(const Cursor& start, const PropTiers& props, Problems& problems) {
  return Expander(props, problems).view(start);
}

Expansion expandProp(const Cursor& prop, const PropTiers& props, Problems& problems) {
  return Expander(props, problems).prop(prop);
}

}  // namespace bake

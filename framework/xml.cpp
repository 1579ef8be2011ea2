/*
 * Wraps pugixml so that a parse failure becomes an exception and descendants come back as a plain
 * vector.
 */
#include "framework/xml.h"

#include "platform/codec/format_error.h"

namespace com::quorbel {

void parseXml(pugi::xml_document& document, std::string_view text) {
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw platform::FormatError(std::string("the text is not XML: ") + result.description());
}

std::vector<pugi::xml_node> elementsNamed(const pugi::xml_node& node, const std::string& name) {
  std::vector<pugi::xml_node> elements;
  // The name is read as part of an XPath expression, and `node` itself never matches.
  for (const auto& found : node.select_nodes(("descendant::" + name).c_str())) elements.push_back(found.node());
  return elements;
}

}  // namespace com::quorbel

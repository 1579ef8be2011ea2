#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace com::quorbel {

// Replaces the document's content. A text that is not XML is a FormatError.
void parseXml(pugi::xml_document& document, std::string_view text);
// The elements of that name at any depth below `node`, in document order.
std::vector<pugi::xml_node> elementsNamed(const pugi::xml_node& node, const std::string& name);

}  // namespace com::quorbel

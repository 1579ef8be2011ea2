#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>

#include "platform/core/object.h"

namespace com::quorbel {

// Fetches an enciphered XML document from the server.
class XmlLoader : public platform::Component {
 public:
  using Completion = std::function<void(const pugi::xml_document&)>;

  // Needs both callbacks; `onError` also follows an `onComplete` that fails. Start it on a component of this object.
  platform::Routine LoadingXml(std::string url, Completion onComplete, std::function<void()> onError);

  // Stores the document's `conf` entries as preferences, and saves them.
  static void saveVarsToPreferencesFromXmlLoader(const pugi::xml_document& x);

  // The value of the first node that an XPath expression selects; empty when there is none.
  std::string getString(const std::string& path) const;
  std::string getInt(const std::string& path) const { return getString(path); }
  int getRandInRange(const std::string& /*path*/) const { return 55; }

  pugi::xml_document doc;
  bool 読込済 = false;
};

}  // namespace com::quorbel

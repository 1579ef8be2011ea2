/*
 * Downloads an enciphered document, deciphers and parses it into `doc`, and reports the outcome
 * through callbacks. Later lookups read `doc` by XPath, while the preferences helper works on
 * whatever document it is handed.
 */
#include "framework/xml_loader.h"

#include "framework/crypt.h"
#include "framework/xml.h"
#include "platform/core/engine.h"

namespace com::quorbel {

using namespace platform;

Routine XmlLoader::LoadingXml(std::string url, Completion onComplete, std::function<void()> onError) {
  log::info(url);
  const auto request = engine().web().get(url);
  co_await finished(request);
  if (!request->done) {
    log::info("cannt load confstring");
    co_return onError();
  }

  // A failed request needs no test of its own: whatever text it yields does not decipher to a document.
  log::info(url + ": " + (request->text.empty() ? std::string("(no answer)") : request->text));
  // One handler covers deciphering, parsing and `onComplete` itself. When `onComplete` throws,
  // `doc` stays filled and 読込済 stays true although `onError` runs.
  try {
    parseXml(doc, Crypt::Decrypt(request->text));
    読込済 = true;
    onComplete(doc);
  } catch (const std::exception& failure) {
    log::info(url + ": " + failure.what());
    onError();
  }
  co_await nextFrame();
}

void XmlLoader::saveVarsToPreferencesFromXmlLoader(const pugi::xml_document& x) {
  Preferences& preferences = engine().preferences();
  for (const auto& conf : elementsNamed(x, "conf")) {
    preferences.setString(conf.attribute("name").value(), conf.attribute("value").value());
  }
  preferences.save();
}

std::string XmlLoader::getString(const std::string& path) const {
  const pugi::xpath_node found = doc.select_node(path.c_str());
  // The expression may select an attribute or an element. With no match both are null handles, for
  // which pugixml gives an empty string.
  return found.attribute() ? found.attribute().value() : found.node().text().get();
}

}  // namespace com::quorbel

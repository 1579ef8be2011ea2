#include <cstdint>

#include "ads/configuration.h"
#include "framework/crypt.h"
#include "framework/xml.h"
#include "platform/codec/format_error.h"
#include "tests/support/bench.h"

using namespace com::quorbel;

namespace {

void readAnswer(const std::string& body) {
  try {
    pugi::xml_document document;
    parseXml(document, Crypt::Decrypt(body));
    const ad::AdWakuVars configuration(document);
    for (const ad::枠情報& frame : configuration.枠リスト) frame.ASP抽選();
    configuration.ToString();
  } catch (const platform::FormatError&) {
  } catch (const platform::Fault&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  support::Bench bench;
  const std::string input(reinterpret_cast<const char*>(data), size);
  readAnswer(input);
  // Random bytes never decipher to XML, so the input also goes in as the plain text.
  readAnswer(Crypt::Encrypt(input));
  return 0;
}

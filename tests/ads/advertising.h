/*
 * Boots an environment for each advertisement test and turns hand-written XML into registry
 * settings. Tests configure frames first and create them through Ad::instance afterwards. The
 * destructor fails a test that left errors behind, even if its own checks passed.
 */
#pragma once

#include "framework/xml.h"
#include "platform/adsdk/conditions.h"
#include "tests/support/environment.h"

namespace support {

// An environment whose registry takes hand-written frames.
class Advertising : public Environment {
 protected:
  using Ad = com::quorbel::ad::Ad;

  Advertising() { loadEnvironment(); }
  ~Advertising() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  static void configure(const std::string& xml) {
    pugi::xml_document document;
    com::quorbel::parseXml(document, xml);
    Ad::takeSettings(document);
  }

  // One frame, named "w", that the network always wins.
  static void configureFrame(const std::string& type, const std::string& network, const std::string& anchor = "",
                             const std::string& spot = "7") {
    configure("<waku name='w' type='" + type + "' anchor='" + anchor + "'><asp rate='100' name='" + network +
              "'><param name='apikey' value='secret'/><param name='spotid' value='" + spot +
              "'/><param name='param' value='p'/></asp></waku>");
  }

  void restart() {
    relaunch();
    loadEnvironment();
    // Clearing comes last, so lines logged while loading do not count when a test compares all
    // infos.
    infos.clear();
  }
};

}  // namespace support

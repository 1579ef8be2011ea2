#pragma once

#include <string>

#include "ads/ad.h"

namespace flow {

// A frame that the registry does not hold is skipped.
inline void showBanner(const std::string& frameName, bool shown) {
  if (auto banner = com::quorbel::ad::Ad::getバナー(frameName)) shown ? banner->show() : banner->hide();
}

}  // namespace flow

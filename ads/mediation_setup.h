#pragma once

#include <functional>
#include <string>

#include "platform/adsdk/mediation.h"

namespace com::quorbel::ad {

// Starts the ad-mediation SDK for one ad unit, with the handlers that `subscribe` adds. A class of frames does this
// once, which its flag `setuped` records; a later call only says so in the log and returns false.
bool setUpMediation(bool& setuped, const std::string& appKey, const std::string& adUnit,
                    const std::function<void(platform::adsdk::Mediation&)>& subscribe);

void logMediation(const std::string& line);
void logMediation(const std::string& event, const platform::adsdk::Mediation::Error& error);

}  // namespace com::quorbel::ad

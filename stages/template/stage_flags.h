#pragma once

#include <string>

namespace stages {

// Several stages use the same names for some flags, and stored saves rely on those names. So a stage writes such a flag
// under its plain name and again under "stN/" and the name, and believes the plain one only while no stage has a copy.
bool readFlag(int stage, const std::string& key);
void writeFlag(int stage, const std::string& key, bool value);

}  // namespace stages

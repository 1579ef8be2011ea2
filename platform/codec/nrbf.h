#pragma once

#include <string>
#include <string_view>

#include "platform/codec/format_error.h"
#include "platform/codec/text_dictionary.h"

namespace platform {

// A dictionary from text to text as a byte stream in the record format MS-NRBF.
std::string nrbfEncode(const TextDictionary& dictionary);
// Safe on hostile bytes: anything but such a stream is a FormatError, and type names are only ever compared.
TextDictionary nrbfDecode(std::string_view bytes);

}  // namespace platform

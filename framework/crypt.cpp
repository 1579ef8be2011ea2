/*
 * Enciphers texts with the key and vector from the settings, and keeps preferences under
 * enciphered names. Writing goes through the cipher and then Base64, and reading takes the same
 * steps backwards. A lookup enciphers the name again and relies on getting the same text, so
 * entries written under another key or vector are not found.
 */
#include "framework/crypt.h"

#include "framework/integers.h"
#include "platform/codec/base64.h"
#include "platform/codec/rijndael.h"
#include "platform/codec/utf8.h"
#include "platform/core/engine.h"

using namespace platform;

const std::string& Crypt::sKy() { return engine().settings().cipherKey; }

const std::string& Crypt::sIV() { return engine().settings().cipherIv; }

std::string Crypt::Encrypt(const std::string& prm_text_to_encrypt) {
  return base64Encode(rijndaelEncrypt(sKy(), sIV(), prm_text_to_encrypt));
}

std::string Crypt::Decrypt(const std::string& prm_text_to_decrypt) {
  // An empty text would be an empty line, which tells nothing.
  if (!prm_text_to_decrypt.empty()) log::info(prm_text_to_decrypt);
  // Zero bytes at the end are cut below, so a text that itself ends in them does not come back
  // whole.
  std::string text = validUtf8(rijndaelDecrypt(sKy(), sIV(), base64Decode(prm_text_to_decrypt)));
  while (text.ends_with('\0')) text.pop_back();
  return text;
}

void Crypt::SetString(const std::string& key, const std::string& val) {
  engine().preferences().setString(Encrypt(key), Encrypt(val));
}

int Crypt::GetInt(const std::string& key) {
  // The failure leaves the value out, since it was meant to stay secret.
  if (const auto number = com::quorbel::parseInteger(GetString(key))) return *number;
  throw Fault("the enciphered preference is not an integer");
}

// The value is returned as stored, still enciphered.
std::string Crypt::GetRaw(const std::string& key) { return engine().preferences().getString(Encrypt(key)); }

bool Crypt::HasKey(const std::string& key) { return engine().preferences().has(Encrypt(key)); }

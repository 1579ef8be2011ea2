#pragma once

#include <string>

// The cipher of the server's documents, and enciphered preferences.
class Crypt {
 public:
  static std::string Encrypt(const std::string& prm_text_to_encrypt);
  // A text that is not Base64 of whole blocks is a FormatError. A wrong key goes unnoticed.
  static std::string Decrypt(const std::string& prm_text_to_decrypt);

  // Names and values are both enciphered. Saving the store is left to the caller.
  static void SetString(const std::string& key, const std::string& val);
  static void SetInt(const std::string& key, int val) { SetString(key, std::to_string(val)); }
  static std::string GetString(const std::string& key) { return Decrypt(GetRaw(key)); }
  static std::string GetString(const std::string& key, const std::string& def) {
    return HasKey(key) ? GetString(key) : def;
  }
  static int GetInt(const std::string& key);
  static int GetInt(const std::string& key, int def) { return HasKey(key) ? GetInt(key) : def; }
  static std::string GetRaw(const std::string& key);
  static bool HasKey(const std::string& key);

 private:
  static const std::string& sKy();
  static const std::string& sIV();
};

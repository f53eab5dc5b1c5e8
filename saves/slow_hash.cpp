#include "saves/slow_hash.h"

#include <crypt.h>

#include <cstring>
#include <memory>

std::string SlowHash(const std::string& text, const std::string& salt) {
  const std::string setting = "$y$j9T$" + salt + "$";
  // crypt_data is some 32 KB: too big for the stack of every caller.
  auto data = std::make_unique<crypt_data>();
  std::memset(data.get(), 0, sizeof(crypt_data));
  const char* hashed = crypt_rn(text.c_str(), setting.c_str(), data.get(), sizeof(crypt_data));
  if (!hashed || hashed[0] != '$') return {};
  const char* tail = std::strrchr(hashed, '$');
  return tail ? std::string(tail + 1) : std::string();
}

#include "editor/compressed.h"

#include <zstd.h>

namespace vantorel {

std::optional<std::string> Compress(std::string_view bytes) {
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  const size_t size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), 1);
  if (ZSTD_isError(size)) return std::nullopt;
  packed.resize(size);
  packed.shrink_to_fit();
  return packed;
}

std::optional<std::string> Decompress(std::string_view packed, size_t size) {
  std::string bytes(size, '\0');
  const size_t got = ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size());
  if (ZSTD_isError(got) || got != size) return std::nullopt;
  return bytes;
}

}  // namespace vantorel

// Files compiled into the engine at build time (engine/content/data/*.txt), by file name.
#pragma once

#include <optional>
#include <string_view>

namespace vornelo {

struct EmbeddedFile {
  const char* name;
  const char* data;
  long size;
};

extern const EmbeddedFile kEmbeddedFiles[];
extern const int kEmbeddedFileCount;

// The bytes of the embedded file with this name ("hindi_words.txt"), or none.
inline std::optional<std::string_view> embeddedFile(std::string_view name) {
  for (int i = 0; i < kEmbeddedFileCount; ++i) {
    if (name == kEmbeddedFiles[i].name) {
      return std::string_view(kEmbeddedFiles[i].data, static_cast<size_t>(kEmbeddedFiles[i].size));
    }
  }
  return std::nullopt;
}

}  // namespace vornelo

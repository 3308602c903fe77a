// The content type of a stored file. Pictures and fonts are known by their leading bytes, so a
// file stored without an extension (the social-card image) still gets the right type; text
// formats have no reliable signature and are known by the extension of the resolved path.
#pragma once

#include <string_view>

namespace vornelo::host {

// `path` is the resolved store path, `bytes` the decompressed file (only its start is read).
std::string_view contentType(std::string_view path, std::string_view bytes);

}  // namespace vornelo::host

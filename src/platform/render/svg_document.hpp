#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What keeps SVG text from being a whole XML document, or none: an element
/// left open (a file cut short), a closing tag that closes another element,
/// an attribute value, comment or tag that never ends, text or a second
/// element outside the root, no root at all. The rasteriser draws whatever
/// part of a broken document it understood, without a word; this is the
/// check that tells such a picture from a sound one.
[[nodiscard]] std::optional<std::string> svg_document_fault(std::string_view svg);

}  // namespace platform

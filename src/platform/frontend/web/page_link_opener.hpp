#pragma once

#include "platform/services/link_opener.hpp"

namespace platform {

/// Opens links in a new browser tab with no way back into the game's page
/// (noopener), and only when the player has just tapped: a link the game asks
/// for without a tap is logged and not opened.
class PageLinkOpener final : public LinkOpener {
 public:
  explicit PageLinkOpener(Log& log) : log_(log) {}
  void open(std::string_view url) override;

 private:
  Log& log_;
};

}  // namespace platform

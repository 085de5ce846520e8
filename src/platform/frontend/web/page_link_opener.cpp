/*
 * Asks the page to open a link and logs which way it went; the caller itself is told nothing.
 */
#include "platform/frontend/web/page_link_opener.hpp"

#include <string>

#include "platform/base/log.hpp"
#include "platform/frontend/web/page_bridge.hpp"

namespace platform {

void PageLinkOpener::open(std::string_view url) {
  if (page::open_link(url)) {
    log_.info("Open link: " + std::string(url));
  } else {
    log_.info("Link not opened (not from a tap): " + std::string(url));
  }
}

}  // namespace platform

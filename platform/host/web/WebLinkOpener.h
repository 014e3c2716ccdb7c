#pragma once

#include "platform/host/LinkOpener.h"

namespace platform {

// Opens addresses in a new browser tab (window.open, "_blank"), with no way back to this page
// from the opened one (noopener). Only addresses that LinkOpener::isOpenable accepts are opened:
// never a javascript: or data: address, whatever the caller passes.
class WebLinkOpener : public LinkOpener {
  public:
    bool open(const std::string& address) override;
};

}  // namespace platform

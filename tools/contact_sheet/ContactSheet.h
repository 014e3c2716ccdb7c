#pragma once

#include <string>
#include <vector>

#include "platform/assets/SymbolLibrary.h"

namespace tools {

// Pictures of our art for a reviewer: every screen of every edition, the hero in each state, the
// HUD pieces and all the items, drawn by the game's own renderer (cairo), as PNG files.
class ContactSheet {
  public:
    // assetFolder holds library/ and sounds/; pictures go to outFolder (made when missing).
    ContactSheet(std::string assetFolder, std::string outFolder);

    // Writes every sheet; returns the files written. Failures are listed in problems().
    std::vector<std::string> writeAll();
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    void screens(const std::string& edition);
    void hero();
    void hud();
    void items();

    std::string assetFolder_, outFolder_;
    std::vector<std::string> written_;
    std::vector<std::string> problems_;
};

}  // namespace tools

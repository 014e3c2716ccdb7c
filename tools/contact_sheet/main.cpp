// contact_sheet: draws every screen, the hero, the HUD pieces and every item to PNG files.
//   contact_sheet [OUT_FOLDER] [ASSET_FOLDER]
#include <iostream>

#include "tools/contact_sheet/ContactSheet.h"

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "contact_sheet";
    std::string assets = argc > 2 ? argv[2] : std::string(VANDROSK_SOURCE_DIR) + "/assets";
    tools::ContactSheet sheet(assets, out);
    for (const auto& file : sheet.writeAll()) std::cout << file << "\n";
    for (const auto& p : sheet.problems()) std::cerr << "problem: " << p << "\n";
    return sheet.problems().empty() ? 0 : 1;
}

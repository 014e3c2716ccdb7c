// asset_check: verifies the art library and the sounds against the contract files.
//   asset_check [--library DIR] [--sounds DIR] [--contract DIR] [--edition NAME]
// Without --edition every edition is checked. Exit status 1 when anything is missing.
#include <iostream>
#include <string>

#include "tools/asset_check/AssetChecker.h"
#include "tools/asset_check/ClipScriptContract.h"
#include "tools/asset_check/ContentContract.h"

int main(int argc, char** argv) {
    const std::string root = VANDROSK_SOURCE_DIR;
    std::string library = root + "/assets/library", sounds = root + "/assets/sounds",
                contract = root + "/tools/contract", edition;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--library")
            library = value();
        else if (a == "--sounds")
            sounds = value();
        else if (a == "--contract")
            contract = value();
        else if (a == "--edition")
            edition = value();
        else {
            std::cerr
                << "usage: asset_check [--library DIR] [--sounds DIR] [--contract DIR] [--edition NAME]\n";
            return 2;
        }
    }
    tools::AssetChecker checker;
    if (!checker.loadContractFolder(contract)) {
        for (const auto& p : checker.problems()) std::cerr << "contract: " << p << "\n";
        return 2;
    }
    {
        // The content tables' own contract with the scene art; stand-in scenes are asked for exits only.
        auto shared = tools::AssetChecker::loadEditionLibrary(library, "");
        game::ContentTables tables;
        for (const auto& c : tools::ContentContract::make(tables, tools::ContentContract::scenesOfTheGame(),
                                                          tools::ContentContract::standInsOf(*shared)))
            checker.loadContract(c, "content tables");
        for (const auto& c : tools::ClipScriptContract::make(game::ClipScript::table()))
            checker.loadContract(c, "clip scripts");
    }
    std::vector<std::string> editions =
        edition.empty() ? tools::AssetChecker::editions() : std::vector<std::string>{edition};
    std::size_t count = 0;
    for (const auto& e : editions) {
        auto lib = tools::AssetChecker::loadEditionLibrary(library, e);
        for (const auto& n : checker.notes(*lib, e)) std::cout << "[" << e << "] note: " << n << "\n";
        for (const auto& line : checker.check(*lib, sounds, e)) {
            std::cout << line << "\n";
            ++count;
        }
    }
    std::cout << "asset check: " << (count ? std::to_string(count) + " problem(s)" : "all names found")
              << "\n";
    return count ? 1 : 0;
}

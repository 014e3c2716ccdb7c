// The dotted look-up of instance paths, by which the driver finds scene objects' clips in the
// scene art and the buttons of its screens.
#include "game/Main.h"

namespace game {

platform::DisplayObjectPtr Main::path(const platform::DisplayObject* container, const std::string& pathText,
                                      const std::string& separator) {
    auto* c = dynamic_cast<const platform::Container*>(container);
    if (!c || pathText.empty() || separator.empty()) return nullptr;
    auto cut = pathText.find(separator);
    std::string first = pathText.substr(0, cut);
    platform::DisplayObjectPtr child = c->getChildByName(first);
    if (!child || cut == std::string::npos) return child;
    if (!dynamic_cast<platform::Container*>(child.get())) return child;
    return path(child.get(), pathText.substr(cut + separator.size()), separator);
}

}  // namespace game

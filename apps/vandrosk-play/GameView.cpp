// What the headless player can see of a running game: the current scene's objects, the inventory
// bar and the speech. Kept apart from the commands, which only tap and look.
#include "apps/vandrosk-play/Player.h"
#include "engine/scene/SceneItem.h"

namespace play {

std::shared_ptr<engine::SceneItem> Player::currentSceneItem(const std::string&) const {
    return nullptr;
}

bool Player::isInterfaceObject(const platform::DisplayObject* target) const {
    const auto& m = *game_.main;
    for (const platform::DisplayObject* o = target; o; o = o->parent()) {
        if (o == m.settings.get()) return true;
        for (const auto& d : m.dialogs())
            if (o == d.get()) return true;
    }
    return false;
}

bool Player::ownsItem(const std::string&) const {
    return false;
}

int Player::currentSceneID() const {
    return 0;
}

bool Player::lineIsUp() const {
    return false;
}

bool Player::bringIntoView(const std::shared_ptr<engine::SceneItem>&) {
    return true;
}

bool Player::closeInventory() {
    return false;
}

Player::Result Player::dragItem(const std::string& itemName, const std::string&) {
    return Result::fail("no item \"" + itemName + "\" is owned");
}

}  // namespace play

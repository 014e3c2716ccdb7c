#include "engine/character/MainCharacter.h"

#include "engine/rules/Enumerations.h"
#include "engine/scene/GameScene.h"
#include "engine/util/Common.h"

namespace engine {

MainCharacter::MainCharacter(platform::ClipPtr clip)
    : SceneItem(clip ? clip : Common::getClipFromName(SYMBOL), CharacterName::MAIN_CHARACTER,
                CharacterName::MAIN_CHARACTER, true, ItemCategory::CHARACTER, "talkingNormal", "idleNormal") {
    // Taps pass through him.
    itemClip->setMouseEnabled(false);
    itemClip->setMouseChildren(false);
    if (auto sp = itemClip->getChildByName("speechPoint")) sp->setVisible(false);
    addChild(itemClip);
}

double MainCharacter::scaleAt(double y) const {
    if (!currentGameScene || currentGameScene->highScale == 0) return 1;
    return (y + currentGameScene->lowScale) / currentGameScene->highScale;
}

void MainCharacter::setScale() {
    double s = scaleAt(this->y());
    itemClip->setScaleX(s);
    itemClip->setScaleY(s);
}

}  // namespace engine

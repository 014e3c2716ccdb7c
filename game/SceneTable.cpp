/*
 * Supplies the fixed description of each scene as one shared, read-only table. Callers receive a
 * reference to the same rows every time, so nothing is copied and nobody can alter a scene's
 * numbers or sounds through it. Code that needs one scene should match on the row's id, as the
 * position in the list expresses build order.
 */
#include "game/SceneTable.h"

#include "engine/rules/Enumerations.h"

namespace game {

const std::vector<SceneTable::Row>& SceneTable::rows() {
    using S = engine::SceneID;
    using engine::SoundInfo;
    // Built on the first call and kept until the program ends, so references to rows stay valid.
    // As a worked case of the scale rule, the Forest's 400 and 600 give (200 + 400) / 600 = 1 at y
    // 200 and 1.5 at y 500. A larger second number makes the hero smaller throughout the scene. A
    // loop listed without a number takes SoundInfo's default volume.
    static const std::vector<Row> table = {
        {S::CAPTAINS_QUARTERS,
         "Scene_PirateShip_CaptainsQuarters",
         20,
         300,
         {SoundInfo("Ocean_Loop", 0.05), SoundInfo("Seagulls_Loop", 0.05), SoundInfo("ShipCreak_Loop", 0.1)}},
        {S::DECK,
         "Scene_PirateShip_Deck",
         100,
         400,
         {SoundInfo("Ocean_Loop", 0.1), SoundInfo("Seagulls_Loop", 0.1), SoundInfo("ShipCreak_Loop", 0.05)}},
        {S::INN_MAIN,
         "Scene_Inn_Main",
         200,
         500,
         {SoundInfo("Fire_Loop"), SoundInfo("Ambient_Tavern_Sound", 0.8)}},
        {S::INN_SIDE,
         "Scene_Inn_Side",
         200,
         400,
         {SoundInfo("Fire_Loop", 0.2), SoundInfo("Ambient_Tavern_Sound", 0.2)}},
        {S::INN_UPSTAIRS, "Scene_Inn_Upstairs", 200, 400, {SoundInfo("Snoring_Loop", 0.5)}},
        {S::INN,
         "Scene_Inn",
         100,
         700,
         {SoundInfo("Forest_Loop", 0.8), SoundInfo("Ambient_Birds_Sound", 0.8)}},
        {S::FOREST,
         "Scene_Forest",
         400,
         600,
         {SoundInfo("River_Loop"), SoundInfo("Forest_Loop"), SoundInfo("Bees_Sound", 0.2),
          SoundInfo("Ambient_Birds_Sound", 0.4)}},
        {S::HARBOUR,
         "Scene_Harbour",
         500,
         800,
         {SoundInfo("Ocean_Loop", 0.2), SoundInfo("Seagulls_Loop", 0.2)}},
        {S::BELOW_DECK,
         "Scene_PirateShip_Galley",
         200,
         450,
         {SoundInfo("Ocean_Loop", 0.05), SoundInfo("Seagulls_Loop", 0.05), SoundInfo("ShipCreak_Loop", 0.1)}},
        {S::MUSHROOM,
         "Scene_MushroomVillage",
         100,
         700,
         {SoundInfo("Forest_Loop", 0.8), SoundInfo("Ambient_Birds_Sound", 0.8)}},
        {S::ISLAND,
         "Scene_Island",
         100,
         500,
         {SoundInfo("Ocean_Loop", 0.2), SoundInfo("Seagulls_Loop", 0.4), SoundInfo("BoilingStew_Loop", 0.8)}},
        {S::TREEHOUSE,
         "Scene_Treehouse",
         200,
         400,
         {SoundInfo("River_Loop", 0.2), SoundInfo("Forest_Loop", 0.4), SoundInfo("ShipCreak_Loop", 0.03)}},
    };
    return table;
}

}  // namespace game

/*
 * Fills the game's rule tables once, at construction, and answers two look-ups by item name. Each
 * builder appends records to its table, and the look-ups scan from the front, so the order of the
 * rows is part of the rules. Scene objects are described by their scene, a name, a label and the
 * dotted path of their clip, which lets a record point at a clip nested inside another. The
 * finished records are handed on through shared pointers.
 */
#include "game/content/ContentTables.h"

#include "game/content/Notation.h"

namespace game {

using namespace content;

ContentTables::ContentTables() {
    buildOverlays();
    // Comes before the builders of interactions and scene objects, because the ending and the hair
    // dye entry are shared objects: a record that took the pointer before it was set would hold
    // null.
    buildSharedEntries();
    buildItemInteractions();
    buildVillageAndInn();
    buildHarbourAndShip();
    buildForestTreehouseAndIsland();
    buildPlainObjects();
    buildVoidItems();
}

// Compares the whole name, case included, and stops at the first match: "ShoppingList" gives
// "Overlay_IngredientsList", while an item without a row, such as "Plant", gives nothing. The
// caller gets its own copy of the symbol name.
std::optional<std::string> ContentTables::getOverlay(const std::string& itemName) const {
    for (const auto& overlay : overlays) {
        if (overlay.itemName == itemName) return overlay.overlayClassName;
    }
    return std::nullopt;
}

// Collects candidates and does not choose between them. The item may stand in either slot, so a
// row for A and B is found from both names, and a row for A and "*" is found from any name. The
// other slot is not checked here; that is left to the caller.
std::vector<engine::ItemInteractionPtr> ContentTables::getInteractions(const std::string& itemName) const {
    std::vector<engine::ItemInteractionPtr> found;
    for (const auto& row : pickUpItemInteractions) {
        // One condition covers both slots, so a row is added once even if it matches twice.
        // Wildcard rows keep their place among the named ones, which preserves the table's order
        // of precedence.
        if (row->itemName1 == itemName || row->itemName2 == itemName || row->itemName1 == "*" ||
            row->itemName2 == "*") {
            found.push_back(row);
        }
    }
    return found;
}

// The first string is the inventory item's name, exactly as getOverlay will be asked for it; the
// second is the symbol of its picture.
void ContentTables::buildOverlays() {
    overlays.emplace_back("ShoppingList", "Overlay_IngredientsList");
    overlays.emplace_back("Scroll", "Overlay_BookPuzzle");
}

void ContentTables::buildVoidItems() {
    // Made just like a decor record; what lets taps through is the list it is put in. The window
    // light therefore does not appear in sceneItemData as well.
    voidItems.push_back(plain(SceneID::TREEHOUSE, "WindowLight", "Light", "decor_windowLight"));
}

// Grouped by scene; the nine character-animation objects are the `parts` clips of their characters.
void ContentTables::buildPlainObjects() {
    sceneItemData.push_back(plain(SceneID::MUSHROOM, "MushroomsVillage", "Mushrooms", "decor_BlueMushrooms"));
    sceneItemData.push_back(plain(SceneID::MUSHROOM, "TreesVillage", "Trees", "decor_FrontTrees"));
    // The extra CHARACTER argument marks the clip as a character's animation; decor rows leave it
    // out and take the default.
    sceneItemData.push_back(
        plain(SceneID::MUSHROOM, "MushroomAnims", "The Gorvash", "character_Mushroom.parts", CHARACTER));
    sceneItemData.push_back(
        plain(SceneID::MUSHROOM, "MushroomsVillage2", "Mushrooms", "decor_BlueMushrooms2"));
    sceneItemData.push_back(
        plain(SceneID::MUSHROOM, "MushroomsVillage3", "Mushrooms", "decor_BlueMushrooms3"));
    sceneItemData.push_back(
        plain(SceneID::MUSHROOM, "MushroomHouse", "Mushroom House", "decor_MushroomHouse"));
    sceneItemData.push_back(
        plain(SceneID::MUSHROOM, "MushroomHouse2", "Mushroom House", "decor_MushroomHouse2"));
    sceneItemData.push_back(plain(SceneID::CAPTAINS_QUARTERS, "CaptainsTable", "Table", "decor_TableSide"));
    sceneItemData.push_back(plain(SceneID::CAPTAINS_QUARTERS, "FrontTable", "Table", "decor_TableFront"));
    sceneItemData.push_back(plain(SceneID::CAPTAINS_QUARTERS, "Plant", "Plant", "decor_Plant"));
    // The path leads through the tank, because the shark's clip sits inside the tank's. Moving a
    // clip to another parent in the art means changing its path here.
    sceneItemData.push_back(plain(SceneID::CAPTAINS_QUARTERS, "SharkAnims", "Nibbles",
                                  "decor_FishTank.character_Shark.parts", CHARACTER));
    sceneItemData.push_back(plain(SceneID::DECK, "Mast", "Mast", "decor_Mast"));
    sceneItemData.push_back(plain(SceneID::DECK, "Ballustrade", "Ballustrade", "decor_Front"));
    sceneItemData.push_back(
        plain(SceneID::BELOW_DECK, "SkeletonAnims", "Bonesy", "Character_Skeleton.parts", CHARACTER));
    sceneItemData.push_back(plain(SceneID::BELOW_DECK, "StepsBelow", "Steps", "decor_Steps"));
    // The torch is a child of the steps, and both have a record of their own, so each can carry
    // its own label.
    sceneItemData.push_back(plain(SceneID::BELOW_DECK, "TorchBelow", "Torch", "decor_Steps.decor_Torch1"));
    sceneItemData.push_back(plain(SceneID::BELOW_DECK, "Cannons", "Cannon", "decor_Cannons"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnTable1", "Table", "decor_InnTable1"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnTable2", "Table", "decor_InnTable2"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnStool1", "Stool", "decor_Stool1"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnStool2", "Stool", "decor_Stool2"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnStool3", "Stool", "decor_Stool3"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnStool4", "Stool", "decor_Stool4"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnStool5", "Stool", "decor_Stool5"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnStool5", "Stool", "decor_Stool6"));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "InnStool5", "Stool", "decor_Stool7"));
    // Red and the bard are nested in the tables they sit at, and those tables also have records
    // above.
    sceneItemData.push_back(
        plain(SceneID::INN_MAIN, "RedAnims", "Red", "decor_InnTable1.character_Red.parts", CHARACTER));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "SkellanAnims", "Drunk Bard",
                                  "decor_InnTable2.character_DrunkMan.parts", CHARACTER));
    sceneItemData.push_back(plain(SceneID::INN_MAIN, "BeamsInn", "Beams", "decor_Beams"));
    sceneItemData.push_back(
        plain(SceneID::INN, "PopcornAnims", "The Popcorn Colonel", "character_Popcorn.parts", CHARACTER));
    sceneItemData.push_back(plain(SceneID::INN, "ArtistAnims", "Bard", "character_Artist.parts", CHARACTER));
    // The same path as the village's trees, which is no clash because the row names a different
    // scene; the record's name differs too.
    sceneItemData.push_back(plain(SceneID::INN, "TreesInn", "Trees", "decor_FrontTrees"));
    sceneItemData.push_back(plain(SceneID::INN, "MushroomsInn", "Mushrooms", "decor_Mushrooms"));
    sceneItemData.push_back(plain(SceneID::INN, "NoticeInn", "Sign", "decor_Notice"));
    sceneItemData.push_back(plain(SceneID::INN, "BushInn", "Bush", "decor_BushRight"));
    sceneItemData.push_back(plain(SceneID::INN_SIDE, "CounterLeft", "Counter", "decor_ReceptionLeft"));
    sceneItemData.push_back(plain(SceneID::INN_SIDE, "CounterRight", "Counter", "decor_ReceptionRight"));
    sceneItemData.push_back(
        plain(SceneID::INN_SIDE, "TorchReception1", "Torch", "decor_SecretDoor.decor_Torch1"));
    sceneItemData.push_back(plain(SceneID::INN_UPSTAIRS, "BunkInn", "Bed", "decor_FrontBunk"));
    // The wizard's clip lies inside decor_MushroomRight, which has its own record a few rows below
    // under "Mushrooms".
    sceneItemData.push_back(plain(SceneID::FOREST, "WizardAnims", "The Wizard",
                                  "decor_MushroomRight.character_Wizard.parts", CHARACTER));
    sceneItemData.push_back(plain(SceneID::FOREST, "BridgeFront", "Bridge", "decor_BridgeFront"));
    sceneItemData.push_back(plain(SceneID::FOREST, "TreeStump", "Tree Stump", "decor_TreeStump"));
    sceneItemData.push_back(plain(SceneID::FOREST, "Mushrooms", "Mushrooms", "decor_MushroomRight"));
    sceneItemData.push_back(plain(SceneID::FOREST, "Bushes", "Bushes", "decor_Bushes"));
    sceneItemData.push_back(plain(SceneID::TREEHOUSE, "Furniture", "Furniture", "decor_TableAndBed"));
    sceneItemData.push_back(plain(SceneID::TREEHOUSE, "TreeInTreehouse", "Tree", "decor_TreeFront"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "FishStall", "Fish Stall", "decor_FishStall"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "HarbourWall", "Wall", "decor_Wall"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "MetalDetector", "Metal Detector", "decor_SecurityGate"));
    // The siren is part of the security gate's clip, so its path starts with the gate's.
    sceneItemData.push_back(plain(SceneID::HARBOUR, "Siren", "Siren", "decor_SecurityGate.siren"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "JettyPost1", "Post", "decor_JettyPost01"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "JettyPost2", "Post", "decor_JettyPost02"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "JettyPost3", "Post", "decor_JettyPost03"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "JettyPost4", "Post", "decor_JettyPost04"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "JettyPost5", "Post", "decor_JettyPost05"));
    sceneItemData.push_back(plain(SceneID::HARBOUR, "JettyPost6", "Post", "decor_JettyPost06"));
    // This character has one more level than the others, `character`, between its outer clip and
    // `parts`.
    sceneItemData.push_back(
        plain(SceneID::ISLAND, "MeringueAnims", "Marvin", "character_Meringue.character.parts", CHARACTER));
    // The path is the clip's own instance name, and the decor_ prefix seen elsewhere is not a
    // requirement.
    sceneItemData.push_back(plain(SceneID::ISLAND, "PalmsFront", "Palms Trees", "palms_front01"));
    sceneItemData.push_back(plain(SceneID::ISLAND, "PalmsBack", "Palms Trees", "decor_Palms01"));
    sceneItemData.push_back(plain(SceneID::ISLAND, "SandCastle", "Sand Castle", "decor_Sandcastle"));
    sceneItemData.push_back(plain(SceneID::ISLAND, "SandCastle2", "Sand Castle", "decor_Sandcastle2"));
}

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rules/InteractionResult.h"
#include "engine/rules/ItemInteraction.h"
#include "engine/rules/SceneItemData.h"

namespace game {

// Everything the player meets, as rule records: built once, with the driver, and shared by every game
// of the run. The records carry no state of play; the engine objects built from them do.
class ContentTables {
  public:
    using InteractiveRecord = std::shared_ptr<const engine::InteractiveItemData>;
    using PlainRecord = std::shared_ptr<const engine::SceneItemData>;

    // Builds the seven tables, in the order of the fields below.
    ContentTables();

    // Inventory items that show a full-screen picture when pressed.
    std::vector<engine::Overlay> overlays;
    // The ending, the first entry of each of the five ingredient hand-overs (one shared object).
    engine::ConditionalInteractionResultsPtr victoryCondition;
    // Maria handing over her hair dye: shared by her own object and the moustache shown to her.
    engine::ConditionalInteractionResultsPtr hairDyeInteraction;
    // Combinations of two inventory items and uses of an item on a scene object, in the order that
    // decides which one wins.
    std::vector<engine::ItemInteractionPtr> pickUpItemInteractions;
    // The objects that react when reached. The driver appends the generated bookcase records here.
    std::vector<InteractiveRecord> interactiveItemData;
    // Decor and character-animation objects.
    std::vector<PlainRecord> sceneItemData;
    // Objects whose clip lets every tap pass through.
    std::vector<PlainRecord> voidItems;

    // The overlay symbol of the first overlay record for that item; nothing when there is none.
    std::optional<std::string> getOverlay(const std::string& itemName) const;
    // Every row that names the item or holds "*", in table order.
    std::vector<engine::ItemInteractionPtr> getInteractions(const std::string& itemName) const;

    // What the hero says when the finished bookcase is touched again (the highlight's own line): the
    // generated books say the same.
    static const std::string& bookcaseDoneLine();

  private:
    void buildOverlays();
    void buildSharedEntries();
    void buildItemInteractions();
    void buildVillageAndInn();
    void buildHarbourAndShip();
    void buildForestTreehouseAndIsland();
    void buildPlainObjects();
    void buildVoidItems();
    void add(InteractiveRecord record) { interactiveItemData.push_back(std::move(record)); }
};

}  // namespace game

/*
 * Builds one scene from an art library and the content tables, puts it on a stage of its own and
 * keeps each table record beside the object made from it. The constructor makes the library
 * current, creates the art, gives it to the scene and registers the items, and only then adds the
 * scene to the stage. A test next brings the hero in with enterAt, lets timelines move with
 * runFrames and reaches objects through find or clipAt.
 */
#pragma once

// One scene of the real art with its objects built from the content tables, the way a game builds
// them, on a stage of its own: for checks of the scene art and for pictures of it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/character/MainCharacter.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/InteractiveItem.h"
#include "engine/scene/SceneItem.h"
#include "game/Main.h"
#include "game/SceneTable.h"
#include "game/content/ContentTables.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace scenetest {

using SceneRow = game::SceneTable::Row;

inline const std::vector<SceneRow>& sceneRows() {
    return game::SceneTable::rows();
}

// The game's whole art library, read once per program.
inline const platform::SymbolLibraryPtr& realLibrary() {
    // Loaded by the lambda on the first call only; later calls share the same library object, so
    // whatever a test changes in it stays changed for the tests after it.
    static platform::SymbolLibraryPtr lib = [] {
        auto l = platform::SymbolLibrary::make();
        l->loadFolder(std::string(VANDROSK_SOURCE_DIR) + "/assets/library");
        return l;
    }();
    return lib;
}

inline const game::ContentTables& realTables() {
    static game::ContentTables t;
    return t;
}

// The pointer goes into the table's own rows, not to a copy, and is null for an id without a row.
inline const SceneRow* rowOf(int id) {
    for (const auto& r : sceneRows())
        if (r.id == id) return &r;
    return nullptr;
}

// The scenes drawn in full: a stand-in's art holds a marker named "standIn" and is checked for its
// exits only.
inline std::vector<int> drawnScenes(const platform::SymbolLibraryPtr& library) {
    std::vector<int> ids;
    for (const auto& row : sceneRows()) {
        // A row whose symbol has no timeline is left out as well. Only the timeline's direct
        // children are searched for the marker, and a timeline without children counts as drawn.
        auto tl = library->timeline(row.symbol);
        if (tl && std::none_of(tl->children.begin(), tl->children.end(),
                               [](const platform::TimelineChild& c) { return c.name == "standIn"; }))
            ids.push_back(row.id);
    }
    return ids;
}

struct BuiltObject {
    std::shared_ptr<const engine::SceneItemData> record;
    engine::SceneItemPtr item;  // null when the record's clip is missing
};

class SceneRig {
  public:
    // The scene ID must have a row in the scene table, since its symbol and scales are read
    // straight away.
    SceneRig(const platform::SymbolLibraryPtr& library, const game::ContentTables& tables, int sceneID,
             int stageWidth = 1024, int stageHeight = 768)
        : stage(std::make_shared<platform::Stage>(stageWidth, stageHeight)) {
        platform::SymbolLibrary::setCurrent(library);
        const SceneRow* row = rowOf(sceneID);
        hero = std::make_shared<engine::MainCharacter>();
        art = library->create(row->symbol);
        scene = std::make_shared<engine::GameScene>(sceneID, hero, art, row->lowScale, row->highScale);
        for (const auto& r : tables.interactiveItemData) {
            if (r->sceneID != sceneID) continue;
            // A record without a clip is still listed, with a null item, so a test can tell which
            // records lack their art.
            auto clip = clipAt(r->clipNameInScene);
            engine::SceneItemPtr item;
            if (clip) {
                item = std::make_shared<engine::InteractiveItem>(
                    clip, r->itemName, r->displayName, r->defaultInteractionResults,
                    r->conditionalInteractionResults, r->visibleFromStart, r->shouldMoveTowards,
                    r->itemCategory, r->talkState, r->idleState, container(r->standingPointContainer));
                scene->initItem(item);
            }
            objects.push_back({r, item});
        }
        // Both lists become plain items with fixed "talking" and "idle" states, where interactive
        // items take theirs from the record. They follow the interactive ones in objects, which
        // matters to find when names repeat.
        for (const auto* list : {&tables.voidItems, &tables.sceneItemData}) {
            for (const auto& r : *list) {
                if (r->sceneID != sceneID) continue;
                auto clip = clipAt(r->clipNameInScene);
                engine::SceneItemPtr item;
                if (clip) {
                    item = std::make_shared<engine::SceneItem>(
                        clip, r->itemName, r->displayName, r->visibleFromStart, r->itemCategory, "talking",
                        "idle", container(r->standingPointContainer));
                    scene->initItem(item);
                }
                objects.push_back({r, item});
            }
        }
        stage->addChild(scene);
        // With the default size this passes 1, 0, 0, 1024, 1024, 768.
        scene->onResize(1, 0, 0, stageWidth, stageWidth, stageHeight);
    }

    // The scene is left while it is still on the stage, even if enterAt was never called.
    ~SceneRig() {
        scene->exitScene();
        stage->removeChild(scene);
    }

    // Null also when the path leads to an object that is not a Clip.
    platform::ClipPtr clipAt(const std::string& path) const {
        return std::dynamic_pointer_cast<platform::Clip>(game::Main::path(art.get(), path));
    }

    // The first match wins. Null means either no such record or a record whose clip is missing.
    engine::SceneItemPtr find(const std::string& itemName) const {
        for (const auto& o : objects)
            if (o.item && o.record->itemName == itemName) return o.item;
        return nullptr;
    }

    void enterAt(const std::string& entrance) {
        scene->enterScene(entrance);
        scene->onMoveCharacter();
    }

    // Steps the timelines directly, without a host or clock; zero or a negative count does
    // nothing.
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) platform::Clip::advanceTimelines(*stage);
    }

    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<engine::MainCharacter> hero;
    platform::ClipPtr art;
    engine::GameScenePtr scene;
    std::vector<BuiltObject> objects;

  private:
    // An empty path stands for a record that names no container, so no lookup is made for it.
    std::shared_ptr<platform::DisplayObject> container(const std::string& path) const {
        return path.empty() ? nullptr : clipAt(path);
    }
};

}  // namespace scenetest

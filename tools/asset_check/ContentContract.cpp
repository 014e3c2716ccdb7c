/*
 * Turns the content tables into JSON contracts: what the art of each scene must hold, and one list
 * of sounds and item pictures for the whole game. The Builder first indexes the records of three
 * tables by name, then notes the clips those records need, then walks the rules and adds the
 * labels, frames and paths their results use. Demands on the same scene and path merge into one
 * Need, and the contracts are written from these at the end. The index has to be complete first,
 * because rules and records look up objects across the tables.
 */
#include "tools/asset_check/ContentContract.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/rules/Enumerations.h"
#include "game/SceneTable.h"
#include "game/content/ContentWalk.h"

namespace tools {

namespace {

using nlohmann::json;
using RT = engine::InteractionResultType;

// Demands on one path, gathered from many records and rules. They only ever grow: flags are set
// and not cleared, labels form a set without duplicates, and the frame count keeps its maximum.
struct Need {
    bool clip = false;        // must be a clip
    bool persistent = false;  // one instance over all frames of its parent
    std::set<std::string> labels;
    int minFrames = 0;
};

struct Object {
    int scene;
    std::string clip;
    std::string category;
};

class Builder {
  public:
    Builder(const game::ContentTables& tables, const std::vector<ContentContract::Scene>& scenes,
            const ContentContract::StandInTest& isStandIn)
        : tables_(tables) {
        for (const auto& s : scenes) {
            symbols_[s.id] = s.symbol;
            standIn_[s.id] = isStandIn && isStandIn(s.symbol);
        }
        auto index = [&](const engine::SceneItemData& r) {
            objects_.emplace(r.itemName, Object{r.sceneID, r.clipNameInScene,
                                                r.itemCategory.empty() ? "Standard" : r.itemCategory});
            // Characters whose parts sit inside a `character` clip say so with their parts object.
            const std::string nested = ".character.parts";
            // For a path such as "guard.character.parts" this stores "guard" under the record's
            // scene, which partsOf() looks up later. A path that is nothing but the suffix is left
            // out, as no clip name would remain.
            const std::string& c = r.clipNameInScene;
            if (c.size() > nested.size() && c.compare(c.size() - nested.size(), nested.size(), nested) == 0)
                nestedParts_.insert({r.sceneID, c.substr(0, c.size() - nested.size())});
        };
        for (const auto& r : tables.interactiveItemData) index(*r);
        for (const auto& r : tables.voidItems) index(*r);
        for (const auto& r : tables.sceneItemData) index(*r);
    }

    // Contracts are read out after the walk, since a rule may still add labels or frames to a clip
    // that a record has already asked for.
    std::vector<json> build() {
        for (const auto& r : tables_.interactiveItemData) record(*r, r->talkState, r->idleState);
        for (const auto& r : tables_.voidItems) record(*r, "", "");
        for (const auto& r : tables_.sceneItemData) record(*r, "", "");
        game::content::Visitor v;
        v.result = [this](const engine::InteractionResult& r, const game::content::Place& p) {
            result(r, p);
        };
        game::content::ContentWalk(tables_, v).walkAll();
        return contracts();
    }

  private:
    // Records of a stand-in are checked for their exits' clips; what the rules play on them waits
    // for the scene to be drawn.
    bool checked(int scene, const std::string& category) const {
        // Scenes that are not in the list given to make() are skipped altogether.
        auto it = symbols_.find(scene);
        if (it == symbols_.end()) return false;
        return !standIn_.at(scene) || category == engine::ItemCategory::EXIT;
    }
    bool drawn(int scene) const { return symbols_.count(scene) && !standIn_.at(scene); }

    // Creates the entry on first use, so calling this is already a demand that the path exists,
    // even when no flag is set on it.
    Need& need(int scene, const std::string& path) { return needs_[scene][path]; }

    // Instance names repeat between scenes, so whether the parts are nested is a scene's own matter.
    std::string partsOf(int scene, const std::string& clip) const {
        return clip + (nestedParts_.count({scene, clip}) ? ".character.parts" : ".parts");
    }

    void record(const engine::SceneItemData& r, const std::string& talk, const std::string& idle) {
        std::string category = r.itemCategory.empty() ? "Standard" : r.itemCategory;
        if (!checked(r.sceneID, category)) return;
        Need& n = need(r.sceneID, r.clipNameInScene);
        n.clip = n.persistent = true;
        if (!r.standingPointContainer.empty()) need(r.sceneID, r.standingPointContainer).clip = true;
        // Only the interactive records pass a talk state in, so void and scene items do not ask
        // for parts here.
        if (category == engine::ItemCategory::CHARACTER && !talk.empty()) {
            Need& parts = need(r.sceneID, partsOf(r.sceneID, r.clipNameInScene));
            parts.clip = true;
            parts.labels.insert({talk, idle});
        }
    }

    // The object a result acts on: its named object, else the acting one; in the rule's own scene
    // when that has one of the name.
    const Object* target(const engine::InteractionResult& r, const game::content::Place& p) const {
        const std::string& name = r.itemName.empty() ? p.acting : r.itemName;
        // Names may repeat between scenes. Equal keys of a multimap keep their insertion order, so
        // without a match in the rule's scene the first one indexed wins: interactive items, then
        // void items, then scene items.
        auto range = objects_.equal_range(name);
        const Object* found = nullptr;
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.scene == p.scene) return &it->second;
            if (!found) found = &it->second;
        }
        return found;
    }

    // A label joins the set, a number raises the minimum. An animation from frame 1 to 40 with a
    // sound on frame 12 leaves minFrames at 40, and a later one ending on 25 does not lower it.
    void frame(Need& n, const engine::FramePos& pos) {
        n.clip = true;
        if (pos.isLabel())
            n.labels.insert(pos.label());
        else
            n.minFrames = std::max(n.minFrames, pos.number());
    }

    void result(const engine::InteractionResult& r, const game::content::Place& p) {
        const std::string& type = r.resultType;
        if (type == RT::PLAY_SOUND) {
            if (auto* s = r.param.asSound()) sounds_.insert(s->sound);
            return;
        }
        if (type == RT::GIVE_ITEM || type == RT::PICK_UP_ITEM) {
            pictures_.insert(r.param.asString());
            return;
        }
        if (type == RT::PLAY_ANIMATION) {
            if (auto* a = r.param.asAnimation())
                for (const auto& s : a->sounds) sounds_.insert(s.soundInfo.sound);
        }
        const Object* o = target(r, p);
        if (!o || !drawn(o->scene)) return;
        if (type == "UpdateItemClip") {
            // The new clip is looked up in the art of the object's own scene.
            need(o->scene, r.param.asString()).clip = true;
            return;
        }
        if (type == RT::PLAY_ANIMATION) {
            const engine::Animation& a = *r.param.asAnimation();
            Need& n = need(o->scene, o->clip);
            frame(n, a.startFrame);
            frame(n, a.endFrame);
            for (const auto& s : a.sounds) frame(n, s.frameOn);
        } else if (type == RT::SET_FRAME) {
            frame(need(o->scene, o->clip), r.param.asFrame());
        } else if (type == RT::SET_TALKSTATE || type == RT::SET_IDLESTATE) {
            Need& n = need(o->scene, partsOf(o->scene, o->clip));
            n.clip = true;
            n.labels.insert(r.param.asString());
        } else if (type == RT::SET_STANDINGPOINT) {
            int n = r.param.asInt(1);
            // Standing point 1 adds no demand. Number 2 on a clip "door" asks for
            // "door.standingPoint2", which has to exist but is not required to be a clip.
            if (n != 1) need(o->scene, o->clip + ".standingPoint" + std::to_string(n));
        }
    }

    std::vector<json> contracts() const {
        std::vector<json> out;
        for (const auto& [scene, paths] : needs_) {
            // The lookup cannot miss, because need() is called only for scenes that passed
            // checked() or drawn(), and both require an entry in symbols_.
            const std::string& symbol = symbols_.at(scene);
            json children = json::array();
            for (const auto& [path, n] : paths) {
                json e = {{"symbol", symbol}, {"path", path}};
                if (n.clip) e["kind"] = "clip";
                if (n.persistent) e["persistent"] = true;
                if (!n.labels.empty()) e["labels"] = n.labels;
                // A minimum of 0 or 1 is left out, as it would ask nothing beyond the clip itself.
                if (n.minFrames > 1) e["minFrames"] = n.minFrames;
                children.push_back(e);
            }
            out.push_back({{"comment", "What the content tables ask of " + symbol +
                                           (standIn_.at(scene) ? " (a stand-in: its exits)" : "")},
                           {"when", symbol},
                           {"children", children}});
        }
        // This one carries no "when", so it is not tied to the symbol of a scene.
        out.push_back({{"comment", "The sounds and item pictures of the content tables' rules."},
                       {"sounds", sounds_},
                       {"symbols", pictures_}});
        return out;
    }

    const game::ContentTables& tables_;
    std::map<int, std::string> symbols_;
    std::map<int, bool> standIn_;
    std::multimap<std::string, Object> objects_;
    std::set<std::pair<int, std::string>> nestedParts_;
    std::map<int, std::map<std::string, Need>> needs_;
    std::set<std::string> sounds_, pictures_;
};

}  // namespace

std::vector<json> ContentContract::make(const game::ContentTables& tables, const std::vector<Scene>& scenes,
                                        const StandInTest& isStandIn) {
    return Builder(tables, scenes, isStandIn).build();
}

std::vector<ContentContract::Scene> ContentContract::scenesOfTheGame() {
    std::vector<Scene> out;
    for (const auto& row : game::SceneTable::rows()) out.push_back({row.id, row.symbol});
    return out;
}

ContentContract::StandInTest ContentContract::standInsOf(const platform::SymbolLibrary& library) {
    return [&library](const std::string& symbol) {
        auto tl = library.timeline(symbol);
        return tl && std::any_of(tl->children.begin(), tl->children.end(),
                                 [](const platform::TimelineChild& c) { return c.name == "standIn"; });
    };
}

}  // namespace tools

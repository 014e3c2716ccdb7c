// The content tables hold together: every name a rule uses exists, every speaker stands in the scene
// where it speaks, every item has its one description, states that rules test can be reached, and no
// line is left unwritten.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "game/content/Notation.h"
#include "tests/game/content/ContentWalk.h"

using namespace contenttest;
using RT = engine::InteractionResultType;
using engine::ConditionType;
using game::ContentTables;

namespace {

// What the checks need to know of one row of the object tables. The interactive mark is true only
// for rows of interactiveItemData, and a pick-up depends on it.
struct ObjectInfo {
    int scene;
    std::string displayName;
    std::string category;
    bool interactive;
};

// Looks up by name the objects of the scenes and the inventory items that have a description. The
// two groups are kept apart because an object that is picked up goes by the same name as the item
// it becomes.
class ContentIndex {
  public:
    // Reads the three object tables and the list of described items once. Nothing is added later,
    // so the pointers that find returns stay valid as long as the index lives.
    explicit ContentIndex(const ContentTables& t) {
        for (const auto& r : t.interactiveItemData) add(*r, true);
        for (const auto& r : t.sceneItemData) add(*r, false);
        for (const auto& r : t.voidItems) add(*r, false);
        for (const auto& name : game::content::describedItems()) items.insert(name);
    }

    // The main character counts as an object even without a row in the tables.
    bool isObject(const std::string& name) const {
        return name == engine::CharacterName::MAIN_CHARACTER || objects.count(name) > 0;
    }
    // One name can have several rows, so the rows are tried until one lies in the scene. The main
    // character is in every scene, and an unknown name gives an empty range and so false.
    bool isIn(const std::string& name, int scene) const {
        if (name == engine::CharacterName::MAIN_CHARACTER) return true;
        auto range = objects.equal_range(name);
        return std::any_of(range.first, range.second, [&](auto& o) { return o.second.scene == scene; });
    }
    // Null for an unknown name, and for the main character too unless a table has a row for it.
    // Where a name has several rows this gives just one of them, so ask isIn when the scene
    // matters.
    const ObjectInfo* find(const std::string& name) const {
        auto it = objects.find(name);
        return it == objects.end() ? nullptr : &it->second;
    }

    // A plain map would keep only one InnStool5, and the test for unique names would then see no
    // duplicates at all.
    std::multimap<std::string, ObjectInfo> objects;
    std::set<std::string> items;

  private:
    void add(const engine::SceneItemData& r, bool interactive) {
        objects.emplace(r.itemName, ObjectInfo{r.sceneID, r.displayName, r.itemCategory, interactive});
    }
};

// The names that are allowed to speak. A new character has to be added here, or each of its lines
// is reported as spoken by no character.
const std::set<std::string>& characterNames() {
    using CN = engine::CharacterName;
    static const std::set<std::string> names = {
        CN::MAIN_CHARACTER, CN::MUSHROOM,        CN::CAPTAIN_DOUGHNUTFACE,
        CN::SHARK,          CN::MUFFIN_PIRATE,   CN::MARSHMALLOW_PIRATE,
        CN::SKELETON,       CN::FISHMONGER,      CN::RED,
        CN::DRUNKARD,       CN::ARTIST,          CN::SKELLAN_LADY,
        CN::BARKEEPER,      CN::WIZARD,          CN::POPCORN,
        CN::NATIVE,         CN::MERINGUE_PIRATE, CN::MERINGUE_PIRATE_SHIP};
    return names;
}

// Puts each fault on a line of its own, so that one failed expectation can show the whole list. No
// faults give an empty text.
std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    return all;
}

// The target of a result that may leave its name empty for the acting object.
std::string targetOf(const InteractionResult& r, const Place& p) {
    return r.itemName.empty() ? p.acting : r.itemName;
}

class ContentTablesTest : public ::testing::Test {
  protected:
    // Must stay above index, which is built from it: members are initialised in the order of their
    // declaration.
    ContentTables tables;
    ContentIndex index{tables};

    // Makes one full pass over the tables with the test's callbacks. These collect into local
    // variables by reference, so the results are complete only after it returns.
    void walk(Visitor v) { ContentWalk(tables, std::move(v)).walkAll(); }
};

}  // namespace

// Callbacks check results, conditions and animations in one pass, and a loop after it checks the
// names in the item rows. Faults are collected rather than asserted on the spot, so a single run
// reports them together with their places.
TEST_F(ContentTablesTest, EveryNameThatARuleUsesExists) {
    // Types that act on an object. Their name goes through targetOf, so it may be empty when the
    // acting object is meant.
    static const std::set<std::string> objectTargets = {
        RT::SET_STATE,     RT::SET_FRAME,     RT::PLAY_ANIMATION,    RT::SET_VISIBLE, RT::SET_STANDINGPOINT,
        RT::SET_TALKSTATE, RT::SET_IDLESTATE, RT::INCREMENT_COUNTER, "UpdateItemClip"};
    // Types that act on an inventory item. Their name is looked up as it stands, with no acting
    // object to fall back on, so it has to be written out.
    static const std::set<std::string> itemTargets = {RT::REMOVE_INVENTORY_ITEM, RT::SHOW_OVERLAY,
                                                      RT::SAVE_ITEM_COMPLETED};
    // A new result type has to be added here, and to one of the two sets above if it names an
    // object or an item. Types are plain strings, and a misspelt one would slip past the checks
    // below, which each look for types they know.
    static const std::set<std::string> knownTypes = {RT::USE_EXIT,
                                                     RT::SET_VISIBLE,
                                                     RT::SET_FRAME,
                                                     RT::PLAY_ANIMATION,
                                                     RT::PLAY_SOUND,
                                                     RT::GIVE_ITEM,
                                                     RT::PICK_UP_ITEM,
                                                     RT::SPEECH,
                                                     RT::CONVERSATION,
                                                     RT::SET_STATE,
                                                     RT::REMOVE_INVENTORY_ITEM,
                                                     RT::SET_STANDINGPOINT,
                                                     RT::SET_TALKSTATE,
                                                     RT::SET_IDLESTATE,
                                                     RT::INCREMENT_COUNTER,
                                                     RT::SHOW_OVERLAY,
                                                     RT::SAVE_ITEM_COMPLETED,
                                                     RT::SPECIAL_CHARACTER_ANIM,
                                                     "GivePatch",
                                                     "UpdateItemClip",
                                                     "GotoCredits"};
    std::vector<std::string> faults;
    auto fault = [&](const Place& p, const std::string& what) { faults.push_back(p.where + ": " + what); };

    Visitor v;
    v.result = [&](const InteractionResult& r, const Place& p) {
        const std::string& type = r.resultType;
        if (!knownTypes.count(type)) fault(p, "unknown result type " + type);
        if (objectTargets.count(type) && !index.isObject(targetOf(r, p)))
            fault(p, type + " names no object: '" + targetOf(r, p) + "'");
        if (itemTargets.count(type) && !index.items.count(r.itemName))
            fault(p, type + " names no inventory item: '" + r.itemName + "'");
        // A given item may take the acting object's name, so the lookup uses targetOf.
        if (type == RT::GIVE_ITEM || type == RT::PICK_UP_ITEM) {
            if (!index.items.count(targetOf(r, p)))
                fault(p, type + " of no inventory item: " + targetOf(r, p));
            // A search with rfind from position 0 can match only at the very start, which makes
            // this a prefix test.
            if (r.param.asString().rfind("Item_Inventory_", 0) != 0)
                fault(p, type + " without an item symbol");
        }
        // The result must leave its own name empty. The null test has to come before the
        // interactive mark is read, since the acting name may belong to no object.
        if (type == RT::PICK_UP_ITEM &&
            (!r.itemName.empty() || !index.find(p.acting) || !index.find(p.acting)->interactive))
            fault(p, "a pick-up takes the names of the interactive object picked up");
        if (type == RT::USE_EXIT) {
            int scene = r.param.asInt();
            const ObjectInfo* entrance = index.find(r.itemName);
            // The exit named is the one in the scene arrived at, not the one left. isIn accepts
            // the main character in every scene, so entrance can be null even when isIn passes,
            // and it must be tested before its category is read.
            if (scene < 1 || scene > engine::SceneID::TOTAL_SCENES || !index.isIn(r.itemName, scene) ||
                !entrance || entrance->category != engine::ItemCategory::EXIT)
                fault(p, "exit to scene " + std::to_string(scene) + " at no exit there: " + r.itemName);
        }
        if (type == RT::PLAY_SOUND) {
            auto* s = r.param.asSound();
            // At least one character must stand before the six of "_Sound", as in "Door_Sound".
            // The length test comes first because size() - 6 would wrap round to a huge position
            // for a shorter name.
            if (!s || s->sound.size() < 7 || s->sound.substr(s->sound.size() - 6) != "_Sound")
                fault(p, "a sound that is no effect sound");
        }
        if ((type == RT::SET_STATE || type == RT::SET_TALKSTATE || type == RT::SET_IDLESTATE) &&
            r.param.asString().empty())
            fault(p, type + " without a value");
        if (type == RT::INCREMENT_COUNTER && !r.param.asCounter())
            fault(p, "a counter step without a counter");
    };
    v.condition = [&](const Condition& c, const Place& p) {
        if (c.conditionType == ConditionType::OWN_ITEM) {
            if (!index.items.count(c.itemName)) fault(p, "owns no inventory item: " + c.itemName);
            // False is a valid value here, for an item that must not be owned, so the kind is
            // checked and not the value.
            if (c.param.kind() != engine::InteractionParam::Kind::Bool)
                fault(p, "owns without true or false");
        } else if (c.conditionType == ConditionType::STATE_IS) {
            if (!index.isObject(c.itemName)) fault(p, "state of no object: " + c.itemName);
            if (c.param.asString().empty()) fault(p, "state test without a state");
        } else if (c.conditionType == ConditionType::COUNTER_VALUE_IS) {
            if (!index.isObject(c.itemName) || !c.param.asCounter())
                fault(p, "counter of no object: " + c.itemName);
        } else {
            fault(p, "unknown condition " + c.conditionType);
        }
    };
    v.animation = [&](const engine::Animation& a, const Place& p) {
        for (const auto& s : a.sounds) {
            // Looser than the check on PLAY_SOUND: the text may stand anywhere in the name, not
            // only at its end.
            if (s.soundInfo.sound.find("_Sound") == std::string::npos)
                fault(p, "animation sound " + s.soundInfo.sound);
        }
    };
    walk(v);

    // Item rows name an inventory item, and a use names something to use it on.
    int row = 0;
    // Rows count from 1 in table order, which is the number a fault shows.
    for (const auto& r : tables.pickUpItemInteractions) {
        ++row;
        const std::string where = "row " + std::to_string(row);
        // An asterisk is accepted in place of a name, for the item here and for the target below.
        auto usable = [&](const std::string& n) { return index.items.count(n) || n == "*"; };
        // A target may also be the category CHARACTER instead of one object's name.
        auto target = [&](const std::string& n) {
            return index.isObject(n) || n == "*" || n == engine::ItemCategory::CHARACTER;
        };
        // A combination needs two named items, so an asterisk is a fault on either side. For a use
        // the names may come in either order, as long as one is the item and the other the target.
        if (r->interactionType == engine::InteractionType::INVENTORY_ITEM) {
            if (!index.items.count(r->itemName1) || !index.items.count(r->itemName2))
                faults.push_back(where + " combines something that is no inventory item");
        } else if (!((usable(r->itemName1) && target(r->itemName2)) ||
                     (usable(r->itemName2) && target(r->itemName1)))) {
            faults.push_back(where + " uses no item on no object");
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(ContentTablesTest, EverySpeakerIsACharacterOfTheSceneWhereItSpeaks) {
    std::vector<std::string> faults;
    Visitor v;
    v.line = [&](const engine::SpeechData& s, const Place& p) {
        // An unknown name is reported first, which also keeps ordinary objects from speaking
        // although the index knows them. With scene 0, which is below the range of real scenes,
        // only the main character may speak. Elsewhere the speaker needs a row in that very scene.
        if (!characterNames().count(s.characterName)) {
            faults.push_back(p.where + ": '" + s.characterName + "' is no character");
        } else if (p.scene == 0 ? s.characterName != engine::CharacterName::MAIN_CHARACTER
                                : !index.isIn(s.characterName, p.scene)) {
            faults.push_back(p.where + ": " + s.characterName + " is not in scene " +
                             std::to_string(p.scene));
        }
    };
    // Animations play on an object of the scene whose rule starts them.
    v.result = [&](const InteractionResult& r, const Place& p) {
        // Places with scene 0 are left out, as there is no scene to compare with. The main
        // character passes everywhere through isIn.
        if (r.resultType == RT::PLAY_ANIMATION && p.scene != 0 && !index.isIn(targetOf(r, p), p.scene))
            faults.push_back(p.where + ": animation of " + targetOf(r, p) + " outside scene " +
                             std::to_string(p.scene));
    };
    walk(v);
    EXPECT_TRUE(faults.empty()) << joined(faults);

    // Character objects bear their character's name; "Drunk Bard" and "MarvinShip" are shown by the
    // names of the characters they are second objects of, and the sleeping guest has no constant.
    for (const auto& r : tables.interactiveItemData) {
        if (r->itemCategory != engine::ItemCategory::CHARACTER || r->itemName == "BedInn") continue;
        EXPECT_TRUE(characterNames().count(r->itemName)) << r->itemName;
        // Only the two second objects are mapped to another name; the remaining characters must
        // show their own.
        std::string shown = r->itemName == engine::CharacterName::DRUNKARD ? engine::CharacterName::ARTIST
                            : r->itemName == engine::CharacterName::MERINGUE_PIRATE_SHIP
                                ? engine::CharacterName::MERINGUE_PIRATE
                                : r->itemName;
        EXPECT_EQ(r->displayName, shown) << r->itemName;
    }
}

TEST_F(ContentTablesTest, EveryLineAndDescriptionIsWrittenOut) {
    std::vector<std::string> faults;
    // Serves spoken lines and item descriptions alike. One text can be reported more than once,
    // for example for a marker and for its ending.
    auto check = [&](const std::string& text, const std::string& where) {
        std::string lower = text;
        // The parameter is an unsigned char because tolower is undefined for most negative values,
        // which a byte of an accented letter can be. The unchanged text is kept for the report.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        for (const char* marker : {"todo", "lorem", "placeholder", "tbd", "fixme", "xxx", "line here"}) {
            if (lower.find(marker) != std::string::npos) faults.push_back(where + ": '" + text + "'");
        }
        // The empty test must come first, since back() on an empty string is undefined. The
        // apostrophe is in the list so that a text may end with a closing quote.
        if (text.empty() || std::string(".!?'").find(text.back()) == std::string::npos)
            faults.push_back(where + ": unfinished '" + text + "'");
    };
    Visitor v;
    v.line = [&](const engine::SpeechData& s, const Place& p) { check(s.speech, p.where); };
    walk(v);
    for (const auto& name : game::content::describedItems()) check(game::content::about(name), name);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(ContentTablesTest, ItemNamesAreUniqueButForTheThreeStools) {
    std::map<std::string, int> uses;
    // The multimap yields one entry per row, so a name with three rows counts up to 3.
    for (const auto& [name, info] : index.objects) ++uses[name];
    for (const auto& [name, n] : uses) {
        EXPECT_EQ(n, name == "InnStool5" ? 3 : 1) << name;
    }
    // The count alone would also accept stools spread over several scenes.
    auto stools = index.objects.equal_range("InnStool5");
    for (auto it = stools.first; it != stools.second; ++it)
        EXPECT_EQ(it->second.scene, engine::SceneID::INN_MAIN);
}

TEST_F(ContentTablesTest, EveryItemHasOneNameArtAndDescriptionWhereverItIsGiven) {
    struct Given {
        std::string displayName, art;
    };
    // Holds the display name and art with which each item was first given.
    std::map<std::string, Given> items;
    std::vector<std::string> faults;
    Visitor v;
    v.result = [&](const InteractionResult& r, const Place& p) {
        if (r.resultType != RT::GIVE_ITEM && r.resultType != RT::PICK_UP_ITEM) return;
        const std::string name = targetOf(r, p);
        const ObjectInfo* acting = index.find(p.acting);
        // The result's own display name wins. Without one the acting object's is used, and if
        // there is no such object the text stays empty.
        const std::string shown = !r.displayName.empty() ? r.displayName : acting ? acting->displayName : "";
        // The text must equal the one description kept for the item, so a second wording is a
        // fault even if it is well written.
        if (r.description.empty() || r.description != game::content::about(name))
            faults.push_back(p.where + ": " + name + " given without its description");
        // An existing entry is left alone by emplace, so fresh is true for the first giving only.
        // Later ones are compared with that first one: the same item with another symbol is
        // reported at the later place.
        auto [it, fresh] = items.emplace(name, Given{shown, r.param.asString()});
        if (!fresh && (it->second.displayName != shown || it->second.art != r.param.asString()))
            faults.push_back(p.where + ": " + name + " given as '" + shown + "' with " + r.param.asString());
    };
    walk(v);
    EXPECT_TRUE(faults.empty()) << joined(faults);

    std::set<std::string> given;
    for (const auto& [name, g] : items) given.insert(name);
    // Equality works both ways: it fails for a described item that no result gives and for a given
    // item that has no description.
    EXPECT_EQ(given, index.items) << "every described item is given somewhere, and only those";
    // The two armadillos share one picture and one display name but stay two items.
    EXPECT_EQ(items["Armadillo"].art, items["ArmadilloIsland"].art);
    EXPECT_EQ(items["Armadillo"].displayName, items["ArmadilloIsland"].displayName);
}

TEST_F(ContentTablesTest, EveryTestedStateAndCounterCanBeReached) {
    std::set<std::pair<std::string, std::string>> set, counted;
    // Tests are stored with their places and compared only after the pass, because a rule may test
    // a state that is set further on in the tables.
    std::vector<std::pair<std::pair<std::string, std::string>, std::string>> tested, counterTests;
    Visitor v;
    v.result = [&](const InteractionResult& r, const Place& p) {
        if (r.resultType == RT::SET_STATE) set.insert({targetOf(r, p), r.param.asString()});
        if (auto* c = r.param.asCounter(); c && r.resultType == RT::INCREMENT_COUNTER)
            counted.insert({r.itemName, c->name});
    };
    v.condition = [&](const Condition& c, const Place& p) {
        if (c.conditionType == ConditionType::STATE_IS)
            tested.push_back({{c.itemName, c.param.asString()}, p.where});
        // A counter test is recognised by its parameter, not by its condition type.
        if (auto* k = c.param.asCounter()) counterTests.push_back({{c.itemName, k->name}, p.where});
    };
    walk(v);
    // Every object starts "Normal"; the bookcase rule of the driver sets the secret door "ReadyToOpen".
    set.insert({"SecretDoor", "ReadyToOpen"});
    for (const auto& [test, where] : tested) {
        if (test.second == engine::StateType::NORMAL) continue;
        // Only the pair of object and state is matched. Whether the rule that sets it can itself
        // be triggered is not examined.
        EXPECT_TRUE(set.count(test)) << where << ": " << test.first << " is never set to " << test.second;
    }
    for (const auto& [test, where] : counterTests) {
        // Matched by object and counter name; the value tested is not compared with the number of
        // steps.
        EXPECT_TRUE(counted.count(test)) << where << ": counter " << test.second << " of " << test.first;
    }
}

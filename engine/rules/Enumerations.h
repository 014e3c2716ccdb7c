#pragma once

// The values that the rule records carry. Names in the content are exact, case-sensitive strings.

namespace engine {

// States shared by the engine and the content; rules also set free state strings of their own.
class StateType {
  public:
    static constexpr const char* NORMAL = "Normal";
    static constexpr const char* VISITED = "Visited";
    static constexpr const char* CAN_COLLECT = "CanCollect";
    static constexpr const char* COLLECTED = "Collected";
    static constexpr const char* OPEN = "Open";
};

class ItemCategory {
  public:
    static constexpr const char* CHARACTER = "Character";
    // An empty category in a record also means a standard object.
    static constexpr const char* STANDARD = "Standard";
    // A way into another scene; never the target of a refusal line.
    static constexpr const char* EXIT = "Exit";
    // Takes taps and drops but gets no hint shimmer and no depth sorting.
    static constexpr const char* INVISIBLE = "Invisible";
};

class ConditionType {
  public:
    static constexpr const char* OWN_ITEM = "OwnItem";
    static constexpr const char* STATE_IS = "StateIs";
    static constexpr const char* COUNTER_VALUE_IS = "CounterValueIs";
};

class InteractionType {
  public:
    static constexpr const char* INVENTORY_ITEM = "INVENTORY_ITEM";
    static constexpr const char* SCENE_ITEM = "SCENE_ITEM";
};

// The content also writes "GivePatch", "UpdateItemClip" and "GotoCredits", which have no constant.
class InteractionResultType {
  public:
    static constexpr const char* USE_EXIT = "UseExit";
    static constexpr const char* SET_VISIBLE = "SetVisible";
    static constexpr const char* SET_FRAME = "SetFrame";
    static constexpr const char* PLAY_ANIMATION = "PlayAnimation";
    static constexpr const char* PLAY_SOUND = "PlaySound";
    static constexpr const char* GIVE_ITEM = "GiveItem";
    static constexpr const char* PICK_UP_ITEM = "PickUpItem";
    static constexpr const char* SPEECH = "Speech";
    static constexpr const char* CONVERSATION = "Conversation";
    static constexpr const char* SET_STATE = "SetState";
    static constexpr const char* REMOVE_INVENTORY_ITEM = "RemoveInventoryItem";
    static constexpr const char* SET_STANDINGPOINT = "SetStandingPoint";
    static constexpr const char* SET_TALKSTATE = "SetTalkState";
    static constexpr const char* SET_IDLESTATE = "SetIdleState";
    static constexpr const char* INCREMENT_COUNTER = "IncrementCounter";
    static constexpr const char* SHOW_OVERLAY = "ShowOverlay";
    static constexpr const char* SAVE_ITEM_COMPLETED = "SaveItemCompleted";
    static constexpr const char* SPECIAL_CHARACTER_ANIM = "SpecialCharacterAnim";
};

// Scene numbers 1 to 12; 0 is no scene at all, and tables indexed by scene number leave slot 0 empty.
class SceneID {
  public:
    static constexpr int TOTAL_SCENES = 12;
    static constexpr int CAPTAINS_QUARTERS = 1;
    static constexpr int DECK = 2;
    static constexpr int BELOW_DECK = 3;
    static constexpr int HARBOUR = 4;
    static constexpr int FOREST = 5;
    static constexpr int TREEHOUSE = 6;
    static constexpr int INN = 7;
    static constexpr int INN_MAIN = 8;
    static constexpr int INN_SIDE = 9;
    static constexpr int INN_UPSTAIRS = 10;
    static constexpr int MUSHROOM = 11;
    static constexpr int ISLAND = 12;
};

// The item names of the character objects, which are also the speakers of their lines.
class CharacterName {
  public:
    static constexpr const char* MAIN_CHARACTER = "Vandrosk";
    static constexpr const char* MUSHROOM = "The Gorvash";
    static constexpr const char* CAPTAIN_DOUGHNUTFACE = "Captain Doughnutface";
    static constexpr const char* SHARK = "Nibbles";
    static constexpr const char* MUFFIN_PIRATE = "Redaze-Zaz";
    static constexpr const char* MARSHMALLOW_PIRATE = "Marshmallow Pirate";
    static constexpr const char* SKELETON = "Bonesy";
    static constexpr const char* FISHMONGER = "Wendy";
    static constexpr const char* RED = "Red";
    static constexpr const char* DRUNKARD = "Drunk Bard";
    static constexpr const char* ARTIST = "Bard";
    static constexpr const char* SKELLAN_LADY = "Maria";
    static constexpr const char* BARKEEPER = "The Barkeeper";
    static constexpr const char* WIZARD = "The Wizard";
    static constexpr const char* POPCORN = "The Popcorn Colonel";
    static constexpr const char* NATIVE = "Colin";
    static constexpr const char* MERINGUE_PIRATE = "Marvin";
    static constexpr const char* MERINGUE_PIRATE_SHIP = "MarvinShip";
};

}  // namespace engine

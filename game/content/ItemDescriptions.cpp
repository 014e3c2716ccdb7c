/*
 * Keeps a fixed table of the hero's spoken descriptions, keyed by item, and offers two read-only
 * views of it: the text for one item, and the list of keys that have a text. Both go through the
 * same private accessor, so a new row shows up in lookups and in the list without further edits.
 * The data is built on first use and then left unchanged, so no set-up call is needed and the two
 * functions can be called in either order.
 */
#include <map>

#include "game/content/Notation.h"

namespace game::content {

namespace {

// What the hero says about each inventory item when it is dropped on him. One sentence each, and every
// result that gives or picks up the item carries the same one.
const std::map<std::string, std::string>& descriptions() {
    // A function-local static is built during the first call, once even if threads race for it, so
    // it can already be used while the program starts up. If a key is listed twice, std::map keeps
    // the first row and silently drops the second. Keys match exactly, including case, and are
    // item keys such as HairDye, not display names such as Hair Dye.
    static const std::map<std::string, std::string> table = {
        {"Apple", "An apple, crisp and red; something small and wriggly would love a bite."},
        {"Armadillo", "An armadillo rolled up tight, less a pet than a very judgemental ball."},
        {"ArmadilloIsland", "The armadillo again, slightly singed and very proud of its flight."},
        {"BakedBeans", "A tin of beans, the height of fine dining around here."},
        {"Banana", "A banana, curved as if it's trying to get away from me."},
        {"BlackFabric", "A scrap of black fabric, far too big to wear as it is."},
        {"BottleMessage", "A message in a bottle, from someone with even worse luck than mine."},
        {"BroomHandle", "A broom with a lovely long handle, which I have no plans to sweep with."},
        {"Bucket", "An empty bucket, waiting for its life to have some content."},
        {"BucketWithWater", "A bucket of water, sloshing with purpose."},
        {"Cannonball", "A cannonball, heavy enough to make any argument more convincing."},
        {"ChickenEgg", "A chicken's egg, perfectly ordinary, which is exactly its problem."},
        {"ChocolateMilk", "Chocolate milk, the last bottle in the village, and now it's mine."},
        {"ChocolateMuffin", "A chocolate muffin, heavy on the chocolate, light on the muffin."},
        {"Coffee", "A mug of coffee strong enough to sober up a barrel of bards."},
        {"Corn", "A cob of corn; anything with feathers would trade its dignity for this."},
        {"Crowbar", "A crowbar, the key to everything that has no lock."},
        {"DragonEgg", "A dragon's egg, by which I mean a very large egg with excellent paintwork."},
        {"DruggedFish", "A fish with a secret filling of sleeping pills."},
        {"DyedMoustache", "A moustache in a fetching shade of blonde."},
        {"Eyepatch", "An eyepatch on a string, the one accessory no pirate leaves home without."},
        {"FabricPatch", "A patch-shaped bit of fabric with nothing to hold it on my face."},
        {"Feather", "A feather, soft, fluffy and useless as a weapon."},
        {"Fish", "A fish, and it smells exactly like you think it does."},
        {"FishHook", "A fishing hook, sharp at one end and pointless without a lure."},
        {"Gunpowder", "A pouch of gunpowder; I'll try very hard not to sneeze."},
        {"HairDye", "A bottle of blonde hair dye, because nature sometimes needs a hand."},
        {"HookBroom", "An extra long hook, for things that think they're out of reach."},
        {"HookHand", "A pirate's hook hand, without the pirate, thankfully."},
        {"HotSauce", "Hot sauce that could strip the paint off a ship."},
        {"KeyCage", "The key to a cage, still a little sticky with stew."},
        {"KeyChest", "A small key that was hidden in a wooden leg; I won't ask."},
        {"LargeEgg", "A magically enormous egg, sadly still plain white."},
        {"Lure", "A finished lure, a masterpiece of hook, feather and sparkle."},
        {"LureFishHookFeather", "Half a lure, hook and feather, still missing a bit of sparkle."},
        {"LureFishHookPendant", "Half a lure, hook and pendant, still missing something fluffy."},
        {"MagicBeans", "Magic beans, which will want planting and a good drink before they do anything."},
        {"Map", "A sea chart with more 'here be monsters' on it than I'd like."},
        {"Matches", "A box of matches, for lighting things that should probably stay unlit."},
        {"Moustache", "A dark, bushy false moustache, looking for an upper lip to call home."},
        {"Mug", "An empty mug, full of potential."},
        {"Pendant", "A shiny pendant that would catch the eye of anything with fins."},
        {"Ruby", "A six-sided ruby, cut to fit somewhere very particular."},
        {"Rum", "A bottle of rum, which sadly is meant for a higher purpose than me."},
        {"RustyKey", "A rusty key that must belong to an equally rusty lock."},
        {"Scissors", "A pair of scissors, for cutting corners and fabric alike."},
        {"Scroll", "A scroll of scribbles about books, a librarian's fever dream."},
        {"ShoppingList", "The list of ingredients I've been bullied into fetching."},
        {"Shuriken", "A throwing star, sharp enough to cut a rope from a safe distance."},
        {"SleepingPills", "Sleeping pills strong enough to knock out something with far too many teeth."},
        {"String", "A length of string, for tying things to other things."},
        {"Worm", "A worm with a big appetite for anything made of wood."},
    };
    return table;
}

}  // namespace

// Returns a reference to the stored text, not a copy. It stays valid until the program ends and
// does not point into the argument, so passing a temporary is fine. For example, Mug yields its
// sentence, while mug matches nothing and yields the empty text.
const std::string& about(const std::string& item) {
    // Static because the function returns a reference, which would dangle if this were an ordinary
    // local. No row has an empty text, so an empty result means that the key is not in the table.
    static const std::string none;
    auto found = descriptions().find(item);
    return found == descriptions().end() ? none : found->second;
}

// The keys come out in std::map order, ascending by character code, however the rows are arranged:
// Armadillo directly before ArmadilloIsland, for instance.
const std::vector<std::string>& describedItems() {
    // The lambda runs once, on the first call, and copies the keys; later calls return the same
    // vector.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, text] : descriptions()) all.push_back(name);
        return all;
    }();
    return names;
}

}  // namespace game::content

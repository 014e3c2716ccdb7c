// The harbour and the pirate ship: its deck, the galley below deck and the captain's quarters.

#include "game/content/ContentTables.h"
#include "game/content/Notation.h"

namespace game {

using namespace content;

namespace {

// These serve both as speakers and as the object names that state(...) and is(...) use, so a rule
// on GUARD and a line by GUARD mean the same character.
const std::string ME = CN::MAIN_CHARACTER;
const std::string CAPTAIN = CN::CAPTAIN_DOUGHNUTFACE;
const std::string GUARD = CN::MARSHMALLOW_PIRATE;
const std::string DOORMAN = CN::MUFFIN_PIRATE;

// Used by two results of Exit_Harbour_3: the refusal that also changes the captain's state, and
// the default that repeats it without any change. The player hears no difference.
const std::string NEEDS_PERMISSION = "Sorry, sorry! Nobody takes the dinghy without the captain's say-so.";
// Shared by the two ways to get the armadillo back, clicking the guard or clicking the animal he
// holds.
const std::string ARMADILLO_BACK = "Here's your armadillo back. But remember, no animals in the boat!";
const std::string CORN_TAKEN = "Corn. A whole cob of it. Somebody feathered will be thrilled.";
const std::string TAKES_ARMADILLO_BACK = "On second thoughts, I'm not leaving a loaded armadillo unattended.";

// Leaving the deck while the armadillo sits in the loaded cannon takes it back instead.
ConditionalInteractionResults unloadTheCannon() {
    // Placed first in the rules of all three deck exits, so it wins over leaving. The cannon goes
    // back to Powdered and not to its first state, since the gunpowder stays in. That also ends
    // the rule's own condition: the first click on an exit returns the armadillo, and the second
    // finds the cannon no longer Loaded and goes on to the exit's other rules. The standing point
    // is the one the dinghy uses whenever the player carries the animal.
    return when({is("Cannon", "Loaded")},
                {give("Armadillo", "Armadillo", "Item_Inventory_Armadillo"), state("Cannon", "Powdered"),
                 frame("Cannon", "finishGunpowder"), says(ME, TAKES_ARMADILLO_BACK),
                 standingPoint("Exit_Harbour_3", 1)});
}

}  // namespace

// Many rules here read the state of another object: the lever looks at the trapdoor, the shark at
// the hot sauce, the pirate on deck at the captain. Before changing a state name or the moment it
// is set, search for it in the whole function. A state(...) or frame(...) without an object name
// applies to the object being acted on, or to the speaker when it hangs on a spoken line.
void ContentTables::buildHarbourAndShip() {
    // ---- the harbour ----
    add(object(SceneID::HARBOUR, "Exit_Harbour_1", "Exit", EXIT, "exit1")
            .byDefault({exitTo(SceneID::FOREST, "Exit_Forest_2")}));
    add(object(SceneID::HARBOUR, "Exit_Harbour_2", "Exit", EXIT, "exit2")
            .byDefault({exitTo(SceneID::DECK, "Exit_Deck_1")}));
    // With the exit Open and the Armadillo in hand both Open rules hold, so the guard's must stand
    // first or the animal would sail along. While the captain is Normal, a click gets the refusal
    // and moves him to AskAboutDinghy, which gives him a new conversation; the next click finds
    // him changed and, with the exit still not Open, falls to the default refusal. The alarm talk
    // hangs in the results of the siren animation, and its last line sets the guard back from
    // talkingAngry to talking.
    add(object(SceneID::HARBOUR, "Exit_Harbour_3", "Boat", EXIT, "exit_Boat")
            .rules({
                when({owns("Armadillo"), is("Exit_Harbour_3", "Open")},
                     {removeItem("Armadillo"), state(GUARD, "HoldingArmadillo"), shown("ArmadilloPirate"),
                      talk(GUARD, "talkingAngry"), sound("Alarm_Sound"),
                      animate(
                          "Siren", "siren", "finishSiren",
                          then({conversation({
                                    line(GUARD, "Alarm! Alarm! Smuggled armadillo detected!"),
                                    line(GUARD, "Sorry, sorry. No animals in the dinghy. Captain's rules."),
                                    line(GUARD, "I'll look after him until you want him back. Just ask.",
                                         then({talk(GUARD, "talking")})),
                                }),
                                standingPoint("Exit_Harbour_3", 2)}))}),
                when({is(CAPTAIN, "Normal")},
                     {says(GUARD, NEEDS_PERMISSION), state(CAPTAIN, "AskAboutDinghy")}),
                when({is("Exit_Harbour_3", "Open")}, {exitTo(SceneID::ISLAND, "Exit_Island_1")}),
            })
            .byDefault({says(GUARD, NEEDS_PERMISSION)}));
    // Standing point 1 of the dinghy goes with the animal being in the player's hands: it is set
    // here, when the guard hands it back and when the cannon is unloaded. Point 2 is set once the
    // guard has taken it.
    add(object(SceneID::HARBOUR, "Armadillo", "Armadillo", STANDARD, "item_Armadillo")
            .byDefault({pickUp("Item_Inventory_Armadillo", "Armadillo"),
                        says(ME, "An armadillo. It's either asleep or judging me."),
                        standingPoint("Exit_Harbour_3", 1)}));
    add(object(SceneID::HARBOUR, "BottleMessage", "Message in a bottle", STANDARD, "item_BottleMessage")
            .byDefault({says(ME, "A bottle bobbing just out of reach. Typical.")}));
    // The corn can be taken here or through the open Crate. Both ways store Collected on Corn,
    // which is what stops the crate from giving a second cob.
    add(object(SceneID::HARBOUR, "Corn", "Corn", STANDARD, "decor_Crate.item_Corn")
            .hiddenAtStart()
            .byDefault(
                {pickUp("Item_Inventory_Corn", "Corn"), says(ME, CORN_TAKEN), state("Corn", "Collected")}));
    // The default keeps the fish out of reach until its state is CanCollect. Taking it sets the
    // fishmonger to Done but stores no new state on Fish, and her own rules have to allow for
    // that.
    add(object(SceneID::HARBOUR, "Fish", "Fish", STANDARD, "item_Fish")
            .rules({
                when(
                    {is("Fish", "CanCollect")},
                    {pickUp("Item_Inventory_Fish", "Fish"), state(CN::FISHMONGER, "Done"),
                     says(CN::FISHMONGER, "Hang on, this lure's a fake! And where's my fish? Oh, you rotter!",
                          then({talk(CN::FISHMONGER, "talking")})),
                     idle(CN::FISHMONGER, "idle")}),
            })
            .byDefault(
                {says(CN::FISHMONGER, "Paws off my fish, unless you've got something shiny to trade.")}));
    add(object(SceneID::HARBOUR, "Poster", "Poster", STANDARD, "decor_Sign")
            .byDefault(
                {says(CN::FISHMONGER, "Isn't that lure gorgeous? I'd give anything for one like it.")}));
    // Done must stay ahead of the CanCollect rule. Fish is still CanCollect after it has been
    // taken, so in the other order she would go on gazing at the lure instead of chasing the
    // player off.
    add(object(SceneID::HARBOUR, CN::FISHMONGER, CN::FISHMONGER, CHARACTER, "character_Fishmonger")
            .rules({
                when({is(CN::FISHMONGER, "Done")}, {says(CN::FISHMONGER, "Go away, you swindler. Shoo!")}),
                when({is("Fish", "CanCollect")},
                     {says(ME, "She's too busy gazing at that lure to watch her fish.")}),
            })
            .byDefault({conversation({
                line(CN::FISHMONGER, "Fresh fish! Lovely fresh fish! Not for sale, mind."),
                line(ME, "A fishmonger who won't sell fish. Bold business model."),
            })}));
    // Needs no condition, because it starts hidden and is shown when the guard confiscates the
    // animal. Its results are the same as those of the guard's HoldingArmadillo rule; a change to
    // one belongs in the other, or the outcome would depend on which of the two was clicked.
    add(object(SceneID::HARBOUR, "ArmadilloPirate", "Armadillo", STANDARD,
               "character_Marshmallow.item_Armadillo")
            .hiddenAtStart()
            .byDefault({says(GUARD, ARMADILLO_BACK),
                        give("Armadillo", "Armadillo", "Item_Inventory_Armadillo"), state(GUARD, "Normal"),
                        standingPoint("Exit_Harbour_3", 1), hidden("ArmadilloPirate")}));
    // The confiscation happens only with Exit_Harbour_3 Open, so both rules hold while he has the
    // animal. HoldingArmadillo comes first, otherwise he would chat about the dinghy and not give
    // it back. Returning to Normal ends that rule.
    add(object(SceneID::HARBOUR, GUARD, GUARD, CHARACTER, "character_Marshmallow")
            .rules({
                when({is(GUARD, "HoldingArmadillo")},
                     {says(GUARD, ARMADILLO_BACK), give("Armadillo", "Armadillo", "Item_Inventory_Armadillo"),
                      state(GUARD, "Normal"), standingPoint("Exit_Harbour_3", 1), hidden("ArmadilloPirate")}),
                when({is("Exit_Harbour_3", "Open")},
                     {conversation({
                         line(GUARD, "The captain says you may take the dinghy. Row gently, it's new."),
                         line(ME, "I'll try not to sink it."),
                         line(GUARD, "And no animals aboard! Rules are rules."),
                     })}),
            })
            .byDefault({conversation({
                line(GUARD, "Hello! I guard the dinghy. It's very important work."),
                line(ME, "I can see it's taking its toll."),
            })}));
    // Normal is the nailed crate. Once it is Open, the second rule gives the cob as long as Corn
    // is still Normal, and hides the Corn object itself, since give(...) is told about the item
    // and not about the object in the scene. With Corn Collected neither rule holds and the
    // default says that nothing is left.
    add(object(SceneID::HARBOUR, "Crate", "Crate", STANDARD, "decor_Crate")
            .rules({
                when({is("Crate", "Normal")},
                     {says(ME, "Nailed shut. I'd need something to prise it open.")}),
                when({is("Corn", "Normal"), is("Crate", "Open")},
                     {give("Corn", "Corn", "Item_Inventory_Corn"), says(ME, CORN_TAKEN),
                      state("Corn", "Collected"), hidden("Corn")}),
            })
            .byDefault({says(ME, "Nothing left in there. I've had all the corn.")}));
    add(object(SceneID::HARBOUR, "Crab", "Crab", STANDARD, "decor_Crab")
            .byDefault({says(ME, "The crab's giving me a very pinchy look. I'll leave it be.")}));

    // ---- the deck ----
    add(object(SceneID::DECK, "Exit_Deck_1", "Exit", EXIT, "exit1")
            .rules({unloadTheCannon()})
            .byDefault({exitTo(SceneID::HARBOUR, "Exit_Harbour_2")}));
    // The cannon rule comes first here too: with the trapdoor Open and the cannon Loaded, the
    // click returns the armadillo and the player stays on deck.
    add(object(SceneID::DECK, "Exit_Deck_2", "Trapdoor", EXIT, "decor_Trapdoor")
            .rules({
                unloadTheCannon(),
                when({is("Exit_Deck_2", "Open")}, {exitTo(SceneID::BELOW_DECK, "Exit_BelowDeck_1")}),
            })
            .byDefault({says(ME, "The trapdoor won't budge. There must be a way to open it.")}));
    // The lever stores no state of its own; it reads and flips that of Exit_Deck_2. From Normal
    // the default sets Open and runs leverUp to leverDown; the next click finds Open, sets Normal
    // and runs the same frames backwards. The trapdoor's sound and movement hang in the results of
    // the lever's animation, so they follow the lever. The state and both animations must change
    // together, or the picture would contradict whether the player can go down.
    add(object(SceneID::DECK, "Lever", "Lever", STANDARD, "decor_Mast.lever")
            .rules({
                when({is("Exit_Deck_2", "Open")},
                     {state("Exit_Deck_2", "Normal"),
                      animate("Lever", "leverDown", "leverUp",
                              then({sound("SecretDoorMove_Sound"),
                                    animate("Exit_Deck_2", "doorOpen", "doorClosed")}))}),
            })
            .byDefault({state("Exit_Deck_2", "Open"),
                        animate("Lever", "leverUp", "leverDown",
                                then({sound("SecretDoorMove_Sound"),
                                      animate("Exit_Deck_2", "doorClosed", "doorOpen")}))}));
    // The door sound and the change of scene hang on the doorman's line, so he gets to speak
    // before the player is gone. The target name must match, letter for letter, the first object
    // of the captain's quarters.
    add(object(SceneID::DECK, "Exit_Deck_3", "Exit", EXIT, "decor_Door")
            .rules({
                unloadTheCannon(),
                when({is("Exit_Deck_3", "Open")},
                     {says(DOORMAN, "Shiver me timbers, a proper eyepatch! In you go, matey.",
                           then({sound("DoorOpenClose_Sound", 0.2),
                                 exitTo(SceneID::CAPTAINS_QUARTERS, "Exit_CaptainsQaurters_1")}))}),
            })
            .byDefault({conversation({
                line(DOORMAN, "Halt! Captain's quarters. Pirates only!"),
                line(ME, "I'm practically a pirate. I've been on a boat."),
                line(DOORMAN, "Everyone's been on a boat. Where's your eyepatch?"),
                line(ME, "I have two perfectly good eyes."),
                line(DOORMAN, "Then cover one up, like a proper pirate."),
                line(DOORMAN, "No patch, no passage. That's the code."),
            })}));
    add(object(SceneID::DECK, "Pendant", "Pendant", STANDARD, "decor_Chest.item_Pendant")
            .hiddenAtStart()
            .byDefault({pickUp("Item_Inventory_Pendant", "Pendant"),
                        says(ME, "A pretty pendant. Shiny enough to catch anyone's eye. Or a fish's.")}));
    // He has no state of his own in these rules: his tone follows Exit_Deck_3, so the talk and the
    // door cannot disagree about the eyepatch.
    add(object(SceneID::DECK, DOORMAN, DOORMAN, CHARACTER, "character_Muffin")
            .rules({
                when({is("Exit_Deck_3", "Open")},
                     {conversation({
                         line(DOORMAN, "Looking sharp, matey. That patch suits you."),
                         line(ME, "I know. I'm thinking of getting a second one."),
                         line(DOORMAN, "Two patches? Then you couldn't see a thing!"),
                         line(ME, "That was a joke."),
                         line(DOORMAN, "Pirates don't joke. Pirates plunder."),
                         line(ME, "Then I'll go and plunder the captain's cabin."),
                     })}),
            })
            .byDefault({conversation({
                line(ME, "Ahoy. Nice ship."),
                line(DOORMAN, "Ahoy yourself. I'm first muffin of the fleet, and the fiercest."),
                line(ME, "A muffin pirate. I've seen stranger things. Recently."),
                line(DOORMAN, "There's a ruthless buccaneer under all this icing, I'll have you know."),
                line(ME, "And what do you do around here?"),
                line(DOORMAN, "I guard the captain's door. Only real pirates get past me."),
                line(ME, "And what makes a real pirate?"),
                line(DOORMAN, "A proper eyepatch, for a start. Worn, not carried."),
            })}));
    // give(...) leaves the barrel standing on deck, so the rule for Normal and the Collected it
    // stores are what limit the player to one pouch. Any state other than Normal gets the refusal.
    add(object(SceneID::DECK, "Barrel", "Barrel", STANDARD, "decor_Barrel")
            .rules({
                when({is("Barrel", "Normal")},
                     {give("Gunpowder", "Gunpowder", "Item_Inventory_GunPowder"),
                      says(ME, "A pouch of gunpowder. What could possibly go wrong?"), state("Collected")}),
            })
            .byDefault({says(ME, "I've taken all the gunpowder I can safely carry. Which is not much.")}));
    // Powdered has no rule and gets the default line, so the cannon sounds the same with gunpowder
    // alone as it does when untouched, also after the armadillo has been taken back out.
    add(object(SceneID::DECK, "Cannon", "Cannon", STANDARD, "decor_Cannon")
            .rules({
                when({is("Cannon", "Loaded")},
                     {says(ME, "It's loaded. All it needs now is a light for the fuse.")}),
                when({is("Cannon", "Done")},
                     {says(ME, "What a shot. They'll be talking about that armadillo for years.")}),
            })
            .byDefault({says(ME, "A cannon. I've always wanted to fire one of these.")}));
    add(object(SceneID::DECK, "ChestDeck", "Chest", STANDARD, "decor_Chest")
            .rules({when({is("ChestDeck", "Open")},
                         {says(ME, "It's open. No more fiddling with locks required.")})})
            .byDefault({says(ME, "Locked tight. There must be a key for it somewhere.")}));
    add(object(SceneID::DECK, "CantGoHere", "Top Decks", INVISIBLE, "cantGoHere")
            .notWalkedTo()
            .byDefault({conversation({
                line(DOORMAN, "Oi! The top decks are off limits!"),
                line(ME, "Why, what's up there?"),
                line(DOORMAN, "Nothing you need, landlubber. Stay where I can see you."),
            })}));
    // The item name differs from the caption: the caption is that of the pirate on the island, but
    // the states of the two objects stay apart. His reminder lasts while the captain is
    // ReadyToGiveBanana; handing over the banana sets the captain to Done and brings back the
    // default thanks.
    add(object(SceneID::DECK, CN::MERINGUE_PIRATE_SHIP, CN::MERINGUE_PIRATE, CHARACTER, "character_Meringue")
            .hiddenAtStart()
            .rules({
                when({is(CAPTAIN, "ReadyToGiveBanana")},
                     {says(CN::MERINGUE_PIRATE_SHIP,
                           "Go and see " + CAPTAIN + "! He owes you a reward for saving me.")}),
            })
            .byDefault({conversation({
                line(CN::MERINGUE_PIRATE_SHIP,
                     "Thanks again for saving me. I'm never going near a stew pot again."),
            })}));
    add(object(SceneID::DECK, "Plank", "Plank", STANDARD, "decor_Plank")
            .byDefault({says(ME, "I'm not walking the plank. Not even for a laugh.")}));

    // ---- the galley below deck ----
    add(object(SceneID::BELOW_DECK, "Exit_BelowDeck_1", "Exit", EXIT, "exit1")
            .byDefault({exitTo(SceneID::DECK, "Exit_Deck_2")}));
    // The item name is Rum. The captain's bottle has the same caption but is the object RumBottle,
    // which can't be taken, so rules have to use the item name and not the caption.
    add(object(SceneID::BELOW_DECK, "Rum", "Rum", STANDARD, "item_RumBottle")
            .byDefault({pickUp("Item_Inventory_Rum", "Rum"),
                        says(ME, "A bottle of rum. For medicinal purposes. Other people's.")}));
    add(object(SceneID::BELOW_DECK, "Map", "Map", STANDARD, "item_Map")
            .byDefault({pickUp("Item_Inventory_Map", "Map"),
                        says(ME, "A sea chart. Somebody important will want this.")}));
    add(object(SceneID::BELOW_DECK, "Scroll", "Scroll", STANDARD, "item_Scroll")
            .hiddenAtStart()
            .byDefault({pickUp("Item_Inventory_BookPuzzleNote", "Scroll"),
                        says(ME, "A scroll with a pattern of books on it. That has to be a clue.")}));
    add(object(SceneID::BELOW_DECK, "KeyChest", "Key", STANDARD, "item_KeyChest")
            .hiddenAtStart()
            .byDefault({pickUp("Item_Inventory_KeyChest", "KeyChest"),
                        says(ME, "A small key. It was in his leg all along.")}));
    // The pile is Cannonballs, the item given is Cannonball. The pile stays in the scene and
    // merely changes its frame, and Collected keeps a second click from giving another ball.
    add(object(SceneID::BELOW_DECK, "Cannonballs", "Cannonballs", STANDARD, "item_CannonBalls")
            .rules({
                when({is("Cannonballs", "Normal")},
                     {give("Cannonball", "Cannonball", "Item_Inventory_CannonBall"), frame(2),
                      state("Collected"), says(ME, "One cannonball. My back will never forgive me.")}),
            })
            .byDefault({says(ME, "One cannonball is plenty. I'm not a pack mule.")}));
    // Can be taken only while the drawer is Open; the empty default means that a click in any
    // other state does nothing at all. Collected is read by DrawersBelowDeck, which then no longer
    // shows the key.
    add(object(SceneID::BELOW_DECK, "RustyKey", "Rusty Key", STANDARD, "decor_Drawers.item_RustyKey")
            .hiddenAtStart()
            .rules({
                when({is("DrawersBelowDeck", "Open")},
                     {pickUp("Item_Inventory_RustyKey", "RustyKey"),
                      says(ME, "A rusty key. Flaky, but it should still open something."),
                      state("RustyKey", "Collected")}),
            })
            .byDefault({}));
    add(object(SceneID::BELOW_DECK, "Rope", "Rope", STANDARD, "decor_Rope")
            .byDefault({says(ME, "A coil of rope. Purely decorative, like most of the crew.")}));
    add(object(SceneID::BELOW_DECK, "Octopus", "Octopus", STANDARD, "decor_Octopus")
            .byDefault({says(ME, "An octopus in a jar. It's giving me eight kinds of side-eye.")}));
    // The default conversation stores nothing and can be replayed in full; Done alone replaces it.
    add(object(SceneID::BELOW_DECK, CN::SKELETON, CN::SKELETON, CHARACTER, "Character_Skeleton")
            .rules({
                when({is(CN::SKELETON, "Done")},
                     {conversation({
                         line(CN::SKELETON, "You set a worm on my leg! I'll be hopping for a week."),
                         line(ME, "Think of it as a lighter, healthier you."),
                     })}),
            })
            .byDefault({conversation({
                line(ME, "Hello. You look... well preserved."),
                line(CN::SKELETON, "I'm a skeleton, mate. Preserving isn't my strong point."),
                line(ME, "What are you doing down here?"),
                line(CN::SKELETON, "Guarding the galley. Somebody has to stop the cook from cooking."),
                line(ME, "What happened to your leg?"),
                line(CN::SKELETON, "Lost it to a shark. This wooden one's better. Hollow, see?"),
                line(ME, "Hollow? What do you keep in it?"),
                line(CN::SKELETON, "Wouldn't you like to know."),
                line(ME, "I would, actually."),
                line(CN::SKELETON, "Then you'll have to get into it. Good luck, I'm very attached to it."),
                line(ME, "I could just ask nicely."),
                line(CN::SKELETON,
                     "Nothing gets into this leg. Except woodworm, and there's none on this ship."),
                line(ME, "Good to know."),
                line(CN::SKELETON, "Now clear off. I'm busy being dead."),
            })}));
    // Closing goes first, whatever has become of the key. The second rule opens the drawer without
    // the key once it is Collected, and the default opens it and shows the key. Traced with the
    // key left inside: the first click shows it and stores Open, the second closes and stores
    // Normal, and the third finds Normal but no Collected, so the default shows it again. Hiding
    // the key hangs in the results of the closing animation, so it stays in view until the drawer
    // is shut.
    add(object(SceneID::BELOW_DECK, "DrawersBelowDeck", "Drawer", STANDARD, "decor_Drawers")
            .rules({
                when({is("DrawersBelowDeck", "Open")},
                     {sound("DrawerOpen_Sound"),
                      animateSelf("closeDrawer", "endCloseDrawer", then({hidden("RustyKey")})),
                      state("Normal")}),
                when({is("DrawersBelowDeck", "Normal"), is("RustyKey", "Collected")},
                     {sound("DrawerOpen_Sound"), animateSelf("idle", "finishOpenDrawer"), state("Open")}),
            })
            .byDefault({sound("DrawerOpen_Sound"), animateSelf("idle", "finishOpenDrawer"), state("Open"),
                        shown("RustyKey")}));
    add(object(SceneID::BELOW_DECK, "Barrels", "Barrels", STANDARD, "decor_Barrels")
            .byDefault({says(ME, "Empty barrels. The crew has clearly been busy.")}));

    // ---- the captain's quarters ----
    add(object(SceneID::CAPTAINS_QUARTERS, "Exit_CaptainsQaurters_1", "Exit", EXIT, "decor_Exit")
            .byDefault({sound("DoorOpenClose_Sound", 0.2), exitTo(SceneID::DECK, "Exit_Deck_3")}));
    // Only the banana rule changes his state. It stores Done ahead of the speech, while the banana
    // comes with the results of the line; a later click matches Done and gives nothing more. The
    // other conversations can be repeated. In his first state he just introduces himself, and the
    // dinghy comes up once Exit_Harbour_3 has set AskAboutDinghy, so the player must have been
    // refused by the guard first.
    add(object(SceneID::CAPTAINS_QUARTERS, CAPTAIN, CAPTAIN, CHARACTER, "decor_TableSide.character_Donut")
            .rules({
                when({is(CAPTAIN, "Done")}, {says(CAPTAIN, "Busy, busy! Charts to read, doughnuts to eat.")}),
                when({is(CAPTAIN, "ReadyToGiveBanana")},
                     {state(CAPTAIN, "Done"),
                      says(CAPTAIN,
                           "You saved " + std::string(CN::MERINGUE_PIRATE) +
                               "! Have a banana, the finest in my collection.",
                           then({give("Banana", "Banana", "Item_Inventory_Banana")}))}),
                when({is(CAPTAIN, "ExpectingMap")},
                     {says(CAPTAIN, "Well? Where are my sea charts? They'll be below deck somewhere.")}),
                when({is(CAPTAIN, "AwaitingRescue")},
                     {says(CAPTAIN, "What are you dawdling for? Take the dinghy and rescue " +
                                        std::string(CN::MERINGUE_PIRATE) + "!")}),
                when({is(CAPTAIN, "AskAboutDinghy")},
                     {conversation({
                         line(CAPTAIN, "Ahoy! Welcome aboard the finest ship on the seven seas."),
                         line(ME, "I'd like to borrow your dinghy."),
                         line(CAPTAIN, "My dinghy? The dinghy is for emergencies only."),
                         line(ME, "It's an emergency. I'm cursed."),
                         line(CAPTAIN, "Everyone's cursed these days. That's no emergency."),
                         line(ME, "Then what counts as one?"),
                         line(CAPTAIN, "A crew member in peril, lad. Nothing less."),
                     })}),
            })
            .byDefault({conversation({
                line(CAPTAIN, "Ahoy! " + CAPTAIN + ", at your service."),
                line(ME, "Charmed. Nice hat."),
                line(CAPTAIN, "Thank you. Now don't touch anything."),
            })}));
    // Whether he sleeps is stored on HotSauce and not on him: CanCollect there changes his line,
    // the sauce and the sign at once.
    add(object(SceneID::CAPTAINS_QUARTERS, CN::SHARK, CN::SHARK, CHARACTER, "decor_FishTank.character_Shark")
            .rules({
                when({is("HotSauce", "CanCollect")},
                     {says(ME, "Sleeping like a baby. A baby with four hundred teeth.")}),
            })
            .byDefault({conversation({
                line(CN::SHARK, "Hungry. " + std::string(CN::SHARK) + " hungry."),
                line(ME, "Don't look at me like that."),
                line(CN::SHARK, std::string(CN::SHARK) + " want fish. Or fingers."),
                line(CAPTAIN, "Don't mind " + std::string(CN::SHARK) + ". He guards my hot sauce."),
                line(CN::SHARK, "Fish! Fish fish fish!"),
                line(CAPTAIN, "And nobody feeds him. There's a sign."),
            })}));
    // The captain protests, but the feather is taken all the same and his state stays as it was;
    // the same goes for Moustache.
    add(object(SceneID::CAPTAINS_QUARTERS, "Feather", "Feather", STANDARD, "decor_TableSide.item_Feather")
            .byDefault({pickUp("Item_Inventory_Feather", "Feather"),
                        says(CAPTAIN, "Oi! That's my writing quill! Pirates don't steal from pirates!")}));
    add(object(SceneID::CAPTAINS_QUARTERS, "Moustache", "Moustache", STANDARD, "item_Moustache")
            .byDefault({pickUp("Item_Inventory_Moustache", "Moustache"),
                        says(CAPTAIN, "That's my spare moustache! Bring it back! Eventually!")}));
    // Picking up the sauce does not move it off CanCollect, so the shark still sleeps and the sign
    // still says "Oops" afterwards. Storing Collected here would wake him again in the other two
    // rules.
    add(object(SceneID::CAPTAINS_QUARTERS, "HotSauce", "Hot Sauce", STANDARD, "decor_FishTank.item_HotSauce")
            .rules({
                when({is("HotSauce", "CanCollect")},
                     {pickUp("Item_Inventory_HotSauce", "HotSauce"),
                      says(ME, "Hot sauce, snatched from the jaws of a sleeping shark.")}),
            })
            .byDefault({says(ME, "I'm not reaching past those teeth. Not while he's awake.")}));
    add(object(SceneID::CAPTAINS_QUARTERS, "RumBottle", "Rum", STANDARD, "decor_TableSide.decor_RumBottle")
            .byDefault({says(CAPTAIN, "Hands off my rum, landlubber!")}));
    add(object(SceneID::CAPTAINS_QUARTERS, "SkullBust", "Skull", STANDARD, "decor_SkullBust")
            .byDefault({says(CAPTAIN, "Careful. That's the last fellow who touched my rum.")}));
    add(object(SceneID::CAPTAINS_QUARTERS, "BookGibberish", "Book", STANDARD,
               "decor_TableSide.decor_CapQ_Book03")
            .byDefault({says(ME, "'Advanced Gibberish for Beginners'. I'll wait for the sequel.")}));
    add(object(SceneID::CAPTAINS_QUARTERS, "Globe", "Globe", STANDARD, "decor_BookShelves.item_Globe")
            .byDefault({says(ME, "Spinning the globe won't get me anywhere.")}));
    // Reads the same CanCollect as the shark, so the remark turns to "Oops" together with his
    // sleep.
    add(object(SceneID::CAPTAINS_QUARTERS, "SharkSign", "Poster", STANDARD, "decor_SharkSign")
            .rules({when({is("HotSauce", "CanCollect")}, {says(ME, "'DO NOT FEED THE SHARK.' Oops.")})})
            .byDefault({says(ME, "'DO NOT FEED THE SHARK.' Noted. Probably.")}));
    add(object(SceneID::CAPTAINS_QUARTERS, "Foras", "Sign", STANDARD, "decor_Banner")
            .byDefault({says(ME, "The ship's motto: 'Plunder responsibly.'")}));
    add(object(SceneID::CAPTAINS_QUARTERS, "Book_Pirating101", "Book", STANDARD,
               "decor_TableFront.decor_Book_Pirating101")
            .byDefault({says(ME, "'Pirating 101'. Chapter one: get a hat.")}));
}

}  // namespace game

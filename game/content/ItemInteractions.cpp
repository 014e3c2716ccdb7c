// Every use of a dragged inventory item: combinations of two items and uses on the scene's objects,
// in the order in which a drop tries them, and the two entries that several rules share.

#include "game/content/ContentTables.h"
#include "game/content/Notation.h"

namespace game {

using namespace content;

namespace {

// These aliases name speakers in dialogue and also act as keys for states, so is(COLONEL, ...) and
// state(COLONEL, ...) address one and the same object. They are std::string objects filled during
// static initialisation, so the build functions must not run from another translation unit's
// static initialiser, where they could still be empty.
const std::string ME = CN::MAIN_CHARACTER;
const std::string GORVASH = CN::MUSHROOM;
const std::string CAPTAIN = CN::CAPTAIN_DOUGHNUTFACE;
const std::string COLONEL = CN::POPCORN;

// Lines that more than one rule says.
const std::string LURE_DONE = "Hook, feather and pendant. No fish alive could resist this lure.";
// The constants hold the words alone; the speaker is chosen in the row. This one is said by the
// fishmonger and SICK_OF_FISH by CN::NATIVE, while the others in this block are the hero's.
const std::string LURE_HALF = "Half a lure is no lure at all, my love. Finish it, then we'll talk.";
const std::string WORM_CAUGHT = "Got you, you greedy little wriggler.";
// The catch-all cannon row falls back to this when the cannon is neither Powdered, Loaded nor
// Done, which is why the wording can call it empty.
const std::string CANNON_NOT_READY = "The cannon isn't ready for anything yet. It's as empty as my patience.";
const std::string LOCK_OUT_OF_REACH = "I can't reach the lock from down here.";
// Said for both ChestDeck and SecretDoor when a key that does not fit is tried on a lock already
// opened, so the wording names neither the lock nor the key.
const std::string ALREADY_OPEN = "That's already open. Another key did the job.";
const std::string MARVIN_IS_OUT = "He's already out. No more keys, please.";
const std::string NOT_THE_BEES = "I'm not annoying a hive full of bees with that. I like my face unswollen.";
const std::string SICK_OF_FISH = "Fish, fish, fish. I'm sick of fish! My stew wants something meatier.";

}  // namespace

// Must run before buildItemInteractions, which puts both pointers into its rows; a row built
// earlier would receive a pointer that is not yet set. The entries are const and held by
// shared_ptr, so the rows that use one refer to a single object and none of them can change it for
// the others.
void ContentTables::buildSharedEntries() {
    // Tests for exactly 5. The five ingredient rows add 1 apiece and use up their item, so the
    // counter arrives at 5 with the last of them. A sixth ingredient would need this number
    // raised, or the ending would start with one item still to come. The sound and the credits
    // hang on the final line of dialogue, so they wait for the whole conversation.
    victoryCondition = std::make_shared<const ConditionalInteractionResults>(
        when({counterIs("victory", GORVASH, 5)},
             {conversation({
                 line(ME, "That's the lot. All five. Now brew your potion and lift this curse."),
                 line(GORVASH, "Potion? Ah. Yes. About that."),
                 line(ME, "About what?"),
                 line(GORVASH, "There is no potion. That list was my shopping."),
                 line(GORVASH, "Hot sauce, beans, a banana... I'm cooking a very ambitious dinner."),
                 line(GORVASH, "And the curse was, strictly speaking, a little light theatre."),
                 line(ME, "You sent me to a desert island for your groceries."),
                 line(GORVASH, "And you did it beautifully. I'd hire you again."),
                 line(ME, "I'd rather be cursed."),
                 line(GORVASH, "That can be arranged. Dinner's at eight!",
                      then({sound("Victory_Sound"), gotoCredits()})),
             })}));

    // Both tests must hold: the colonel has asked for a blonde moustache and the hero has no dye
    // yet. The second keeps a bottle already held from being given again. The bottle is handed
    // over on the sixth of eight lines, and the same step puts the idle animation back from
    // idleRight; without it she would keep the pose set at the start.
    hairDyeInteraction = std::make_shared<const ConditionalInteractionResults>(
        when({is(COLONEL, "AwaitingMoustache"), doesNotOwn("HairDye")},
             {idle(CN::SKELLAN_LADY, "idleRight"),
              conversation({
                  line(ME, "That golden hair of yours. Natural, is it?"),
                  line(CN::SKELLAN_LADY, "As natural as a three-penny wig, darling. It's dye."),
                  line(ME, "A certain colonel wants a moustache in exactly that shade."),
                  line(CN::SKELLAN_LADY, "A blonde moustache? Bold. I respect bold."),
                  line(ME, "So you'll share?"),
                  line(CN::SKELLAN_LADY, "Take a bottle. Dab it on, wait a minute, and don't lick it.",
                       then({give("HairDye", "Hair Dye", "Item_Inventory_HairDye"),
                             idle(CN::SKELLAN_LADY, "idle")})),
                  line(ME, "I had no plans to lick it."),
                  line(CN::SKELLAN_LADY, "Everybody says that."),
              })}));
}

// Appends the rows, whose order is part of the behaviour: specific pairs stand ahead of the
// wildcard rows that would also fit them. A row names two things, says what happens to the item,
// may list conditions with their own results, and ends with the results used when no condition
// holds. Nothing here clears the list, so a second call would add the rows again.
void ContentTables::buildItemInteractions() {
    // A reference, so that push_back fills the member itself; a copy would be discarded when the
    // function ends.
    auto& rows = pickUpItemInteractions;

    // 1-12: combinations of two inventory items.
    rows.push_back(
        combine("BroomHandle", "HookHand", REMOVES_BOTH,
                {give("HookBroom", "Extra Long Hook", "Item_Inventory_HookBroom"),
                 says(ME, "An extra long hook. Now for something that thinks it's out of reach.")}));
    // The order of the two names matters because of REMOVES_SECOND: the fabric is used up and the
    // scissors stay. Swapping the names would take the scissors instead.
    rows.push_back(combine("Scissors", "BlackFabric", REMOVES_SECOND,
                           {give("FabricPatch", "Patch-shaped fabric", "Item_Inventory_Eyepatch"),
                            says(ME, "Snip, snip. It's starting to look like an eyepatch.")}));
    // Refused without loss, because the string is needed once the fabric has been cut to shape,
    // and no row here gives either of them back.
    rows.push_back(
        combine("String", "BlackFabric", KEEPS_BOTH,
                {says(ME, "Tie that whole sheet round my head? It wants cutting to size first.")}));
    // Last step of the chain from BlackFabric through FabricPatch to Eyepatch. The picture names
    // run one step apart from the item keys: FabricPatch shows Item_Inventory_Eyepatch and
    // Eyepatch shows Item_Inventory_EyepatchWithString, so do not try to match them up by name.
    rows.push_back(combine("FabricPatch", "String", REMOVES_BOTH,
                           {give("Eyepatch", "Eyepatch", "Item_Inventory_EyepatchWithString"),
                            says(ME, "One eyepatch, hand-made. Arr, and so on.")}));
    // This uses up the dark moustache, but the colonel has seen it by then: hairDyeInteraction
    // hands over the dye only after he has entered AwaitingMoustache.
    rows.push_back(combine("Moustache", "HairDye", REMOVES_BOTH,
                           {give("DyedMoustache", "Dyed Moustache", "Item_Inventory_Moustache_Dyed")}));
    // The lure can be built in two orders: hook and feather, then pendant, or hook and pendant,
    // then feather. The two halves need separate keys because the key is what records which part
    // is still to be added; both routes end in the same Lure.
    rows.push_back(
        combine("FishHook", "Feather", REMOVES_BOTH,
                {give("LureFishHookFeather", "Half-finished Lure", "Item_Inventory_Lure_FishhookFeather")}));
    rows.push_back(
        combine("FishHook", "Pendant", REMOVES_BOTH,
                {give("LureFishHookPendant", "Half-finished Lure", "Item_Inventory_Lure_FishhookPendant")}));
    rows.push_back(combine("LureFishHookFeather", "Pendant", REMOVES_BOTH,
                           {says(ME, LURE_DONE), give("Lure", "Lure", "Item_Inventory_LureFull")}));
    rows.push_back(combine("LureFishHookPendant", "Feather", REMOVES_BOTH,
                           {says(ME, LURE_DONE), give("Lure", "Lure", "Item_Inventory_LureFull")}));
    // The fish becomes collectable once the fishmonger has the lure, and the mixture made here is
    // what the shark accepts. Fish and pills offered to the shark separately are turned down and
    // kept, so this step stays possible.
    rows.push_back(combine("SleepingPills", "Fish", REMOVES_BOTH,
                           {says(ME, "One fish, lightly seasoned with sleeping pills."),
                            give("DruggedFish", "Drugged Fish", "Item_Inventory_DruggedFish")}));
    // Both are kept, here and in the next row, because they have other work to do: the hook goes
    // into the lure, the worm to the skeleton and the string into the eyepatch.
    rows.push_back(combine("FishHook", "Worm", KEEPS_BOTH,
                           {says(ME, "I'm not going fishing. I'm a hero, not a hobbyist.")}));
    rows.push_back(combine("FishHook", "String", KEEPS_BOTH,
                           {says(ME, "A hook on a string is still fishing, and I've said no to fishing.")}));

    // 13-17: the five ingredients handed to The Gorvash; the fifth reaches the shared ending.
    rows.push_back(use("BakedBeans", GORVASH, REMOVES_THE_ITEM, {victoryCondition},
                       {completed("BakedBeans"), pre(counterUp("victory", GORVASH, 1)),
                        says(GORVASH, "Beans! Splendid. A tin of pure destiny.")}));
    // The counter is raised inside pre so that victoryCondition sees the new value in the same
    // drop. With three items delivered, a fourth makes the counter 4 and gets plain thanks; the
    // next makes it 5 and reaches the ending. Raised after the test, the fifth delivery would
    // still read 4, and there is no sixth to try again.
    rows.push_back(use("DragonEgg", GORVASH, REMOVES_THE_ITEM, {victoryCondition},
                       {completed("DragonEgg"), pre(counterUp("victory", GORVASH, 1)),
                        says(GORVASH, "A genuine dragon's egg! Still a little tacky. Never mind.")}));
    // The ingredients lie at the ends of separate chains: hot sauce after the shark sleeps, milk
    // after the muffin, beans behind the ruby door, the painted egg from the artist, and the
    // banana once the captain is ReadyToGiveBanana. They can therefore arrive in any order, which
    // is why a counter is used and not a sequence of states.
    rows.push_back(use("HotSauce", GORVASH, REMOVES_THE_ITEM, {victoryCondition},
                       {completed("HotSauce"), pre(counterUp("victory", GORVASH, 1)),
                        says(GORVASH, "Hot sauce! My eyes are watering already. Thank you.")}));
    // The item key stands twice in these rows, as the thing dropped and inside completed. A row
    // copied for another ingredient needs both changed.
    rows.push_back(use("ChocolateMilk", GORVASH, REMOVES_THE_ITEM, {victoryCondition},
                       {completed("ChocolateMilk"), pre(counterUp("victory", GORVASH, 1)),
                        says(GORVASH, "Chocolate milk! Full fat, I trust. Marvellous.")}));
    rows.push_back(use("Banana", GORVASH, REMOVES_THE_ITEM, {victoryCondition},
                       {completed("Banana"), pre(counterUp("victory", GORVASH, 1)),
                        says(GORVASH, "A banana, perfectly curved. You have my gratitude, briefly.")}));

    // 18-65: uses on scene objects.
    rows.push_back(use("DruggedFish", CN::SHARK, REMOVES_THE_ITEM,
                       {state("HotSauce", "CanCollect"), sound("SharkEat_Sound", 1.4),
                        animate("SharkAnims", "eating", "sleeping", {soundAt("SharkSleep_Sound", 40, 0.5)},
                                then({says(CAPTAIN, "Who fed " + std::string(CN::SHARK) +
                                                        "? The sign says DO NOT FEED THE SHARK! Does "
                                                        "nobody read any more?")}))}));
    // Idle and talking animations are switched together, so the lure does not vanish when the
    // fishmonger starts or stops speaking. Setting Fish to CanCollect is the actual reward and
    // opens the way to the drugged fish.
    rows.push_back(use(
        "Lure", CN::FISHMONGER, REMOVES_THE_ITEM,
        {idle(CN::FISHMONGER, "idleLure"), talk(CN::FISHMONGER, "talkingLure"), state("Fish", "CanCollect"),
         says(CN::FISHMONGER,
              "Ooh! A real lure, just like the one on my poster! I can't take "
              "my eyes off it!")}));
    // A half lure stays in the inventory, since it must still be combined with its last part. The
    // two halves are different items, hence two rows with one shared line.
    rows.push_back(use("LureFishHookFeather", CN::FISHMONGER, WALKS, {says(CN::FISHMONGER, LURE_HALF)}));
    rows.push_back(use("LureFishHookPendant", CN::FISHMONGER, WALKS, {says(CN::FISHMONGER, LURE_HALF)}));
    // Putting the patch on is what opens Exit_Deck_3; showing it to the muffin pirate changes
    // nothing and merely earns a hint to wear it.
    rows.push_back(use("Eyepatch", ME, REMOVES_THE_ITEM,
                       {state("Exit_Deck_3", "Open"), givePatch(),
                        says(ME, "Arr. I'm a pirate now. Where's my ship, my parrot and my pension?")}));
    // The hook and the broom both fail on their own and are kept, because combining them into
    // HookBroom is the way to reach the bottle.
    rows.push_back(use("HookHand", "BottleMessage", WALKS,
                       {says(ME, "The hook's fine, but my arm isn't long enough to go with it.")}));
    rows.push_back(use("BroomHandle", "BottleMessage", WALKS,
                       {says(ME, "The broom reaches it, but it only pushes the bottle further out.")}));
    // The bottle is a scene object and an inventory item under one key. The give adds the item and
    // hidden takes the object out of the scene; without the second it would be seen in both
    // places.
    rows.push_back(use("HookBroom", "BottleMessage", REMOVES_THE_ITEM,
                       {give("BottleMessage", "Message in a bottle", "Item_Inventory_BottleMessage"),
                        hidden("BottleMessage"), says(ME, "Hooked it! And there's a message inside.")}));
    // The branches differ in the animation alone: eatApple2 when the log is in LeftSide, eatApple1
    // otherwise. The apple is used up either way, so both must end by giving the worm. Caught is
    // set at once and not in the then, so the log has left its old state before the munching ends.
    rows.push_back(
        use("Apple", "WormLog", REMOVES_THE_ITEM,
            {when({is("WormLog", "LeftSide")},
                  {state("WormLog", "Caught"),
                   animate("WormLog", "eatApple2", "noWorm", {soundAt("WormMunchShort_Sound", 100)},
                           then({give("Worm", "Worm", "Item_Inventory_Worm"), says(ME, WORM_CAUGHT)}))})},
            {state("WormLog", "Caught"),
             animate("WormLog", "eatApple1", "noWorm", {soundAt("WormMunchShort_Sound", 100)},
                     then({give("Worm", "Worm", "Item_Inventory_Worm"), says(ME, WORM_CAUGHT)}))}));
    // The worm is kept, as it is still needed for the skeleton.
    rows.push_back(use("Worm", "WormLog", WALKS, {says(ME, "It's not going back in there. It's mine now.")}));
    // The animation runs in two parts, wormReleased to itemAppear and from there to idleNoLeg, so
    // that the scroll and the small key can be shown exactly at the join. The idle and talking
    // animations change as well, or the leg would be back as soon as the skeleton rests or speaks.
    rows.push_back(use("Worm", CN::SKELETON, REMOVES_THE_ITEM,
                       {idle(CN::SKELETON, "idleNoLeg"), talk(CN::SKELETON, "talkingNoLeg"),
                        state(CN::SKELETON, "Done"), sound("WormMunch_Sound"),
                        animate("SkeletonAnims", "wormReleased", "itemAppear",
                                then({shown("Scroll"), shown("KeyChest"),
                                      animate("SkeletonAnims", "itemAppear", "idleNoLeg")}))}));
    // This is where the rum has to go: the drop opens Exit_Forest_3 and leaves the hive Drunk.
    rows.push_back(use("Rum", "Flowers", REMOVES_THE_ITEM,
                       {state("Exit_Forest_3", "Open"), state("Beehive", "Drunk"), frame("Flowers", 2),
                        animate("Beehive", "flowers", "drunk"),
                        says(ME, "A criminal waste of good rum, but the bees seem to appreciate it."),
                        sound("Bees_Sound")}));
    // A hint towards the flowers. The bottle must survive this mistake, because pouring it on the
    // flowers is what opens the forest exit.
    rows.push_back(
        use("Rum", "Beehive", WALKS,
            {says(ME, "I'm not pouring it into the hive. Somewhere the bees like to visit, maybe."),
             sound("Bees_Sound")}));
    // Three nested steps keep the scene in order: the plinth stops, then the wizard is shown and
    // plays his entrance, then he settles into his idle frame and speaks. Moved out of their then
    // lists, the lines could start before he is there.
    rows.push_back(use(
        "Cannonball", "Plinth", REMOVES_THE_ITEM,
        {sound("Plinth_Sound"),
         animate(
             "Plinth", "cannonball", "stopped",
             then({shown(CN::WIZARD), sound("FairyDust_Sound"), sound("WizardWhoosh_Sound"),
                   animate("WizardAnims", "appear", "finishAppear",
                           then({frame("WizardAnims", "idle"),
                                 conversation({
                                     line(CN::WIZARD, "Who rang my plinth? I was busy potting in my shed!"),
                                     line(CN::WIZARD, "Summoned. Again. Fine! What is it?"),
                                 })}))}))}));
    // Sets the state that the captain's map row tests. Until the bottle has been delivered, the
    // captain sends the map away.
    rows.push_back(use("BottleMessage", CAPTAIN, REMOVES_THE_ITEM,
                       {state(CAPTAIN, "ExpectingMap"),
                        conversation({
                            line(CAPTAIN, "This is " + std::string(CN::MERINGUE_PIRATE) +
                                              "'s scrawl! He's stranded on some island!"),
                            line(CAPTAIN, "Typical " + std::string(CN::MERINGUE_PIRATE) +
                                              ". Can't even get marooned quietly."),
                            line(CAPTAIN, "Fetch me my sea charts and I'll plot a course to fetch him."),
                        })}));
    rows.push_back(use("Map", CN::MARSHMALLOW_PIRATE, WALKS,
                       {conversation({
                           line(ME, "Fancy a look at a map?"),
                           line(CN::MARSHMALLOW_PIRATE, "Ooh, not mine to look at. That's for the captain."),
                       })}));
    // The row uses WALKS and removes the map by hand inside the condition, because a refused map
    // must stay with the player. With REMOVES_THE_ITEM, offering it too early would swallow it and
    // Exit_Harbour_3 could not be opened by this row any more. The same pattern is used below
    // wherever an item is accepted in one state and refused in others. The captain goes from
    // ExpectingMap to AwaitingRescue here, and to ReadyToGiveBanana when the cage is unlocked.
    rows.push_back(use(
        "Map", CAPTAIN, WALKS,
        {when({is(CAPTAIN, "ExpectingMap")},
              {removeItem("Map"), state(CAPTAIN, "AwaitingRescue"), state("Exit_Harbour_3", "Open"),
               conversation({
                   line(CAPTAIN, "My charts! Now then, the island is... just there. Easy."),
                   line(CAPTAIN, "I'm far too important to row, so you can borrow my dinghy."),
                   line(CAPTAIN,
                        "Tell the " + std::string(CN::MARSHMALLOW_PIRATE) + " on the jetty that I said so."),
               })})},
        {says(CAPTAIN, "Put my charts back where you found them, landlubber!")}));
    // First step of the cannon's sequence: Powdered here, Loaded by the armadillo, Done by the
    // matches. The later steps test for the exact state before them, so this one needs no
    // condition.
    rows.push_back(use("Gunpowder", "Cannon", REMOVES_THE_ITEM,
                       {state("Cannon", "Powdered"),
                        animate("Cannon", "addGunpowder", "finishGunpowder",
                                then({says(ME, "Powder's in. Now it needs something to shoot.")}))}));
    // Accepted in the Powdered state alone. Offered to an empty cannon, the armadillo is refused
    // and kept, so it can be tried again after the powder.
    rows.push_back(
        use("Armadillo", "Cannon", WALKS,
            {when({is("Cannon", "Powdered")},
                  {removeItem("Armadillo"), state("Cannon", "Loaded"), frame("Cannon", "addArmadillo"),
                   says(ME, "In you go, little fella. You're going on a trip."),
                   standingPoint("Exit_Harbour_3", 2)})},
            {says(ME, CANNON_NOT_READY)}));
    // Powder by itself is not enough: in Powdered the test for Loaded fails, and the matches are
    // kept. After firing, the animal turns up as ArmadilloIsland, a separate key, so that the rows
    // for the cannon and for the stew pot cannot be confused.
    rows.push_back(use("Matches", "Cannon", WALKS,
                       {when({is("Cannon", "Loaded")},
                             {removeItem("Matches"), shown("ArmadilloIsland"), state("Cannon", "Done"),
                              says(ME, "Fire in the hole!"), sound("FuseCannon_Sound"),
                              animate("Cannon", "addMatch", "cannonFinished",
                                      then({frame("Cannon", "idle"), says(ME, "Bullseye! Probably.")}))})},
                       {says(ME, "There's nothing in it to fire.")}));
    // The key comes in the then of the spoken line, so it is handed over as the words announce it.
    rows.push_back(use("ArmadilloIsland", CN::NATIVE, REMOVES_THE_ITEM,
                       {frame("ArmadilloPot", 2), state(CN::NATIVE, "Done"),
                        says(CN::NATIVE, "An armadillo! Now that's a proper stew! Here, have the cage key.",
                             then({give("KeyCage", "Key", "Item_Inventory_KeyCage")}))}));
    // Standing point 2 has to be in force before the throw, hence the pre; the last result sets
    // point 1 for later visits, when the cage is on the ground. The fall is tied to the hitPoint
    // label of the throw, so the cage drops when the star arrives and not when it leaves the hand.
    // CutDown is the state that lets the cage key work.
    rows.push_back(
        use("Shuriken", CN::MERINGUE_PIRATE, REMOVES_THE_ITEM,
            {pre(standingPoint(CN::MERINGUE_PIRATE, 2)), state(CN::MERINGUE_PIRATE, "CutDown"),
             sound("ShurikenThrow_Sound"),
             specialAnimation(
                 "throw", "hitPoint",
                 then({animate(CN::MERINGUE_PIRATE, "falling", "fallen", {soundAt("CageImpact_Sound", 10)},
                               then({says(CN::MERINGUE_PIRATE, "Ow! My meringue! ...Thanks, I think.")}))})),
             standingPoint(CN::MERINGUE_PIRATE, 1)}));
    // The same reply needs two entries. Tests inside one when must hold together, and the pirate
    // cannot be CutDown and Freed at the same time, so a merged entry would not match.
    rows.push_back(
        use("Scissors", CN::MERINGUE_PIRATE, WALKS,
            {when({is(CN::MERINGUE_PIRATE, "CutDown")}, {says(ME, "I'm not giving a meringue a trim.")}),
             when({is(CN::MERINGUE_PIRATE, "Freed")}, {says(ME, "I'm not giving a meringue a trim.")})},
            {says(ME,
                  "He's far too high up, and these little scissors would never get through that "
                  "rope.")}));
    // Works after the shuriken has brought the cage down; before that the lock is out of reach and
    // the key is kept. One success touches several places: the captive's state and animations, his
    // second figure on the ship, and the captain, who becomes ready to part with the banana. No
    // entry for Freed is needed, because the key is gone by then.
    rows.push_back(use(
        "KeyCage", CN::MERINGUE_PIRATE, WALKS,
        {when({is(CN::MERINGUE_PIRATE, "CutDown")},
              {removeItem("KeyCage"), state(CN::MERINGUE_PIRATE, "Freed"),
               state(CAPTAIN, "ReadyToGiveBanana"), shown(CN::MERINGUE_PIRATE_SHIP),
               idle(CN::MERINGUE_PIRATE, "idleFree"), talk(CN::MERINGUE_PIRATE, "talkingFree"),
               updateItemClip("character_Meringue.character.parts", "MeringueAnims"), sound("Unlock_Sound"),
               animate("MeringueAnims", "lockOpen", "idleFree",
                       then({says(CN::MERINGUE_PIRATE,
                                  "Free! I'm free! Back to the ship, and not a stew pot in sight!")}))})},
        {says(ME, LOCK_OUT_OF_REACH)}));
    // Here the condition covers the case where nothing is left to do, and the fallback does the
    // work. The crowbar is kept and can be dropped on the crate again, so without the Open test
    // the smashing and the corn would be repeated.
    rows.push_back(
        use("Crowbar", "Crate", WALKS,
            {when({is("Crate", "Open")}, {says(ME, "It's already open. I'm thorough, not destructive.")})},
            {state("Crate", "Open"), shown("Corn"), sound("CrateSmash_Sound"),
             animate("Crate", "crowbar", "finishCrowbar",
                     then({says(ME, "All that effort for a crate of corn.")}))}));
    // The two conditions exclude each other through doesNotOwn and owns, so their order does not
    // matter. Before the colonel has asked for blonde, neither holds and the fallback gives
    // nothing away.
    rows.push_back(use(
        "Moustache", CN::SKELLAN_LADY, WALKS,
        {hairDyeInteraction, when({is(COLONEL, "AwaitingMoustache"), owns("HairDye")},
                                  {says(ME, "She's already given me her hair dye. Greed is unbecoming.")})},
        {says(ME, "I've no reason to show her a moustache. Yet.")}));
    // Points to hair dye, but not before the colonel has turned down the dark moustache; until
    // then the question about blonde would make no sense.
    rows.push_back(use("Moustache", CN::ARTIST, WALKS,
                       {when({is(COLONEL, "AwaitingMoustache")},
                             {conversation({
                                 line(ME, "Could you paint this moustache blonde?"),
                                 line(CN::ARTIST, "Paint? On hair? Darling, that's what hair dye is for."),
                             })})},
                       {says(CN::ARTIST, "I have a moustache already, thank you. It's my finest work.")}));
    // Unconditional, so showing the moustache again repeats the scene and sets the same state. It
    // cannot pull the colonel back from GotMoustache, because dyeing has used up the dark
    // moustache by then. The item is kept, since it is the one to be dyed.
    rows.push_back(use("Moustache", COLONEL, WALKS,
                       {state(COLONEL, "AwaitingMoustache"),
                        conversation({
                            line(COLONEL, "A moustache! Ten-hut! Let me see it!"),
                            line(COLONEL, "No, no, no. Dark is for sergeants. A colonel wears blonde."),
                            line(ME, "It's a moustache. It goes under your nose. What more do you want?"),
                            line(COLONEL, "Blonde, soldier! Golden as fresh popcorn! Dismissed!"),
                            line(ME, "Right. A blonde moustache. Naturally."),
                        })}));
    // The talk waits until the moustache is on. The muffin is given on the colonel's line that
    // offers it, one line before the end, and is what buys the milk from CN::RED.
    rows.push_back(use(
        "DyedMoustache", COLONEL, REMOVES_THE_ITEM,
        {state(COLONEL, "GotMoustache"), shown("PopcornMoustache"),
         animate(
             "PopcornAnims", "putOnMoustache", "finishPutOn",
             then({conversation({
                 line(COLONEL, "Magnificent! I am a colonel once more!"),
                 line(ME, "Splendid. Any chance of some chocolate milk by way of thanks?"),
                 line(COLONEL, "Chocolate milk? I'm made of popcorn, not dairy."),
                 line(ME, "Then what have you got?"),
                 line(COLONEL, "A chocolate muffin from the mess tent. Take it, with my compliments!",
                      then({give("ChocolateMuffin", "Chocolate Muffin", "Item_Inventory_ChocolateMuffin")})),
                 line(ME, "A muffin. I'm sure somebody has a sweet tooth."),
             })}))}));
    // The milk becomes collectable at once, while the animation waits for the line to finish. It
    // ends on idleMuffin, the same label that idle was set to, so it runs straight into the
    // resting pose.
    rows.push_back(use("ChocolateMuffin", CN::RED, REMOVES_THE_ITEM,
                       {state(CN::RED, "GotMuffin"), idle(CN::RED, "idleMuffin"), shown("MuffinRed"),
                        state("ChocolateMilk", "CanCollect"),
                        says(CN::RED, "A chocolate muffin? ...Fine. The milk's yours. Don't watch me eat.",
                             then({animate("RedAnims", "getMuffin", "idleMuffin")}))}));
    // An exchange: the mug leaves the inventory and comes back filled as a different item, which
    // is why the next row deals with Coffee and not with Mug.
    rows.push_back(use("Mug", "Kettle", REMOVES_THE_ITEM,
                       {sound("FillMug_Sound"), give("Coffee", "Coffee", "Item_Inventory_MugWithCoffee")}));
    // The drunkard must be in Visited, a state that no row in this function sets; otherwise the
    // coffee is refused and kept. Sobering him up is also what makes the artist appear, and the
    // artist is needed to paint the dragon's egg.
    rows.push_back(use(
        "Coffee", CN::DRUNKARD, WALKS,
        {when({is(CN::DRUNKARD, "Visited")},
              {shown(CN::ARTIST), removeItem("Coffee"), idle(CN::DRUNKARD, "idleSober"),
               talk(CN::DRUNKARD, "soberTalking"), state(CN::DRUNKARD, "Done"), sound("DrinkCoffee_Sound"),
               animate("SkellanAnims", "drinkCoffee", "finishDrinkCoffee",
                       then({says(CN::DRUNKARD,
                                  "Whoa. Everything's so... clear. Out to my easel, "
                                  "at once!")}))})},
        {says(CN::DRUNKARD, "Coffee? Hic. Why would anyone want to be sober? Who even are you?")}));
    // The flight is played on Sign, so the Chicken object is hidden and the egg shown straight
    // away. ChickenLeft waits for the end of the frames, which keeps the beans from being watered
    // while the bird is still on its way.
    rows.push_back(
        use("Corn", "Chicken", REMOVES_THE_ITEM,
            {sound("Chicken_Sound"), shown("ChickenEgg"), hidden("Chicken"), sound("WingFlaps1_Sound"),
             animate("Sign", 1, 176, {soundAt("WingFlaps2_Sound", 145)},
                     then({state("ChickenEgg", "ChickenLeft")}))}));
    // PlantedBeans is two things here: a state of Soil, tested when watering, and a scene object
    // that is shown now and hidden again once the beans grow.
    rows.push_back(
        use("MagicBeans", "Soil", REMOVES_THE_ITEM, {state("Soil", "PlantedBeans"), shown("PlantedBeans")}));
    rows.push_back(use("Bucket", "Water", REMOVES_THE_ITEM,
                       {sound("WaterSlosh_Sound"),
                        give("BucketWithWater", "Bucket of water", "Item_Inventory_BucketWithWater")}));
    // The stricter condition has to come first. With planted beans and the chicken gone, both
    // entries fit, and in the reverse order the warning would win and the beans could not grow.
    // With planted beans and the chicken still there, the first fails and the second warns; bare
    // soil fits neither and gets the fallback. The water is used up on success alone. The egg
    // becomes collectable after its fall, not before.
    rows.push_back(
        use("BucketWithWater", "Soil", WALKS,
            {when({is("Soil", "PlantedBeans"), is("ChickenEgg", "ChickenLeft")},
                  {removeItem("BucketWithWater"), state("Soil", "GrownBeans"), hidden("PlantedBeans"),
                   standingPoint("ChickenEgg", 2), sound("GrowBeans_Sound"),
                   animate("Sign", "growBeansStart", "growBeansFinish",
                           {soundAt("EggNudge_Sound", "eggFall"), soundAt("Thud1_Sound", "thud1"),
                            soundAt("Thud2_Sound", "thud2"), soundAt("Thud3_Sound", "thud3")},
                           then({state("ChickenEgg", "CanCollect")}))}),
             when({is("Soil", "PlantedBeans")},
                  {says(ME, "Better not grow them while that chicken's still sitting up there.")})},
            {says(ME, "Watering bare soil? I ought to plant something first.")}));
    // The small egg is kept, because the wizard has to enlarge it before the artist will take it.
    rows.push_back(use("ChickenEgg", CN::ARTIST, WALKS,
                       {conversation({
                           line(ME, "Could you paint this into a dragon's egg?"),
                           line(CN::ARTIST, "That? It's a chicken's egg, darling. Dragons would laugh."),
                           line(CN::ARTIST, "Bring me something big. Something monumental!"),
                       })}));
    // The small egg goes at the drop and the large one arrives when the magic ends, so for the
    // length of the scene the player holds neither. The last step returns the wizard to his idle
    // frame, which the magic animation does not do by itself.
    rows.push_back(use("ChickenEgg", CN::WIZARD, REMOVES_THE_ITEM,
                       {state(CN::WIZARD, "Done"),
                        conversation({
                            line(CN::WIZARD, "An egg? Small. Pathetic. I can fix that."),
                            line(ME, "Make it big. Dragon big."),
                            line(CN::WIZARD, "Stand back, and don't touch the sparkles.",
                                 then({sound("WizardLaser_Sound"),
                                       animate("WizardAnims", "magic", "finishMagic",
                                               then({give("LargeEgg", "Large Egg", "Item_Inventory_LargeEgg"),
                                                     says(ME, "Now that's an egg. Much obliged, wizard."),
                                                     frame("WizardAnims", "idle")}))})),
                        })}));
    // The dialogue is split in two because the painting has to play between the second line and
    // the third. A single conversation would run on without it. The result is the DragonEgg that
    // counts as an ingredient, though its picture is named after the large egg.
    rows.push_back(use(
        "LargeEgg", CN::ARTIST, REMOVES_THE_ITEM,
        {conversation({
            line(ME, "Big enough for you now?"),
            line(CN::ARTIST, "Monumental! Hold still, inspiration is coming.",
                 then({animate(
                     "ArtistAnims", 13, 62,
                     then({conversation({
                         line(CN::ARTIST, "Behold: a dragon's egg. Don't show it to any dragons.",
                              then({give("DragonEgg", "Dragon's Egg", "Item_Inventory_LargeEggPainted")})),
                         line(ME, "A masterpiece of forgery."),
                     })}))})),
        })}));
    // Sets Open, the state by which the rows for the wrong keys tell that the chest is done with.
    // The pendant is shown when the lid animation has ended.
    rows.push_back(use("RustyKey", "ChestDeck", REMOVES_THE_ITEM,
                       {state("ChestDeck", "Open"), sound("Unlock_Sound"),
                        animate("ChestDeck", "openAnim", "opened", then({shown("Pendant")}))}));
    // Despite its name, KeyChest belongs to SecretDoor, and RustyKey is the one that fits
    // ChestDeck. The state written here is done in lower case, and the rows below compare with
    // that same spelling, so change them together.
    rows.push_back(use("KeyChest", "SecretDoor", WALKS,
                       {when({is("SecretDoor", "ReadyToOpen")},
                             {sound("Unlock_Sound"), removeItem("KeyChest"), frame("SecretDoor", "opened"),
                              state("SecretDoor", "done"), shown("Ruby")})},
                       {says(ME, "I don't see anything there for this key to open.")}));
    // The key is kept on either reply, as it is still needed for the secret door.
    rows.push_back(use("KeyChest", "ChestDeck", WALKS,
                       {when({is("ChestDeck", "Open")}, {says(ME, ALREADY_OPEN)})},
                       {says(ME, "Too small for this lock. It must open something else.")}));
    rows.push_back(use("KeyCage", "ChestDeck", WALKS,
                       {when({is("ChestDeck", "Open")}, {says(ME, ALREADY_OPEN)})},
                       {says(ME, "This key is for a cage, not a chest.")}));
    // Two states count as opened, done and empty, and need an entry apiece because one object
    // cannot be in both. In other states the hero explains why this key is wrong.
    rows.push_back(use("RustyKey", "SecretDoor", WALKS,
                       {when({is("SecretDoor", "done")}, {says(ME, ALREADY_OPEN)}),
                        when({is("SecretDoor", "empty")}, {says(ME, ALREADY_OPEN)})},
                       {says(ME, "Wrong key. This one's far too rusty for such a fancy door.")}));
    rows.push_back(use("KeyCage", "SecretDoor", WALKS,
                       {when({is("SecretDoor", "done")}, {says(ME, ALREADY_OPEN)}),
                        when({is("SecretDoor", "empty")}, {says(ME, ALREADY_OPEN)})},
                       {says(ME, "That's a cage key. This little lock wants something smaller.")}));
    // The replies follow the cage through its three stages: hanging, where the fallback speaks of
    // reach, then CutDown, then Freed. The next row does the same for the small key.
    rows.push_back(
        use("RustyKey", CN::MERINGUE_PIRATE, WALKS,
            {when({is(CN::MERINGUE_PIRATE, "CutDown")}, {says(ME, "The rusty key doesn't fit this cage.")}),
             when({is(CN::MERINGUE_PIRATE, "Freed")}, {says(ME, MARVIN_IS_OUT)})},
            {says(ME, LOCK_OUT_OF_REACH)}));
    rows.push_back(use("KeyChest", CN::MERINGUE_PIRATE, WALKS,
                       {when({is(CN::MERINGUE_PIRATE, "CutDown")},
                             {says(ME, "Wrong key. This cage needs a different one.")}),
                        when({is(CN::MERINGUE_PIRATE, "Freed")}, {says(ME, MARVIN_IS_OUT)})},
                       {says(ME, LOCK_OUT_OF_REACH)}));
    // SecretDoorInn is a different object from SecretDoor, where the ruby is found. The beans are
    // shown beside the animation and not in a then, so they do not wait for the door to finish
    // moving.
    rows.push_back(
        use("Ruby", "SecretDoorInn", REMOVES_THE_ITEM,
            {shown("RubyInn"), says(ME, "A perfect fit. I do love it when a plan comes together."),
             sound("SecretDoorMove_Sound"), animate("SecretDoorInn", 1, 30), shown("BakedBeans")}));

    // 66-67: two more combinations.
    rows.push_back(combine("Feather", "Pendant", KEEPS_BOTH,
                           {says(ME, "These need something to hang from. Something sharp and hooky.")}));
    // The patch must be kept, as it still has to be joined with the string.
    rows.push_back(combine("Scissors", "FabricPatch", KEEPS_BOTH,
                           {says(ME, "It's cut already. Any more snipping and it'll be confetti.")}));

    // 68-103: more uses, the cannon's catch-all after the items that load it.
    rows.push_back(use("Cannonball", "Cannon", WALKS,
                       {says(ME, "A cannonball in a cannon? Far too logical for this place.")}));
    // The star stands for whatever item has no cannon row of its own, so this must stay below the
    // rows for gunpowder, armadillo, matches and cannonball; placed above them, it would answer
    // first and the cannon could not be loaded. An apple dropped on a Powdered cannon, for
    // example, passes those rows by and gets the first reply here.
    rows.push_back(
        use("*", "Cannon", WALKS,
            {when({is("Cannon", "Powdered")}, {says(ME, "I'm not firing that out of a cannon.")}),
             when({is("Cannon", "Loaded")},
                  {says(ME, "It's loaded already. It wants lighting, not more stuffing.")}),
             when({is("Cannon", "Done")}, {says(ME, "Leave the poor cannon alone. It's done its bit.")})},
            {says(ME, CANNON_NOT_READY)}));
    // This row and the two others for the muffin pirate give one hint per stage of the eyepatch:
    // cut the cloth, tie the patch, wear the result. None of them takes the item.
    rows.push_back(use("BlackFabric", CN::MUFFIN_PIRATE, WALKS,
                       {says(CN::MUFFIN_PIRATE,
                             "Nice bit of cloth. Cut that to shape and you'd have the makings "
                             "of an eyepatch.")}));
    rows.push_back(use("FabricPatch", CN::MUFFIN_PIRATE, WALKS,
                       {says(CN::MUFFIN_PIRATE, "A patch in your hand is no patch on your eye, matey.")}));
    // The untied patch gets a refusal and is kept for the string; the finished Eyepatch has its
    // own row on the hero above.
    rows.push_back(use("FabricPatch", ME, WALKS,
                       {says(ME, "It won't stay on my face without something to tie it on.")}));
    rows.push_back(use("Eyepatch", CN::MUFFIN_PIRATE, WALKS,
                       {says(CN::MUFFIN_PIRATE, "Don't wave it at me. Wear it, like a proper pirate.")}));
    // Wrapping the first name in std::string makes the plus signs join text, since two plain C
    // strings cannot be added.
    rows.push_back(
        use("SleepingPills", CN::SHARK, WALKS,
            {conversation({
                line(ME, "Here, sharky. Tasty pills."),
                line(CN::SHARK, std::string(CN::SHARK) + " not stupid. " + CN::SHARK + " only eat fish."),
            })}));
    // The egg stays with the player, because the artist still has to paint it.
    rows.push_back(use("LargeEgg", CN::WIZARD, WALKS,
                       {says(ME, "It's big enough. Any bigger and I couldn't carry it.")}));
    // A wrong egg neither leaves the inventory nor raises the victory counter, so the small egg
    // can still go to the wizard and the large one, in the next row, to the artist.
    rows.push_back(use("ChickenEgg", GORVASH, WALKS,
                       {says(GORVASH, "A chicken's egg? I said a DRAGON'S egg. Read the list!")}));
    rows.push_back(
        use("LargeEgg", GORVASH, WALKS,
            {says(GORVASH, "Big, yes, but no dragon's egg. Dragon eggs are far more colourful.")}));
    // Answered without walking over, and the fish is kept to be mixed with the pills.
    rows.push_back(use("Fish", CN::SHARK, NO_WALK,
                       {says(ME, "I can't reach into the tank. Not with my arm still attached.")}));
    rows.push_back(use(ME, "Feather", WALKS, {says(ME, "Hee! That tickles. Stop it.")}));
    rows.push_back(use("Coffee", "Kettle", NO_WALK, {says(ME, "I've made my coffee. One mug is plenty.")}));
    rows.push_back(use("Scissors", CN::SKELLAN_LADY, WALKS,
                       {conversation({
                           line(CN::SKELLAN_LADY, "Come near my hair with those and you'll be wearing them."),
                           line(ME, "Noted. No haircuts."),
                       })}));
    rows.push_back(use("Map", "Chicken", NO_WALK, {says(ME, "Chickens don't read maps. I checked.")}));
    rows.push_back(use("Shuriken", "Chicken", NO_WALK,
                       {says(ME, "I'm not throwing stars at a chicken. I have standards.")}));
    // The shuriken, the broom and the crowbar share this refusal; the hive gives way to rum on the
    // flowers instead.
    rows.push_back(use("Shuriken", "Beehive", NO_WALK, {says(ME, NOT_THE_BEES)}));
    rows.push_back(use("Shuriken", "ChickenEgg", NO_WALK, {says(ME, "That would only smash the egg.")}));
    rows.push_back(use("BroomHandle", "Beehive", NO_WALK, {says(ME, NOT_THE_BEES)}));
    rows.push_back(use("Crowbar", "Beehive", NO_WALK, {says(ME, NOT_THE_BEES)}));
    rows.push_back(use("Crowbar", "SecretDoorInn", WALKS,
                       {says(ME, "It won't budge. There must be a cleverer way in.")}));
    rows.push_back(use("Crowbar", "Exit_Deck_2", WALKS,
                       {says(ME, "The trapdoor won't shift for a crowbar. There must be a mechanism.")}));
    rows.push_back(
        use("Crowbar", "BottleMessage", WALKS, {says(ME, "The crowbar's nowhere near long enough.")}));
    rows.push_back(use("Crowbar", "ChestDeck", WALKS,
                       {says(ME, "The lock's too sturdy to force. It wants its own key.")}));
    rows.push_back(use("SleepingPills", "BedInn", NO_WALK, {says(ME, "He's asleep already. Loudly.")}));
    rows.push_back(use("Coffee", "BedInn", NO_WALK,
                       {says(ME, "Let him sleep. This coffee is for someone who needs sobering up.")}));
    rows.push_back(use("BookGibberish", "BottleMessage", WALKS,
                       {says(ME, "That book won't translate anything. It's gibberish itself.")}));
    // The bare hook is refused and kept; feather and pendant have to be added before the
    // fishmonger takes it.
    rows.push_back(use(CN::FISHMONGER, "FishHook", WALKS,
                       {says(CN::FISHMONGER,
                             "A bare hook? Bring me a proper lure, my love, with all the "
                             "trimmings.")}));
    // Both kinds of fish are turned down without loss. That matters for the drugged one, which is
    // still needed for the shark.
    rows.push_back(use("Fish", CN::NATIVE, WALKS, {says(CN::NATIVE, SICK_OF_FISH)}));
    rows.push_back(use("DruggedFish", CN::NATIVE, WALKS, {says(CN::NATIVE, SICK_OF_FISH)}));
    // Keeps the milk with the player, since it is one of the five ingredients.
    rows.push_back(
        use("ChocolateMilk", CN::RED, NO_WALK, {says(ME, "A deal's a deal. The milk stays with me.")}));
    // CHARACTER covers people in general, so these rows come after those that name a person. The
    // fishmonger's answer to the hook, the shark's to the pills and the shuriken thrown at the
    // caged pirate are all listed earlier and take precedence.
    rows.push_back(use(CHARACTER, "FishHook", NO_WALK, {says(ME, "I'm not hooking anybody with that.")}));
    rows.push_back(use(CHARACTER, "Crowbar", NO_WALK, {says(ME, "Violence is never the answer. Usually.")}));
    rows.push_back(use(CHARACTER, "Shuriken", NO_WALK, {says(ME, "No throwing stars at people. Mostly.")}));
    rows.push_back(use(CHARACTER, "SleepingPills", NO_WALK,
                       {says(ME, "I'm not slipping pills to anyone. Not directly, anyway.")}));
    // The rum has to be left for the flowers, so offering it to people costs nothing.
    rows.push_back(
        use(CHARACTER, "Rum", NO_WALK, {says(ME, "Nobody's drinking this rum. It has a higher calling.")}));
}

}  // namespace game

// The forest, the treehouse above it and the island across the water.

#include "game/content/ContentTables.h"
#include "game/content/Notation.h"

namespace game {

using namespace content;

namespace {

// Kept as std::string so that a line can join a name to a literal with +, as "That's him. " +
// MARVIN does; a CN name used directly in such a sum is wrapped in std::string first.
const std::string ME = CN::MAIN_CHARACTER;
const std::string MARVIN = CN::MERINGUE_PIRATE;
// Spoken at the first meeting, on the repeat visit and before the right answer, so the wizard's
// wording stays the same in all three.
const std::string RIDDLE = "The more of me you eat, the more wind you make. What am I?";

}  // namespace

// The string is built on the first call and lives until the program ends, so a caller may keep the
// reference. Being local to the function, it is also ready for callers in other source files
// whatever the order in which globals are constructed.
const std::string& ContentTables::bookcaseDoneLine() {
    static const std::string line = "I've solved the bookcase already. It can stop showing off now.";
    return line;
}

// Each object has a byDefault list for when none of its rules applies, so a state without a rule
// falls through to the default. Where two rules can hold at once, the one that has to win is
// listed first. States are plain strings that objects read from one another: a name changed in
// state(...) must change in every is(...) that tests it, or the rule silently stops matching.
void ContentTables::buildForestTreehouseAndIsland() {
    // ---- the forest ----
    add(object(SceneID::FOREST, "Exit_Forest_1", "Exit", EXIT, "exit1")
            .byDefault({exitTo(SceneID::INN, "Exit_Inn_3")}));
    // Exits point at each other by name: this one arrives at Exit_Harbour_1, which leads back to
    // Exit_Forest_2. Renaming either means changing its partner too.
    add(object(SceneID::FOREST, "Exit_Forest_2", "Exit", EXIT, "exit2")
            .byDefault({exitTo(SceneID::HARBOUR, "Exit_Harbour_1")}));
    // Only this exit's own state decides. The rule does not look at Beehive, so making the bees
    // Drunk does not by itself let the player up; the exit has to be set to Open as well.
    add(object(SceneID::FOREST, "Exit_Forest_3", "Exit", EXIT, "exit3")
            .rules({
                when({is("Exit_Forest_3", "Open")},
                     {sound("DoorOpenClose_Sound", 0.2), exitTo(SceneID::TREEHOUSE, "Exit_Treehouse_1")}),
            })
            .byDefault({says(ME, "I'm not climbing up there past all those angry bees.")}));
    // His state carries the riddle. The first click sets Visited before the long introduction, so
    // later clicks get the short repeat, which changes nothing and can be heard any number of
    // times. In AwaitingAnswer the player answers, the beans come with the results of the last
    // line, and the state moves on to AwaitingEgg; the reward rule then no longer matches, so a
    // second click gives no second helping. The same step sets the barkeeper to Done.
    add(object(SceneID::FOREST, CN::WIZARD, CN::WIZARD, CHARACTER, "decor_MushroomRight.character_Wizard")
            .hiddenAtStart()
            .rules({
                when({is(CN::WIZARD, "Visited")},
                     {conversation({
                         line(CN::WIZARD, "Back already? The riddle stands. " + RIDDLE),
                         line(ME, "Bagpipes?"),
                         line(CN::WIZARD, "You don't eat bagpipes!"),
                         line(ME, "Not with that attitude."),
                         line(CN::WIZARD, "Wrong! Go away and think."),
                     })}),
                when(
                    {is(CN::WIZARD, "AwaitingAnswer")},
                    {conversation({
                         line(CN::WIZARD, "Well? " + RIDDLE),
                         line(ME, "Beans."),
                         line(CN::WIZARD, "Beans! Correct! Somebody's been chatting to the barkeeper."),
                         line(
                             CN::WIZARD,
                             "Your reward: magic beans. And bring me an egg some day, my growing spell needs "
                             "practice.",
                             then({give("MagicBeans", "Magic Beans", "Item_Inventory_MagicBeans")})),
                     }),
                     state(CN::WIZARD, "AwaitingEgg"), state(CN::BARKEEPER, "Done")}),
                when({is(CN::WIZARD, "AwaitingEgg")},
                     {conversation({
                         line(CN::WIZARD,
                              "Still no egg? I'm not getting any younger. Well, I am, but that's "
                              "another spell."),
                     })}),
                when({is(CN::WIZARD, "Done")},
                     {conversation({line(CN::WIZARD, "Leave me in peace. I have a shed to get back to.")})}),
            })
            .byDefault({
                state(CN::WIZARD, "Visited"),
                conversation({
                    line(CN::WIZARD, "So. You're the one who dropped a cannonball on my summoning plinth."),
                    line(ME, "It looked like it wanted one."),
                    line(CN::WIZARD, "Nobody is supposed to summon me. That plinth was decorative!"),
                    line(ME, "Then why does it work?"),
                    line(CN::WIZARD,
                         "Shoddy masonry. Never mind. Now I'm here, I suppose I owe you something."),
                    line(ME, "A wish? A sword? A cure for curses?"),
                    line(CN::WIZARD, "Don't be greedy. I reward riddles. It's traditional."),
                    line(CN::WIZARD, "Answer me this, and a reward is yours."),
                    line(CN::WIZARD, RIDDLE),
                    line(ME, "Er... a windmill?"),
                    line(CN::WIZARD, "Who eats a windmill?"),
                    line(ME, "A very hungry giant?"),
                    line(CN::WIZARD, "Wrong! Utterly, spectacularly wrong."),
                    line(ME, "Can I have a clue?"),
                    line(CN::WIZARD, "No. Come back when you know."),
                }),
            }));
    add(object(SceneID::FOREST, "Shuriken", "Shuriken", STANDARD, "item_Shuriken")
            .byDefault({pickUp("Item_Inventory_Shuriken", "Shuriken"),
                        says(ME, "A throwing star. Very stealthy. Very me.")}));
    // The worm changes sides at every click until it is Caught. The first click finds no side
    // stored, brings it up on the left and stores LeftSide; the second stores RightSide with
    // standing point 2; the third stores LeftSide with standing point 1, and so on. On the way
    // back to the left, the new appearance hangs in the results of the disappearance, so the worm
    // is gone from the right before it comes up again.
    add(object(SceneID::FOREST, "WormLog", "Worm", STANDARD, "decor_TreeStump.item_Worm")
            .rules({
                when({is("WormLog", "RightSide")},
                     {says(ME, "Missed! Now it's popped out of the other side."),
                      animate("WormLog", "wormRightDisappear", "rightDisappearFinished",
                              then({animate("WormLog", "wormLeftAppear", "wormLeftUp")})),
                      state("WormLog", "LeftSide"), standingPoint("WormLog", 1)}),
                when({is("WormLog", "LeftSide")},
                     {says(ME, "Too quick for my fingers. Slippery little wriggler."),
                      animate("WormLog", "wormRightAppear", "wormRightUp"), state("WormLog", "RightSide"),
                      standingPoint("WormLog", 2)}),
                when({is("WormLog", "Caught")}, {says(ME, "The worm's gone. I've got it, remember?")}),
            })
            .byDefault({says(ME, "There's a worm in that stump. It looks hungry."),
                        animate("WormLog", "wormLeftAppear", "wormLeftUp"), state("WormLog", "LeftSide")}));
    add(object(SceneID::FOREST, "Flowers", "Flowers", STANDARD, "decor_Flowers")
            .byDefault({says(ME, "Pretty flowers. The bees seem mad about them.")}));
    add(object(SceneID::FOREST, "Beehive", "Beehive", STANDARD, "decor_Beehive")
            .rules({when({is("Beehive", "Drunk")},
                         {says(ME, "The bees are blind drunk. Harmless, and singing.")})})
            .byDefault({says(ME, "I won't get past those bees without dealing with them somehow.")}));
    add(object(SceneID::FOREST, "Plinth", "Plinth", STANDARD, "decor_Plinth")
            .byDefault({says(ME, "A stone plinth with a round dent on top. It won't move.")}));
    add(object(SceneID::FOREST, "Water", "River", INVISIBLE, "decor_Water")
            .byDefault({says(ME, "The river. I'm not swimming in it and I'm not drinking it.")}));

    // ---- the treehouse (the generated books follow its last object) ----
    add(object(SceneID::TREEHOUSE, "Exit_Treehouse_1", "Exit", EXIT, "exit1")
            .byDefault({sound("DoorOpenClose_Sound", 0.2), exitTo(SceneID::FOREST, "Exit_Forest_3")}));
    add(object(SceneID::TREEHOUSE, "Apple", "Apple", STANDARD, "item_Apple")
            .byDefault({pickUp("Item_Inventory_Apple", "Apple"),
                        says(ME, "An apple. Crisp, red, and far too wholesome for me.")}));
    add(object(SceneID::TREEHOUSE, "BookHighlight", "Books", STANDARD, "decor_Bookcase.highlight")
            .hiddenAtStart()
            .byDefault({says(ME, bookcaseDoneLine())}));
    add(object(SceneID::TREEHOUSE, "Bookcase", "Bookcase", STANDARD, "decor_Bookcase")
            .byDefault({says(ME, "Books, books and more books. Some of them look as if they'd slide out.")}));
    // The hook may show only while it has not been taken. The first click runs the default: hook
    // shown, state Open. The second shuts the door, hides the hook and stores "closed", which no
    // rule tests, so the third click is the default again. Once HookHand is Collected, the second
    // rule opens the door without showing it. The Open rule must stay first: with the hook taken
    // and the door open both rules hold, and in the other order the door could not be closed.
    add(object(SceneID::TREEHOUSE, "CupboardTreehouse1", "Cupboard", STANDARD, "decor_Cupboard1")
            .rules({
                when({is("CupboardTreehouse1", "Open")},
                     {frame("CupboardTreehouse1", "closed"), sound("CupboardClose_Sound"), state("closed"),
                      hidden("HookHand")}),
                when({is("HookHand", "Collected")},
                     {frame("CupboardTreehouse1", "open"), state("CupboardTreehouse1", "Open"),
                      sound("CupboardOpen_Sound")}),
            })
            .byDefault({frame("CupboardTreehouse1", "open"), state("CupboardTreehouse1", "Open"),
                        sound("CupboardOpen_Sound"), shown("HookHand")}));
    // The first click opens it without a word, the second closes it, and the third opens it with
    // the "Still empty" line, which is why a closed cupboard needs ClosedAgain as a state of its
    // own. state("ClosedAgain") names no object and so applies to the cupboard itself.
    add(object(SceneID::TREEHOUSE, "CupboardTreehouse2", "Cupboard", STANDARD, "decor_Cupboard2")
            .rules({
                when({is("CupboardTreehouse2", "Open")},
                     {frame("CupboardTreehouse2", "closed"), sound("CupboardClose_Sound"),
                      state("ClosedAgain")}),
                when({is("CupboardTreehouse2", "ClosedAgain")},
                     {frame("CupboardTreehouse2", "open"), state("CupboardTreehouse2", "Open"),
                      sound("CupboardOpen_Sound"), says(ME, "Still empty. I don't know what I expected.")}),
            })
            .byDefault({frame("CupboardTreehouse2", "open"), state("CupboardTreehouse2", "Open"),
                        sound("CupboardOpen_Sound")}));
    // These states are spelled "done" and "empty" in lower case, unlike the "Done" of the
    // characters, and whatever sets them must match. "done" is the open door with the ruby still
    // inside; picking up Ruby stores "empty".
    add(object(SceneID::TREEHOUSE, "SecretDoor", "Secret Door", STANDARD, "decor_SecretDoor")
            .hiddenAtStart()
            .rules({
                when({is("SecretDoor", "ReadyToOpen")},
                     {says(ME, "A little door, locked. It wants a small key.")}),
                when({is("SecretDoor", "done")},
                     {says(ME, "The door's open. There's something shiny inside.")}),
                when({is("SecretDoor", "empty")}, {says(ME, "Nothing left in there. I've had the ruby.")}),
            })
            .byDefault({says(ME, "A secret door. Not very secret any more.")}));
    add(object(SceneID::TREEHOUSE, "Ruby", "Ruby", STANDARD, "decor_SecretDoor.item_GemRed")
            .hiddenAtStart()
            .byDefault({pickUp("Item_Inventory_Gemstone_Hexagon", "Ruby"),
                        says(ME, "A ruby! Six-sided, which seems oddly specific."),
                        state("SecretDoor", "empty")}));
    // Collected lands on the hook itself, as no object is named. CupboardTreehouse1 reads it;
    // without it, the cupboard would show the hook again at its next opening.
    add(object(SceneID::TREEHOUSE, "HookHand", "Hook", STANDARD, "decor_Cupboard1.item_HookHand")
            .hiddenAtStart()
            .byDefault({pickUp("Item_Inventory_HookHand", "HookHand"), says(ME, "A hook for a hand. Handy."),
                        state("Collected")}));

    // ---- the island ----
    add(object(SceneID::ISLAND, "Exit_Island_1", "Boat", EXIT, "exit1")
            .rules({
                when({is(MARVIN, "Freed")}, {exitTo(SceneID::HARBOUR, "Exit_Harbour_3"), hidden(MARVIN)}),
                when({owns("ArmadilloIsland")},
                     {says(ME, "I'd better find a use for this armadillo here before I row back.")}),
            })
            .byDefault({exitTo(SceneID::HARBOUR, "Exit_Harbour_3")}));
    add(object(SceneID::ISLAND, "Bucket", "Bucket", STANDARD, "item_Bucket")
            .byDefault({pickUp("Item_Inventory_Bucket", "Bucket"),
                        says(ME, "A bucket. Empty, like my sense of adventure.")}));
    add(object(SceneID::ISLAND, "Matches", "Matches", STANDARD, "item_Matches")
            .byDefault({pickUp("Item_Inventory_Matches", "Matches"),
                        says(ME, "Matches. Keep away from children, and from me.")}));
    // A different item from the harbour's Armadillo. Exit_Island_1 refuses to leave while this one
    // is owned, unless MARVIN is Freed, whose rule stands first there. The guard's alarm in the
    // harbour asks for Armadillo and does not react to this name.
    add(object(SceneID::ISLAND, "ArmadilloIsland", "Armadillo", STANDARD, "item_Armadillo")
            .hiddenAtStart()
            .byDefault({pickUp("Item_Inventory_Armadillo", "ArmadilloIsland"),
                        says(ME, "The armadillo! In one piece, and only slightly toasted.")}));
    add(object(SceneID::ISLAND, "ArmadilloPot", "Pot", STANDARD, "character_Native.pot")
            .byDefault({says(ME, "A big cooking pot. It smells of ambition.")}));
    // The adjacent literals are joined before the + is applied, so the name is followed by a
    // single string whose three \n breaks put each job on its own line.
    add(object(SceneID::ISLAND, "IslandNote", "Note", STANDARD, "decor_Note")
            .byDefault({says(ME, std::string(CN::NATIVE) +
                                     "'s jobs for today:\n1. Catch a pirate.\n2. Cook the pirate.\n3. Find a "
                                     "tastier pirate.")}));
    add(object(SceneID::ISLAND, "Starfish", "Starfish", STANDARD, "decor_Starfish")
            .byDefault(
                {says(ME, "A starfish. Neither a star nor a fish. I'll leave it to its identity crisis.")}));
    // His talk follows MARVIN's state as well as his own. Done stands first so that the thanks win
    // even if MARVIN is still CutDown. None of these conversations sets a state, so they can be
    // repeated without moving the bargain on.
    add(object(SceneID::ISLAND, CN::NATIVE, CN::NATIVE, CHARACTER, "character_Native")
            .rules({
                when({is(CN::NATIVE, "Done")},
                     {says(CN::NATIVE, "Thanks for the armadillo, friend! The stew has never been better.")}),
                when({is(MARVIN, "CutDown")},
                     {conversation({
                         line(ME, "He's down. Now let him out of that cage."),
                         line(CN::NATIVE, "I've got the key, but then what goes in my stew?"),
                         line(ME, "Literally anything else?"),
                         line(CN::NATIVE, "Meat. Proper meat. Something chewy, with a shell."),
                         line(CN::NATIVE, "Bring me something tastier and the key is yours."),
                     })}),
            })
            .byDefault({conversation({
                line(ME, "Nice pot. What's cooking?"),
                line(CN::NATIVE, "Pirate stew! Well, soon. First I need the pirate down."),
                line(ME, "The one dangling up there in the cage?"),
                line(CN::NATIVE, "That's him. " + MARVIN + ", a meringue pirate. Very sweet."),
                line(ME, "You can't cook a pirate."),
                line(CN::NATIVE, "I can. I just haven't yet."),
                line(ME, "Surely you'd rather have something else."),
                line(CN::NATIVE, "Honestly? I'd rather have meat. Meringue goes soggy in a stew."),
                line(ME, "Then why bother?"),
                line(CN::NATIVE, "It's all I've caught. A cook cooks what he catches."),
            })}));
    // CutDown also switches the native to his bargaining talk, and Freed makes Exit_Island_1 hide
    // this object on leaving, so the pirate is not found here on a return trip. Aboard the ship he
    // is a separate object, MERINGUE_PIRATE_SHIP.
    add(object(SceneID::ISLAND, MARVIN, MARVIN, CHARACTER, "character_Meringue")
            .rules({
                when({is(MARVIN, "CutDown")},
                     {says(MARVIN,
                           std::string(CN::NATIVE) + " has the key to this cage! Please, get it off him!")}),
                when({is(MARVIN, "Freed")},
                     {says(MARVIN, "Thank you! Now can we please get off this island?")}),
            })
            .byDefault(
                {conversation({line(MARVIN, "Help! Get me down before I end up as pudding! Or stew!")})}));
}

}  // namespace game

// The village of The Gorvash and the inn: outside, the main room, the side room and upstairs.

#include "game/content/ContentTables.h"
#include "game/content/Notation.h"

namespace game {

using namespace content;

namespace {

// Speaker of the hero's lines, both in says() and in line(). The same constant is spliced into a
// sentence of the drunkard's conversation, where the hero gives his name.
const std::string ME = CN::MAIN_CHARACTER;
// One string serves as object id, shown name and speaker, so is(GORVASH, ...) and line(GORVASH,
// ...) address the same figure.
const std::string GORVASH = CN::MUSHROOM;
// Also id, shown name and speaker in one. The colonel's state is read outside his own entry too,
// by a rule of the lady in the main room.
const std::string COLONEL = CN::POPCORN;

// Shared by the village exit and the ingredient list, which both answer with it while the Gorvash
// is still in state Normal. The std::string conversion makes + join strings, which it could not do
// between a literal and a plain character pointer.
const std::string SEE_THE_GORVASH_FIRST =
    "I should have a word with " + std::string(CN::MUSHROOM) + " before I go anywhere.";
// Said by five of the six hut doors; Door3 has a line of its own.
const std::string HUT_LOCKED = "Locked. The locals must have heard I was coming.";
// Said both by the planted beans and by the soil in its PlantedBeans state, so a click on either
// gives the same hint.
const std::string BEANS_NEED_WATER = "They won't grow by themselves. Even magic beans want a drink.";

}  // namespace

// Registers the objects of five scenes. An entry gives scene, id, shown name, kind and display
// name; dots in the display name lead into a larger piece of scenery. Rules pair conditions with
// actions, and the default covers the case where none fits. Progress passes between objects as
// plain strings: one object's action sets a state that another object's rule tests. The compiler
// can't check these, so an id or state has to be spelled the same wherever it is set and tested.
void ContentTables::buildVillageAndInn() {
    // ---- the village ----
    add(object(SceneID::MUSHROOM, "Exit_Mushroom_1", "Exit", EXIT, "exit1")
            .rules({
                when({is(GORVASH, "Normal")}, {says(ME, SEE_THE_GORVASH_FIRST)}),
                when({is("Exit_Mushroom_1", "Open")}, {exitTo(SceneID::INN, "Exit_Inn_4")}),
            })
            .byDefault({says(ME, "I can't leave yet. I need that list of ingredients first.")}));
    // CurseDone is set ahead of the conversation, so the long scene plays once and later clicks
    // get the single line of the rule. The same change ends the "see him first" answers of the
    // exit and the ingredient list, which test for Normal. The talk after the spell sits in the
    // animation's own then(), not in the outer list: that ties it to the end of the curse
    // animation, and new lines about the aftermath belong there too.
    add(object(SceneID::MUSHROOM, GORVASH, GORVASH, CHARACTER, "character_Mushroom")
            .rules({
                when({is(GORVASH, "CurseDone")},
                     {says(GORVASH, "Tick tock, little hero. Those ingredients won't fetch themselves.")}),
            })
            .byDefault({
                state(GORVASH, "CurseDone"),
                conversation({
                    line(GORVASH, "You there! You trod on my toadstool!"),
                    line(ME, "It was in the middle of the path."),
                    line(ME, "And frankly, it had it coming."),
                    line(GORVASH, "Do you know who I am? I am the terror of this village!"),
                    line(ME, "You're a mushroom with a temper."),
                    line(GORVASH, "Insolence! Then feel my wrath!"),
                    line(GORVASH, "By spore and stalk and mouldy crust, I curse thee, hero, as I must!"),
                    line(ME, "That doesn't even scan properly."),
                    line(GORVASH, "Silence! The spell is cast!"),
                    line(ME, "Go on, then. I'm waiting."),
                    line(
                        GORVASH, "Abra-fungus-dabra!",
                        then(
                            {sound("Curse_Sound"), sound("EggNudge_Sound"),
                             animate(
                                 "MushroomAnims", "curse", "finishCurse", {soundAt("EggNudge_Sound", 70)},
                                 then({conversation({
                                     line(ME, "Well? Nothing happened."),
                                     line(GORVASH,
                                          "Oh, it happened. By the next full moon you'll be a "
                                          "mushroom, like me."),
                                     line(ME, "A mushroom? I'd be the handsomest one in the village."),
                                     line(GORVASH, "You'd be in an omelette by Tuesday."),
                                     line(ME, "Fine. How do I undo it?"),
                                     line(GORVASH, "Only a potion can lift it, and I alone know the recipe."),
                                     line(ME, "Of course you do."),
                                     line(GORVASH, "Bring me five ingredients and I shall brew it."),
                                     line(ME, "Which five?"),
                                     line(GORVASH, "They're all on the list over there. Take it, and hurry."),
                                     line(ME, "Why do I get the feeling I'm doing your shopping?"),
                                     line(GORVASH, "Nonsense. Off you go!"),
                                 })}))})),
                }),
            }));
    // Taking the list is what opens the village exit. Traced through: while the Gorvash is Normal,
    // exit and list both send the hero to him; once he is CurseDone, the exit falls to its default
    // and asks for the list; taking the list sets Exit_Mushroom_1 to Open, and the exit leads to
    // Exit_Inn_4. Without that state call the player could hold the list and still be stuck here.
    // The overlay hangs on the spoken line's then(), so it follows the remark instead of covering
    // it.
    add(object(SceneID::MUSHROOM, "ShoppingList", "Ingredient List", STANDARD, "item_ShoppingList")
            .rules({when({is(GORVASH, "Normal")}, {says(ME, SEE_THE_GORVASH_FIRST)})})
            .byDefault({state("Exit_Mushroom_1", "Open"),
                        pickUp("Item_Inventory_ShoppingList", "ShoppingList"),
                        says(ME, "The ingredients for the cure. Let's see what I'm in for.",
                             then({overlayOf("ShoppingList")}))}));
    // pickUp takes two names, the inventory item and the scene object; the second has to repeat
    // the id given to object(). The hook is a child of decor_MushroomHouse2, the piece that also
    // holds Door5.
    add(object(SceneID::MUSHROOM, "FishHook", "Fishing Hook", STANDARD, "decor_MushroomHouse2.item_FishHook")
            .byDefault({pickUp("Item_Inventory_FishHook", "FishHook"),
                        says(ME, "A fishing hook. Somebody's loss is my pocket's gain.")}));
    // Like the hook, the fabric has no rule, so it can be taken before the Gorvash has been spoken
    // to. The ingredient list cannot.
    add(object(SceneID::MUSHROOM, "BlackFabric", "Black Fabric", STANDARD, "item_BlackFabric")
            .byDefault({pickUp("Item_Inventory_BlackFabric", "BlackFabric"),
                        says(ME, "A scrap of black fabric. Dark, brooding, very me.")}));
    // None of the six doors has a rule or changes a state, so each gives the same answer however
    // far the story has come.
    add(object(SceneID::MUSHROOM, "Door1", "Hut", STANDARD, "decor_Door1").byDefault({says(ME, HUT_LOCKED)}));
    add(object(SceneID::MUSHROOM, "Door2", "Hut", STANDARD, "decor_Door2").byDefault({says(ME, HUT_LOCKED)}));
    // No counter stands behind this remark about all the huts: it comes even when no other door
    // has been tried.
    add(object(SceneID::MUSHROOM, "Door3", "Hut", STANDARD, "decor_Door3")
            .byDefault({says(ME, "None of these huts will open. It's almost as if they don't like me.")}));
    add(object(SceneID::MUSHROOM, "Door4", "Hut", STANDARD, "decor_Door4").byDefault({says(ME, HUT_LOCKED)}));
    // The one door that is part of a larger piece; the other five are named directly. Renaming the
    // house means changing this path and the hook's.
    add(object(SceneID::MUSHROOM, "Door5", "Hut", STANDARD, "decor_MushroomHouse2.decor_Door5")
            .byDefault({says(ME, HUT_LOCKED)}));
    add(object(SceneID::MUSHROOM, "Door6", "Hut", STANDARD, "decor_Door6").byDefault({says(ME, HUT_LOCKED)}));

    // ---- outside the inn ----
    add(object(SceneID::INN, "Exit_Inn_1", "Exit", EXIT, "exit1")
            .byDefault({sound("DoorOpenClose_Sound", 0.2), exitTo(SceneID::INN_MAIN, "Exit_Inn_Main_2")}));
    // Exits come in pairs. The second argument of exitTo names the exit in the target scene, and
    // that one leads back: Exit_Inn_2 goes to Exit_Inn_Side_1, whose own target is Exit_Inn_2.
    // Moving one end means editing the other. For a way through a door, both ends play the door
    // sound, listed ahead of the change of scene.
    add(object(SceneID::INN, "Exit_Inn_2", "Exit", EXIT, "exit2")
            .byDefault({sound("DoorOpenClose_Sound", 0.2), exitTo(SceneID::INN_SIDE, "Exit_Inn_Side_1")}));
    // The two outdoor ways, this one and Exit_Inn_4, play no door sound. Neither has a rule, so
    // the forest is open as soon as the player reaches the inn.
    add(object(SceneID::INN, "Exit_Inn_3", "Exit", EXIT, "exit3")
            .byDefault({exitTo(SceneID::FOREST, "Exit_Forest_1")}));
    // The way back needs no condition. Nothing in this method takes Exit_Mushroom_1 out of Open
    // again, so after the first departure the player can go to and fro.
    add(object(SceneID::INN, "Exit_Inn_4", "Exit", EXIT, "exit4")
            .byDefault({exitTo(SceneID::MUSHROOM, "Exit_Mushroom_1")}));
    // A separate object from the figure at the inn table, which has the id CN::DRUNKARD but the
    // same shown name. This one starts hidden and should appear only after the drunkard has had
    // his coffee, because its one line gives thanks for it.
    add(object(SceneID::INN, CN::ARTIST, CN::ARTIST, CHARACTER, "character_Artist")
            .hiddenAtStart()
            .byDefault({conversation({
                line(CN::ARTIST, "Thanks for the coffee, friend. My muse is back, and wide awake!"),
            })}));
    // The default changes no state, so the whole conversation repeats on each click until one of
    // the two rules fits. This method only reads AwaitingMoustache and GotMoustache; the
    // interactions that set them must use the colonel's id and these spellings. AwaitingMoustache
    // is also half of a condition on the lady in the main room, so renaming it affects both
    // entries.
    add(object(SceneID::INN, COLONEL, COLONEL, CHARACTER, "character_Popcorn")
            .rules({
                when({is(COLONEL, "AwaitingMoustache")},
                     {says(COLONEL, "A blonde moustache, soldier! That is an order!")}),
                when({is(COLONEL, "GotMoustache")},
                     {says(COLONEL, "My moustache and I salute you, soldier!")}),
            })
            .byDefault({conversation({
                line(COLONEL, "Halt! State your business, civilian!"),
                line(ME, "Just passing. Why the long face?"),
                line(COLONEL, "A colonel without a moustache is no colonel at all!"),
                line(ME, "So grow one."),
                line(COLONEL, "I'm made of popcorn! Nothing grows on popcorn!"),
                line(ME, "Fair point. Ever tried a false one?"),
                line(COLONEL, "Every day I search for the right one. Bushy. Noble. Commanding."),
                line(ME, "And nobody around here has one?"),
                line(COLONEL, "None worthy of a colonel. The search goes on!"),
                line(ME, "I'll keep an eye out."),
                line(COLONEL, "Do that, soldier! Bring me a moustache and you shall be rewarded!"),
                line(ME, "Soldier. I've been promoted already."),
            })}));
    // Part of the colonel's own figure but a click target of its own: on the moustache the hero
    // makes a remark, on the rest of him the colonel speaks. Showing it has to go together with
    // setting the colonel to GotMoustache, or he would wear one and still demand it.
    add(object(SceneID::INN, "PopcornMoustache", "Moustache", STANDARD, "character_Popcorn.parts.moustache")
            .hiddenAtStart()
            .byDefault(
                {says(ME, std::string(CN::POPCORN) + " looks very distinguished now. Almost edible.")}));
    // PlantedBeans is an object id here and a state of Soil further down. Planting has to do both,
    // show this object and set that state; otherwise the beans would be visible while the soil
    // still asks for something to be planted.
    add(object(SceneID::INN, "PlantedBeans", "Magic Beans", STANDARD, "decor_Sign.item_MagicBeans")
            .hiddenAtStart()
            .byDefault({says(ME, BEANS_NEED_WATER)}));
    add(object(SceneID::INN, "Chicken", "Chicken", STANDARD, "decor_Sign.animal_Chicken")
            .byDefault({says(ME, "A chicken, perched up there looking smug. That's my job.")}));
    // Two things stand between the player and the egg: it has to be shown, and it has to be in
    // state CanCollect. Shown but not yet CanCollect, it gives the out-of-reach line. The rule
    // picks it up without a spoken remark.
    add(object(SceneID::INN, "ChickenEgg", "Egg", STANDARD, "decor_Sign.item_ChickenEgg")
            .hiddenAtStart()
            .rules(
                {when({is("ChickenEgg", "CanCollect")}, {pickUp("Item_Inventory_ChickenEgg", "ChickenEgg")})})
            .byDefault({says(ME, "It's well out of reach up there.")}));
    // Three stages: in neither named state it asks for a plant, in PlantedBeans it asks for water,
    // in GrownBeans it remarks on the beanstalk. Clicks on the soil just report the stage and
    // never advance it.
    add(object(SceneID::INN, "Soil", "Soil", STANDARD, "decor_Sign.decor_Soil")
            .rules({
                when({is("Soil", "PlantedBeans")}, {says(ME, BEANS_NEED_WATER)}),
                when({is("Soil", "GrownBeans")},
                     {says(ME, "A beanstalk in a minute flat. Gardeners would weep.")}),
            })
            .byDefault({says(ME, "A patch of soil, soft and crying out for something to be planted.")}));
    // The sign is also the parent of the beans, the chicken, the egg and the soil, so renaming
    // decor_Sign touches five display names in this scene.
    add(object(SceneID::INN, "Sign", "Sign", STANDARD, "decor_Sign")
            .byDefault({says(ME, "The sign just says 'INN'. Straight to the point. I like it.")}));

    // ---- the inn's main room ----
    add(object(SceneID::INN_MAIN, "Exit_Inn_Main_1", "Exit", EXIT, "exit1")
            .rules({
                when({is(CN::DRUNKARD, "Done")},
                     {exitTo(SceneID::INN_SIDE, "Exit_Inn_Side_2"), hidden(CN::DRUNKARD)}),
            })
            .byDefault({exitTo(SceneID::INN_SIDE, "Exit_Inn_Side_2")}));
    // Once the drunkard is Done, leaving the room also hides him, so he is gone by the next visit
    // instead of vanishing before the player's eyes. The rule stands in for the default and
    // therefore has to repeat its sound and exit. Exit_Inn_Main_1 carries the same rule: with it
    // on one exit only, a player leaving by the other would find him still at his table.
    add(object(SceneID::INN_MAIN, "Exit_Inn_Main_2", "Exit", EXIT, "exit2")
            .rules({
                when({is(CN::DRUNKARD, "Done")}, {sound("DoorOpenClose_Sound", 0.2),
                                                  exitTo(SceneID::INN, "Exit_Inn_1"), hidden(CN::DRUNKARD)}),
            })
            .byDefault({sound("DoorOpenClose_Sound", 0.2), exitTo(SceneID::INN, "Exit_Inn_1")}));
    // No rule, so the string can be taken without dealing with the guests first.
    add(object(SceneID::INN_MAIN, "String", "String", STANDARD, "item_String")
            .byDefault({pickUp("Item_Inventory_String", "String"),
                        says(ME, "A piece of string. How long? Long enough.")}));
    // The default sets poses but no state, so the talk can be replayed until Red is in GotMuffin.
    // It starts by turning him with idleLeft and switches to the angry pose at "So that's a
    // maybe?", ahead of his last line. That pose outlasts the conversation; the next talk with him
    // sets idleLeft again, and the lady's talk sets his plain idle.
    add(object(SceneID::INN_MAIN, CN::RED, CN::RED, CHARACTER, "decor_InnTable1.character_Red")
            .rules({
                when({is(CN::RED, "GotMuffin")}, {conversation({
                                                     line(ME, "Enjoying the muffin?"),
                                                     line(CN::RED, "Mmf. Go away. Happily, this time."),
                                                 })}),
            })
            .byDefault({
                idle(CN::RED, "idleLeft"),
                conversation({
                    line(ME, "That's a fine bottle of chocolate milk."),
                    line(CN::RED, "It's mine."),
                    line(ME, "I'd like to buy it."),
                    line(CN::RED, "It's not for sale."),
                    line(ME, "Everything's for sale."),
                    line(CN::RED, "Not the last chocolate milk in the village, it isn't."),
                    line(ME, "It's for a good cause. My survival."),
                    line(CN::RED, "Then you'll have to survive without it."),
                    line(ME, "I could pay handsomely."),
                    line(CN::RED, "Pay me in gold and I'd still say no."),
                    line(ME, "Then what would you take?"),
                    line(CN::RED, "Nothing. Unless it's something chocolatey I can eat."),
                    line(ME, "So that's a maybe?", then({idle(CN::RED, "angry")})),
                    line(CN::RED, "That's a go away."),
                }),
            }));
    // A child of Red's figure, hidden until he has his muffin. There is no pickUp here, so the
    // muffin can't be taken back from him; the answer is spoken by Red, not by the hero.
    add(object(SceneID::INN_MAIN, "MuffinRed", "Chocolate Muffin", STANDARD,
               "decor_InnTable1.character_Red.item_ChocolateMuffin")
            .hiddenAtStart()
            .byDefault({says(CN::RED, "Hands off my muffin. A deal's a deal.")}));
    // Id and shown name differ: the player reads CN::ARTIST, but states have to be set and tested
    // on CN::DRUNKARD, since CN::ARTIST is the id of the figure outside. Visited is set before the
    // talk begins and no rule of this entry tests it, so the talk repeats until he is Done. Done
    // is also what both exits of this room look for when they hide him.
    add(object(SceneID::INN_MAIN, CN::DRUNKARD, CN::ARTIST, CHARACTER, "decor_InnTable2.character_DrunkMan")
            .rules({
                when({is(CN::DRUNKARD, "Done")},
                     {conversation({
                         line(CN::DRUNKARD,
                              "Just finishing my water. Then outside to paint, while the light is good!"),
                     })}),
            })
            .byDefault({
                state(CN::DRUNKARD, "Visited"),
                conversation({
                    line(ME, "Rough night?"),
                    line(CN::DRUNKARD, "Rough? Hic. It's been a glorious week!"),
                    line(ME, "And who might you be?"),
                    line(CN::DRUNKARD, "A bard! A painter! An artist of... hic... everything!"),
                    line(ME, "A painter. Interesting."),
                    line(CN::DRUNKARD, "I can paint anything. Sunsets. Ships. Your unusual face."),
                    line(CN::DRUNKARD, "But my hands. Look at them. Wobbly as jelly."),
                    line(CN::DRUNKARD, "Can't hold a brush like this. Hic."),
                    line(ME, "Have you tried drinking less?"),
                    line(CN::DRUNKARD, "Have you tried drinking more? It's lovely."),
                    line(ME, "So what would sober you up?"),
                    line(CN::DRUNKARD, "Something hot. Something bitter. Something... hic... brown."),
                    line(ME, "Coffee?"),
                    line(CN::DRUNKARD, "That's the one! Couldn't think of the word for days."),
                    line(ME, "And then you'd paint?"),
                    line(CN::DRUNKARD, "Anything you like! Portraits, eggs, dragons..."),
                    line(ME, "I'll see what I can do."),
                    line(CN::DRUNKARD, "You're a true friend. What was your name again?"),
                    line(ME, "It's " + std::string(CN::MAIN_CHARACTER) + ". Try to remember it."),
                    line(CN::DRUNKARD, "Van-what? Hic. Never mind. Coffee!"),
                }),
            }));
    // The first rule is shared under a name rather than written out here. The second needs both
    // conditions: the colonel waiting for his moustache and the hair dye in the player's
    // possession. In the default, the talk poses are changed in the then() of her question to Red,
    // so that his reply already uses talkingRight. The last line puts both back to "talking";
    // without that, their later conversations would still be spoken sideways to each other.
    add(object(SceneID::INN_MAIN, CN::SKELLAN_LADY, CN::SKELLAN_LADY, CHARACTER,
               "decor_InnTable1.character_SkellanLady")
            .rules({
                hairDyeInteraction,
                when({is(COLONEL, "AwaitingMoustache"), owns("HairDye")},
                     {conversation({
                         line(ME, "Any more hair tips?"),
                         line(CN::SKELLAN_LADY, "Dab, wait, don't lick. I shan't repeat myself."),
                     })}),
            })
            .byDefault({
                idle(CN::SKELLAN_LADY, "idleRight"),
                conversation({
                    line(ME, "Good evening. Lovely hair."),
                    line(CN::SKELLAN_LADY, "I know. Thank you."),
                    line(ME, "Is it always that golden?"),
                    line(CN::SKELLAN_LADY, "A lady never tells. Or is that her age? I forget."),
                    line(ME, "Have you lived here long?"),
                    line(CN::SKELLAN_LADY,
                         "Long enough to know everybody's business. Isn't that right, dear?",
                         then({idle(CN::RED, "idle"), talk(CN::RED, "talkingRight"),
                               talk(CN::SKELLAN_LADY, "talkingLeft")})),
                    line(CN::RED, "Leave me out of it.", then({idle(CN::SKELLAN_LADY, "idle")})),
                    line(CN::SKELLAN_LADY,
                         "Grumpy as ever. It's all that chocolate milk, it goes to the head."),
                    line(ME, "I'll leave you two to it.",
                         then({talk(CN::SKELLAN_LADY, "talking"), talk(CN::RED, "talking")})),
                }),
            }));
    // Two of the rules go by the wizard's state, not the barkeeper's. Before the wizard has been
    // met, the default tells the player to find one. With the wizard at Visited, the riddle is
    // solved here and the wizard moves to AwaitingAnswer, so the next click gives the short
    // reminder instead of the same talk. The state is set ahead of the conversation. The first
    // rule alone looks at the barkeeper's own state.
    add(object(SceneID::INN_MAIN, CN::BARKEEPER, CN::BARKEEPER, CHARACTER, "character_Barkeeper")
            .rules({
                when({is(CN::BARKEEPER, "Done")},
                     {says(ME, "He's told me all he knows. Which wasn't much.")}),
                when({is(CN::WIZARD, "Visited")},
                     {state(CN::WIZARD, "AwaitingAnswer"),
                      conversation({
                          line(ME, "Do you know the wizard out in the forest?"),
                          line(CN::BARKEEPER, "Everyone knows him. Terrible tipper."),
                          line(ME, "He set me a riddle. 'The more of me you eat, the more wind you make.'"),
                          line(CN::BARKEEPER, "Beans."),
                          line(CN::BARKEEPER, "It's beans. He asks everyone that, then orders the beans."),
                          line(ME, "Beans. Of course. I was overthinking it."),
                          line(CN::BARKEEPER, "Most people do. Now order something or move along."),
                      })}),
                when({is(CN::WIZARD, "AwaitingAnswer")},
                     {says(CN::BARKEEPER, "Go and tell the wizard. Beans. It isn't complicated.")}),
            })
            .byDefault({conversation({
                line(ME, "Evening. What's good here?"),
                line(CN::BARKEEPER, "Nothing's good. Some things are cheaper."),
                line(ME, "I'm on a quest. Can you help?"),
                line(CN::BARKEEPER, "Barkeepers don't help. We listen."),
                line(ME, "And what do you hear?"),
                line(CN::BARKEEPER, "Wizards, mostly. Come back when you've met one."),
            })}));
    // The id is BroomHandle, though the shown name and the display name both say broom; pickUp and
    // any state test have to use the id.
    add(object(SceneID::INN_MAIN, "BroomHandle", "Broom", STANDARD, "item_Broom")
            .byDefault(
                {pickUp("Item_Inventory_BroomHandle", "BroomHandle"),
                 says(ME, "A broom with a nice long handle. Nobody will miss it. Look at this floor.")}));
    // Permission to take the milk is a state of the milk, not of Red. The trade therefore has to
    // set GotMuffin on him and CanCollect here, or he would munch happily and still threaten the
    // hero. In the refusal his talk pose is turned right for one line and put back in its then(),
    // while the angry idle stays.
    add(object(SceneID::INN_MAIN, "ChocolateMilk", "Chocolate Milk", STANDARD,
               "decor_InnTable1.item_ChocolateMilk")
            .rules({
                when({is("ChocolateMilk", "CanCollect")},
                     {pickUp("Item_Inventory_ChocolateMilk", "ChocolateMilk")}),
            })
            .byDefault({talk(CN::RED, "talkingRight"), idle(CN::RED, "angry"),
                        says(CN::RED, "Touch my milk and you'll be wearing it.",
                             then({talk(CN::RED, "talking")}))}));
    // This sign, the antlers and the poster are scenery: one fixed line each, with no rule and no
    // state.
    add(object(SceneID::INN_MAIN, "PonySign", "Sign", STANDARD, "decor_Beams.decor_PonySign")
            .byDefault({says(ME, "A pony on a sign. The nearest thing to a horse in this place.")}));
    add(object(SceneID::INN_MAIN, "Antlers", "Antlers", STANDARD, "decor_Antlers")
            .byDefault({says(ME, "Antlers. Whatever they belonged to, it lost the argument.")}));
    add(object(SceneID::INN_MAIN, "BeerAdvert", "Poster", STANDARD, "decor_InnPoster")
            .byDefault({says(ME, "'Barrel Ale: it tastes like a barrel!' Honest, at least.")}));
    // Shares the standing point of decor_InnStove, the display name of the stove entry below, so
    // the hero goes to one spot for both. A plain click never yields coffee; it only hints that a
    // container is needed.
    add(object(SceneID::INN_MAIN, "Kettle", "Kettle", STANDARD, "item_Coffee")
            .standingPointFrom("decor_InnStove")
            .byDefault({says(ME, "Fresh coffee, bubbling away. All I need is something to pour it into.")}));
    add(object(SceneID::INN_MAIN, "Stove", "Stove", STANDARD, "decor_InnStove")
            .byDefault({says(ME, "A stove. Warm, cosy, and far too heavy to carry.")}));

    // ---- the inn's side room ----
    add(object(SceneID::INN_SIDE, "Exit_Inn_Side_1", "Exit", EXIT, "exit1")
            .byDefault({sound("DoorOpenClose_Sound", 0.2), exitTo(SceneID::INN, "Exit_Inn_2")}));
    // The inner passage to the main room, silent at both ends. The drunkard needs no rule on this
    // side, because he is hidden on the way out of his room.
    add(object(SceneID::INN_SIDE, "Exit_Inn_Side_2", "Exit", EXIT, "exit2")
            .byDefault({exitTo(SceneID::INN_MAIN, "Exit_Inn_Main_1")}));
    // Open from the start, so the mug and the pills upstairs can be fetched early.
    add(object(SceneID::INN_SIDE, "Exit_Inn_Side_3", "Exit", EXIT, "exit3")
            .byDefault({exitTo(SceneID::INN_UPSTAIRS, "Exit_Inn_Upstairs_1")}));
    add(object(SceneID::INN_SIDE, "Scissors", "Scissors", STANDARD, "decor_ReceptionRight.item_Scissors")
            .byDefault({pickUp("Item_Inventory_Scissors", "Scissors"),
                        says(ME, "Scissors. Run with them? Never. Pocket them? Always.")}));
    add(object(SceneID::INN_SIDE, "Crowbar", "Crowbar", STANDARD, "item_Crowbar")
            .byDefault({pickUp("Item_Inventory_CrowBar", "Crowbar"),
                        says(ME, "A crowbar. For when politeness fails.")}));
    // Clicking the panel only describes the hollow. The tin and the ruby are its children and
    // start hidden, so whatever opens the panel also has to show them.
    add(object(SceneID::INN_SIDE, "SecretDoorInn", "Panel", STANDARD, "decor_SecretDoor")
            .byDefault({says(ME, "An odd panel with a little six-sided hollow in the middle.")}));
    // Being visible is the whole condition here: once shown, the tin can be taken at once, unlike
    // the egg outside, which also needs a state.
    add(object(SceneID::INN_SIDE, "BakedBeans", "Tin of Beans", STANDARD, "decor_SecretDoor.item_Beans")
            .hiddenAtStart()
            .byDefault({pickUp("Item_Inventory_BakedBeans", "BakedBeans"),
                        says(ME, "A tin of beans, hidden like treasure. That's one off the list.")}));
    // The ruby as it sits in the panel. It has no pickUp, so a ruby that has been placed stays
    // there.
    add(object(SceneID::INN_SIDE, "RubyInn", "Ruby", STANDARD, "decor_SecretDoor.item_GemRed")
            .hiddenAtStart()
            .byDefault({says(ME, "The ruby's stuck fast in the panel now. It's earned its rest.")}));

    // ---- upstairs ----
    add(object(SceneID::INN_UPSTAIRS, "Exit_Inn_Upstairs_1", "Exit", EXIT, "exit1")
            .byDefault({exitTo(SceneID::INN_SIDE, "Exit_Inn_Side_3")}));
    // The kettle's line in the main room asks for a container like this one; the mug itself has no
    // rule and can be taken before the kettle is seen.
    add(object(SceneID::INN_UPSTAIRS, "Mug", "Mug", STANDARD, "item_Mug")
            .byDefault({pickUp("Item_Inventory_Mug", "Mug"),
                        says(ME, "An empty mug. It's crying out for something hot.")}));
    // The sleeper does not guard the pills: there is no rule here, and his own entry changes no
    // state.
    add(object(SceneID::INN_UPSTAIRS, "SleepingPills", "Sleeping Pills", STANDARD, "item_SleepingPills")
            .byDefault({pickUp("Item_Inventory_SleepingPills", "SleepingPills"),
                        says(ME, "Sleeping pills. Our snoring friend here clearly doesn't need them.")}));
    add(object(SceneID::INN_UPSTAIRS, "DrawersInn", "Drawers", STANDARD, "decor_Drawers")
            .byDefault({says(ME, "The drawers are stuck shut. Probably for the best.")}));
    add(object(SceneID::INN_UPSTAIRS, "Cupboard", "Cupboard", STANDARD, "decor_Cupboard")
            .rules({
                when({is("Cupboard", "Open")},
                     {frame("Cupboard", "closed"), sound("CupboardClose_Sound"), state("ClosedAgain")}),
                when({is("Cupboard", "ClosedAgain")},
                     {frame("Cupboard", "open"), state("Cupboard", "Open"), sound("CupboardOpen_Sound"),
                      says(ME, "Still empty. Cupboards don't refill themselves, sadly.")}),
            })
            .byDefault({frame("Cupboard", "open"), state("Cupboard", "Open"), sound("CupboardOpen_Sound"),
                        says(ME, "Empty. Not even a moth.")}));
    // Sleeper and bed are one display piece, registered as a CHARACTER under the bed's id.
    add(object(SceneID::INN_UPSTAIRS, "BedInn", "Snoring Steve", CHARACTER, "decor_Bed")
            .byDefault({says(ME, "He's fast asleep. I won't get a word out of him.")}));
}

}  // namespace game

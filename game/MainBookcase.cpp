// The bookcase of the treehouse: twenty books, each pushed out or back in by a tap, and the five
// that open the secret door. Their records join the content tables with the first game of a run.
#include "game/Main.h"
#include "game/content/Notation.h"

namespace game {

using engine::InteractionResult;
namespace T = engine;
using RT = engine::InteractionResultType;

// The records go into content_->interactiveItemData, which outlives a game, so this must run
// before initInteractiveItems reads that list. The flag lets a second game reuse the records
// instead of adding the twenty books again.
void Main::initBooks() {
    namespace c = content;
    constexpr int BOOKS = 20;
    auto isOut = [](int n) { return n == 5 || n == 10 || n == 11 || n == 15 || n == 17; };
    auto bookName = [](int n) { return "Book" + std::to_string(n); };
    if (bookRecordsBuilt_) return;
    bookRecordsBuilt_ = true;

    // The pattern names all twenty books, the fifteen that stay in as well as the five that come
    // out: Book4 must be "Normal", Book5 "Out".
    std::vector<engine::Condition> pattern;
    for (int n = 1; n <= BOOKS; ++n) pattern.push_back(c::is(bookName(n), isOut(n) ? "Out" : "Normal"));
    bookSolution_ = std::make_shared<const engine::ConditionalInteractionResults>(
        std::vector<InteractionResult>{
            c::shown("BookHighlight"), c::state("BookHighlight", "Done"),
            c::state("SecretDoor", "ReadyToOpen"), c::sound("SecretDoorAppear_Sound", 1),
            c::animate(
                "BookHighlight", 5, 40,
                c::then({c::shown("SecretDoor"), c::animate("SecretDoor", "appear", "finishAppear")}))},
        pattern);
    const engine::ConditionalResultsList afterMove{bookSolution_};

    for (int n = 1; n <= BOOKS; ++n) {
        const std::string name = bookName(n);
        // The lambda captures name and afterMove by reference, so it may only be called within
        // this pass of the loop. Tapping Book5 while it is in sets "Out" and plays frames 1 to 2;
        // tapping it again sets "Normal" and plays 2 to 1. Both carry afterMove, so the solution
        // is tied to the end of a move in either direction.
        auto move = [&](const char* newState, int from, int to) {
            return std::vector<InteractionResult>{
                c::sound("BookMoveOut_Sound", 0.3), c::state(newState),
                InteractionResult(RT::PLAY_ANIMATION, engine::Animation(from, to, afterMove, true), name)};
        };
        engine::ConditionalResultsList rules{
            c::when({c::is("BookHighlight", "Done")},
                    {c::says(T::CharacterName::MAIN_CHARACTER, ContentTables::bookcaseDoneLine())}),
            c::when({c::is(name, "Out")}, move("Normal", 2, 1)),
        };
        content_->interactiveItemData.push_back(std::make_shared<const engine::InteractiveItemData>(
            T::SceneID::TREEHOUSE, name, "Book", "decor_Bookcase.book" + std::to_string(n), move("Out", 1, 2),
            rules, T::ItemCategory::STANDARD, true, true, "talking", "idle", "decor_Bookcase"));
    }
}

}  // namespace game

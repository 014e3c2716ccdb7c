#pragma once

// The content tests walk the tables with the game's own walker.

#include "game/content/ContentWalk.h"

namespace contenttest {

using engine::Condition;
using engine::ConditionalResultsList;
using engine::InteractionResult;
using game::content::ContentWalk;
using game::content::Place;
using game::content::Visitor;

}  // namespace contenttest

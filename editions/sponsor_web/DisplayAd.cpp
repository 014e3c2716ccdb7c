/*
 * Puts the house ad clip into a named container; the content spot doesn't affect it.
 */
#include "editions/sponsor_web/DisplayAd.h"

#include "engine/util/Common.h"

namespace sponsor_web {

DisplayAd::DisplayAd(std::string contentSpot) : contentSpot_(std::move(contentSpot)) {
    setName("displayAd");
    addChild(engine::Common::getClipFromName(HOUSE_AD_SYMBOL));
}

}  // namespace sponsor_web

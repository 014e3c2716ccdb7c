/*
 * Guards the shared text entries against accidental edits. Fixed texts are compared whole, while
 * longer templates are checked only for the placeholders and parts that must stay in place. The
 * last test writes to an entry, which works because the entries are plain mutable strings shared
 * by the whole process.
 */
#include <gtest/gtest.h>

#include "portal_sdk/util/strings.h"

using namespace portal_sdk;

// The fixed texts keep every letter and blank, misspellings included.
TEST(Strings, StartingValues) {
    // The table holds pointers to the entries, so the comparison reads the live strings and not
    // copies.
    const std::pair<const std::string*, const char*> fixed[] = {
        {&strings::name, "GameManager"},
        {&strings::fullname, "Telvarin Game Manager"},
        {&strings::configuration, "config.txt"},
        {&strings::noFilename, "No filename specified."},
        {&strings::PAGE_VIEW_COOKIE, "skafhsiauwyhtbceuygf"},
        {&strings::PAGE_COUNT_PROPERTY_NAME, "wzcyhq"},
        {&strings::PAGE_LAST_TIME_VIEWED, "mgscxqozlt"},
        {&strings::awardWon, "You have earned an award:"},
        {&strings::awardLocalTest, "Local Test Award"},
        {&strings::errorNotify, "Error #{0} occured"},
        {&strings::errorLogging, "Error {0} : {1}"},
        {&strings::kTimeoutInitialization,
         "It took more than {0} sec to initialize the GameManager, maybe you forgot to use "
         "TelvarinGameManager.init()"},
        {&strings::kGameFileNameMissing, "Can not load game, no file name specified"},
        {&strings::kGameLargerThanStage,
         "Game content (w={0} h={1}) is larger than stage area (w={2} h={3})"},
        {&strings::kGameFileNotFound, "Can not load game, file name \"{0}\" not found"},
        {&strings::kGameSizeIsZero, "Game content (w={0} h={1}) is zero and could display a blank screen"},
        {&strings::kLoadingError, "Could not load \"{0}\""},
        {&strings::kLocalConnectionError, "Local Connection already connected"},
        {&strings::kUnknownError, "Oops an error occured ..."},
        {&strings::kNotAllowedBecause, "This {0} is not allowed because {1}"},
    };
    for (const auto& [entry, value] : fixed) EXPECT_EQ(*entry, value);
}

// The templates and settings have their fixed parts where the host expects them.
TEST(Strings, TemplatesAndSettings) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(strings::adsTrackingFormat.rfind("http://" + std::string(), 0), 0u);
    EXPECT_NE(strings::adsTrackingFormat.find("/RealMedia/ads/adstream_sx.ads/"), std::string::npos);
    // The expected ending is 18 characters long. A format shorter than that would make the
    // subtraction wrap around and substr throw.
    EXPECT_EQ(strings::adsTrackingFormat.substr(strings::adsTrackingFormat.size() - 18),
              "/{id}/{random}@x01");
    // The expected text is built from hostWWW, so this ties the format to the host setting without
    // fixing the host's own value.
    EXPECT_EQ(
        strings::avatarBitmapFormat,
        "http://" + strings::hostWWW + "/players/en/resize.php?uid={id}&w={width}&h={height}&type={type}");
    EXPECT_EQ(strings::errorReporting.rfind("Please report error #{0}<br>", 0), 0u);
    EXPECT_NE(strings::errorReporting.find("mailto:"), std::string::npos);
    // Only the placeholders count here; the wording around them may change without breaking the
    // test.
    for (const std::string* message : {&strings::kTimeoutGamedevCallInit, &strings::kModuleVersionMismatch,
                                       &strings::kStartupParameterMissing})
        EXPECT_NE(message->find("{0}"), std::string::npos);
    EXPECT_NE(strings::kModuleVersionMismatch.find("{1}"), std::string::npos);
    EXPECT_NE(strings::kStartupParameterMissing.find("\"{0}\""), std::string::npos);
}

TEST(Strings, EntriesAreSeparateAndWritable) {
    // Both paths start out equal, so comparing them alone could not show whether they share
    // storage. Writing one and finding the other unchanged does.
    EXPECT_EQ(strings::AvatarLoaderPath, strings::MultiplayerLobbyPath);
    // The new value stays for the rest of the process; the tests above do not read this entry.
    strings::AvatarLoaderPath = "/elsewhere/";
    EXPECT_NE(strings::MultiplayerLobbyPath, "/elsewhere/");
    EXPECT_EQ(strings::AvatarLoaderPath, "/elsewhere/");
}

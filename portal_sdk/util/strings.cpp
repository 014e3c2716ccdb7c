/*
 * Gives the table of fixed texts its starting values when the program loads. The hosts and
 * addresses that several texts share are kept once as private constants and joined into the longer
 * texts here, by copying. Because the table is writable, a later change to one entry does not
 * reach another that was built from the same constant. Code in another source file that reads an
 * entry while its own globals are being built may find it still empty.
 */
#include "portal_sdk/util/strings.h"

namespace portal_sdk {
namespace {
// Settings: the portal's hosts, the ad server and its domain segment, the e-mail address for
// error reports and the folder and file names of the host's components.
const std::string AD_SERVER_HOST = "ads.telvarin.example";
const std::string PORTAL_DOMAIN = "telvarin.example";
const std::string ERROR_REPORT_EMAIL = "errors@telvarin.example";
// Ends in a slash so that a file name can be put straight after it. The path entries below take
// copies, so writing one leaves the other alone.
const std::string COMPONENTS_PATH = "/components/";
}  // namespace

std::string strings::name = "GameManager";
std::string strings::fullname = "Telvarin Game Manager";
std::string strings::configuration = "config.txt";
std::string strings::noFilename = "No filename specified.";
// The constants must stand above this entry: globals of one source file are built in the order
// they are written, and this line reads two of them.
std::string strings::adsTrackingFormat =
    "http://" + AD_SERVER_HOST + "/RealMedia/ads/adstream_sx.ads/" + PORTAL_DOMAIN + "/{id}/{random}@x01";
std::string strings::hostDEVCMS = "dev.telvarin.example";
std::string strings::hostCMS = "cms.telvarin.example";
std::string strings::hostWWW = "www.telvarin.example";
std::string strings::hostDevelopers = "developers.telvarin.example";
// Spells the host out instead of using hostWWW, so a change to that entry has no effect here.
std::string strings::avatarBitmapFormat =
    "http://www.telvarin.example/players/en/resize.php?uid={id}&w={width}&h={height}&type={type}";
std::string strings::PAGE_VIEW_COOKIE = "skafhsiauwyhtbceuygf";
std::string strings::PAGE_COUNT_PROPERTY_NAME = "wzcyhq";
std::string strings::PAGE_LAST_TIME_VIEWED = "mgscxqozlt";
std::string strings::AvatarLoaderPath = COMPONENTS_PATH;
std::string strings::AvatarLoader = "AvatarLoader.mod";
std::string strings::MultiplayerLobbyPath = COMPONENTS_PATH;
std::string strings::MultiplayerLobby = "MultiplayerLobby.mod";
std::string strings::awardWon = "You have earned an award:";
std::string strings::awardLocalTest = "Local Test Award";
std::string strings::errorReporting = "Please report error #{0}<br><a href=\"mailto:" + ERROR_REPORT_EMAIL +
                                      "\">" + ERROR_REPORT_EMAIL + "</a>";
std::string strings::errorNotify = "Error #{0} occured";
std::string strings::errorLogging = "Error {0} : {1}";
std::string strings::kTimeoutInitialization =
    "It took more than {0} sec to initialize the GameManager, maybe you forgot to use "
    "TelvarinGameManager.init()";
std::string strings::kTimeoutGamedevCallInit =
    "After {0} sec the game has still not called the GameManager's init()";
std::string strings::kGameFileNameMissing = "Can not load game, no file name specified";
// The game's size comes first, then the stage's: 800, 700, 640 and 480 give "Game content (w=800
// h=700) is larger than stage area (w=640 h=480)".
std::string strings::kGameLargerThanStage =
    "Game content (w={0} h={1}) is larger than stage area (w={2} h={3})";
std::string strings::kGameFileNotFound = "Can not load game, file name \"{0}\" not found";
std::string strings::kGameSizeIsZero = "Game content (w={0} h={1}) is zero and could display a blank screen";
std::string strings::kModuleVersionMismatch =
    "The GameManager module {0} can try to load the game module {1}, but this will result in inconsistent "
    "behaviour";
std::string strings::kStartupParameterMissing =
    "The start-up parameter \"{0}\" is missing, empty or unreadable";
std::string strings::kLoadingError = "Could not load \"{0}\"";
std::string strings::kLocalConnectionError = "Local Connection already connected";
std::string strings::kUnknownError = "Oops an error occured ...";
std::string strings::kNotAllowedBecause = "This {0} is not allowed because {1}";

}  // namespace portal_sdk

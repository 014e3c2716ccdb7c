#pragma once

#include <string>

namespace portal_sdk {

// The SDK's table of fixed texts. Every entry is public and writable; whoever reads an entry sees
// the text last written. Of these the SDK itself reads only `awardLocalTest`. Braces mark
// placeholders that the user of a text fills in.
struct strings {
    static std::string name;
    static std::string fullname;
    static std::string configuration;
    static std::string noFilename;
    static std::string adsTrackingFormat;
    static std::string avatarBitmapFormat;
    static std::string hostDEVCMS;
    static std::string hostCMS;
    static std::string hostWWW;
    static std::string hostDevelopers;
    static std::string PAGE_VIEW_COOKIE;
    static std::string PAGE_COUNT_PROPERTY_NAME;
    static std::string PAGE_LAST_TIME_VIEWED;
    static std::string AvatarLoaderPath;
    static std::string AvatarLoader;
    static std::string MultiplayerLobbyPath;
    static std::string MultiplayerLobby;
    static std::string awardWon;
    static std::string awardLocalTest;
    static std::string errorReporting;
    static std::string errorNotify;
    static std::string errorLogging;
    static std::string kTimeoutInitialization;
    static std::string kTimeoutGamedevCallInit;
    static std::string kGameFileNameMissing;
    static std::string kGameLargerThanStage;
    static std::string kGameFileNotFound;
    static std::string kGameSizeIsZero;
    static std::string kModuleVersionMismatch;
    static std::string kStartupParameterMissing;
    static std::string kLoadingError;
    static std::string kLocalConnectionError;
    static std::string kUnknownError;
    static std::string kNotAllowedBecause;
};

}  // namespace portal_sdk

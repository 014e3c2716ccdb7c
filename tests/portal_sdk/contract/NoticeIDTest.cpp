/*
 * Checks the spelling of the notice strings against a handwritten table, then compares a few of
 * them with event types. Two short-lived macros fill the table, so a row carries the constant's
 * name, its actual value and either a literal or null. The first test walks the table once, works
 * out the expected text for each row and gathers the values in a set, whose size then shows
 * whether two of them coincide. The second test reads the constants directly and needs neither the
 * table nor the first test's results.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "portal_sdk/contract/NoticeID.h"
#include "portal_sdk/events/GameManagerEvent.h"
#include "portal_sdk/events/ServiceEvents.h"
#include "portal_sdk/events/TelvarinMediaEvent.h"

using namespace portal_sdk;

namespace {
// One row of the table. The pointers refer to string literals and constants, so a row owns nothing
// and can be copied freely.
struct Notice {
    const char* name;
    const char* value;
    const char* expected;  // null: the name in lower case
};
// Stringizing the argument and using it again as the member name ties the label to the constant,
// so the two can't drift apart. LOWER(SCM_READY) becomes {"SCM_READY", NoticeID::SCM_READY,
// nullptr}, and the test then expects "scm_ready".
#define LOWER(n) \
    { #n, NoticeID::n, nullptr }
// For a constant whose value is not its own name in lower case. The literal is written out by
// hand, which makes it an independent check: ROW(READY, "gamemanager_ready") fails as soon as the
// constant holds anything else.
#define ROW(n, v) \
    { #n, NoticeID::n, v }
// Spellings such as "user_balacne" or "fiernds_succes" are what the constants must hold, and mixed
// case as in "currencies_adjust_Currency_Balance" counts too. Tidying a literal here without
// changing the constant makes its row fail. The order of rows has no effect on the result.
const Notice NOTICES[] = {
    LOWER(DECRYPT),
    LOWER(ENCRYPT),
    LOWER(SCM_READY),
    LOWER(GAME_BYTES_PRELOADED),
    LOWER(GAME_LOADED),
    LOWER(GAME_DISPLAYED),
    LOWER(GAME_INIT_TIMEOUT),
    LOWER(GAME_LOAD_ERROR),
    LOWER(GAME_DISABLE),
    LOWER(GAME_ENABLE),
    LOWER(DISPLAY_STATE_CHANGED),
    LOWER(AVATAR_DATA),
    LOWER(AUTH_SERVICE_ERROR),
    LOWER(STORAGE_LOADED),
    LOWER(STORAGE_SAVED),
    LOWER(STORAGE_ERROR),
    LOWER(STORAGE_LOAD_FAILED),
    LOWER(STORAGE_SAVE_FAILED),
    LOWER(STORAGE_TIMEOUT),
    LOWER(STORAGE_DELETE),
    LOWER(HIGHSCORES_CLOSE_PARENT),
    LOWER(HIGHSCORES_CLOSE),
    LOWER(AWARD_GIVEN),
    LOWER(AWARD_FAILED),
    LOWER(AWARD_SERVICE_ERROR),
    LOWER(TOPUP_WINDOW_CLOSED),
    LOWER(TOPUP_WINDOW_OPENED),
    LOWER(CREDITS_ERROR),
    LOWER(CURRENCIES_READY),
    LOWER(CURRENCIES_INIT_FAILED),
    LOWER(CURRENCIES_BALANCE),
    LOWER(CURRENCIES_BALANCES),
    LOWER(CURRENCIES_PURCHASED),
    LOWER(CURRENCIES_BUNDLE_PURCHASE_FAILED),
    LOWER(CURRENCIES_BUNDLE_PURCHASED),
    LOWER(CURRENCIES_CURRENCY_CONVERTED),
    LOWER(CURRENCIES_CONVERSION_FAILED),
    LOWER(CURRENCIES_USER_ITEM_QUANTITY),
    LOWER(CURRENCIES_ERROR),
    LOWER(CURRENCIES_GIVE_ITEM),
    LOWER(CURRENCIES_TOPUP_CLOSED),
    LOWER(CURRENCIES_OFFER_AVAILABILITY),
    LOWER(CURRENCIES_OFFER_COMPLETE),
    LOWER(LEADERBOARDS_SUBMIT_SCORE),
    LOWER(LEADERBOARDS_SHOW),
    LOWER(EVENTS_GET_EVENT),
    LOWER(REQUEST_LOBBY),
    LOWER(LOBBY_LOADED),
    LOWER(LOBBY_READY),
    LOWER(LOBBY_INIT_ERROR),
    LOWER(CHAT_LOADED),
    LOWER(CHAT_SUBMITTED),
    LOWER(POPUP_DISPLAYED),
    ROW(READY, "gamemanager_ready"),
    ROW(GAME_READY, "gamemanager_game_ready"),
    ROW(USER_DETAILS, "auth_user_details"),
    ROW(LOGIN_BOX_LOADED, "auth_login_box_loaded"),
    ROW(LOGIN, "auth_login"),
    ROW(LOGIN_CANCELLED, "auth_cancelled"),
    ROW(LOGIN_FAILED_USERNAME, "auth_login_failed_username"),
    ROW(LOGIN_FAILED_PASSWORD, "auth_login_failed_password"),
    ROW(LOGIN_FAILED_USER_BANNED, "auth_login_failed_user_banned"),
    ROW(LOGOUT, "auth_logout"),
    ROW(USERNAME_EXISTS, "auth_email_exists"),
    ROW(NICKNAME_EXISTS, "auth_nickname_exists"),
    ROW(SIGNUP, "auth_signup"),
    ROW(SIGNUP_FAILED, "auth_signup_failed"),
    ROW(PASSWORD_RESET, "auth_reset_password"),
    ROW(PASSWORD_RESET_FAILED, "auth_reset_password_failed"),
    ROW(AVATAR_STATUS, "player_avatar_stats"),
    ROW(AVATAR_STATUS_FAILED, "player_avatar_stats_failed"),
    ROW(GAME_STATS, "auth_game_stats"),
    ROW(STORAGE_SET, "storage_set_complete"),
    ROW(STORAGE_GET, "storage_get_complete"),
    ROW(STORAGE_SET_GHOSTDATA, "storage_set_ghostdata_complete"),
    ROW(STORAGE_GET_GHOSTDATA, "storage_get_ghostdata_complete"),
    ROW(STORAGE_DELETE_GHOSTDATA, "storage_delete_ghostdata_complete"),
    ROW(STORAGE_LIST_GHOSTDATA, "storage_list_ghostdata_complete"),
    ROW(USER_GAME_AWARDS, "user_gme_awards"),
    ROW(USER_BALANCE, "user_balacne"),
    ROW(BALANCE, "credits_balance"),
    ROW(PURCHASED, "credits_purchased"),
    ROW(PURCHASE_FAILED, "credits_purchase_failed"),
    ROW(ITEM_QTY_DECREMENTED, "credits_itemqnt_decremented"),
    ROW(USER_ITEMS_BY_GAME_ID, "credits_user_items_by_gameid"),
    ROW(ITEM_TOTAL_USER_BALANCE, "credits_item_toal_u_balance"),
    ROW(ITEM_INFO, "credits_i_info"),
    ROW(GET_PRODUCT_BY_GAME_ID, "credits_product_by_gameid"),
    ROW(GET_PRODUCT_BY_ID, "credits_product_byid"),
    ROW(PURCHASE_ACCEPTED_BY_USER, "credits_purchase_accepted"),
    ROW(PURCHASE_CANCELLED_BY_USER, "credits_purchase_cancelled"),
    ROW(CURRENCIES_PURCHASE_FAILED, "currenciess_purchase_failed"),
    ROW(CURRENCIES_ITEM_QTY_DECREMENTED, "currencies_itemqnt_decremented"),
    ROW(CURRENCIES_PURCHASE_CANCELLED_BY_USER, "currencies_purchase_cancelled"),
    ROW(CURRENCIES_PURCHASE_ACCEPTED_BY_USER, "currencies_purchase_accepted"),
    ROW(CURRENCIES_CONVERT_CANCELLED_BY_USER, "currencies_convert_cancelled"),
    ROW(CURRENCIES_CONVERT_ACCEPTED_BY_USER, "currencies_convert_accepted"),
    ROW(CURRENCIES_GET_ITEM_BY_ID, "currencies_item_byid"),
    ROW(CURRENCIES_GET_ITEMS_BY_GAME_ID, "currencies_items_gameid"),
    ROW(CURRENCIES_GET_BUNDLES, "currencies_bundles"),
    ROW(CURRENCIES_ITEM_INFO, "currencie_item_info"),
    ROW(CURRENCIES_GET_AVAILABLE_CURRENCIES, "currencies_available_currencies"),
    ROW(CURRENCIES_GET_CURRENCY_BY_ID, "currencies_currency_byid"),
    ROW(CURRENCIES_ADJUST_CURRENCY_BALANCE, "currencies_adjust_Currency_Balance"),
    ROW(CURRENCIES_DECREMENT_ITEM_BALANCE, "currencies_decrement_Item_Balance"),
    ROW(CURRENCIES_USER_ITEMS_BY_GAME_ID, "currencies_user_items_by_gameid"),
    ROW(FRIENDS, "fiernds_succes"),
    ROW(EVENTS_LIST_ACTIVE, "events_list"),
    ROW(EVENTS_REGISTER_USER, "events_registe_user"),
    ROW(CHAT_LOAD_ERROR, "chat_loaderror"),
    ROW(CHAT_SUBMIT_ERROR, "chat_submiterror"),
    ROW(CHAT_LOAD_PROGRESS, "chat_loadprogress"),
    ROW(VIDEO_PLAYER_READY, "zrplayerready"),
    ROW(VIDEO_PLAYER_ERROR, "zrplayererror"),
    ROW(VIDEO_PLAYBACK_START, "zrplaybackstart"),
    ROW(VIDEO_PLAYBACK_END, "zrplaybackend"),
    ROW(VIDEO_PLAYER_DESTROYED, "zrplayerdestroyed"),
    ROW(VIDEO_CONFIG_RECEIVED, "configreceived"),
    ROW(VIDEO_PLAYER_CONFIG_RECEIVED, "playerconfigreceived"),
    ROW(VIDEO_SOUND_STATUS_CHANGED, "soundchanged"),
    ROW(METADATA_RECEIVED, "metadatareceived"),
    ROW(ADS_CONFIG_RECEIVED, "adsconfigrecived"),
    ROW(OK_CLICKED, "okclicked"),
    ROW(YES_CLICKED, "yesclicked"),
    ROW(NO_CLICKED, "nolicked"),
    ROW(DISPLAY_CREDITS_CONFIRM_BOX, "displaycreditsconfirmbox"),
    ROW(DISPLAY_CURRENCIES_CONFIRM_BOX, "displaycurrenciesconfirmbox"),
    ROW(DISPLAY_ALERT_BOX, "displayalertbox"),
};
#undef LOWER
#undef ROW
}  // namespace

// The whole vocabulary: each value letter for letter, and no two alike.
TEST(NoticeID, VocabularyTable) {
    // A set drops repeats, so two constants with the same text leave it smaller than the table.
    std::set<std::string> values;
    for (const auto& n : NOTICES) {
        // A std::string copy is needed for two reasons: the name can be lowered in place without
        // touching the literal, and the later comparison is by content instead of by pointer.
        std::string expected = n.expected ? n.expected : n.name;
        // Only derived expectations are lowered; a literal from ROW keeps its capitals. The cast
        // to unsigned char matters because std::tolower is undefined for negative values other
        // than EOF. Underscores pass through unchanged.
        if (!n.expected)
            for (auto& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A mismatch doesn't stop the loop, so one run reports every wrong row, labelled with the
        // constant's name.
        EXPECT_EQ(n.value, expected) << n.name;
        values.insert(n.value);
    }
    // The division gives the number of rows, so this holds only while the values are all
    // different.
    EXPECT_EQ(values.size(), sizeof(NOTICES) / sizeof(NOTICES[0]));
    // Pins the size of the table itself. Adding or removing a row means changing this number as
    // well, and a row deleted by accident is caught here. A constant that gets no row is not
    // noticed by this test, since the table is filled by hand.
    EXPECT_EQ(values.size(), 128u);
}

// Where a notice and an event type name one occurrence, some agree and some differ letter for letter.
TEST(NoticeID, AgreesWithSomeEventTypesAndDiffersFromOthers) {
    // The STREQ and STRNE forms compare characters. A plain EXPECT_EQ on two const char pointers
    // would compare addresses and could fail for equal text.
    EXPECT_STREQ(NoticeID::GAME_READY, GameManagerEvent::GAME_READY);
    EXPECT_STREQ(NoticeID::READY, GameManagerEvent::READY);
    EXPECT_STREQ(NoticeID::USER_GAME_AWARDS, AwardsEvent::USER_GAME_AWARDS);
    // From here on the pairs must stay different, so code can't pass one vocabulary's string where
    // the other is expected. The last three compare with literals: for example
    // "player_avatar_stats" is the notice, while "player_avatar_status" is not.
    EXPECT_STRNE(NoticeID::GAME_ENABLE, GameManagerEvent::GAME_ENABLE);
    EXPECT_STRNE(NoticeID::AWARD_GIVEN, AwardsEvent::SUCCESS);
    EXPECT_STRNE(NoticeID::YES_CLICKED, "alertbox_yes");
    EXPECT_STRNE(NoticeID::CURRENCIES_PURCHASE_FAILED, "currencies_purchase_failed");
    EXPECT_STRNE(NoticeID::AVATAR_STATUS, "player_avatar_status");
    // These notices double as media event types, so their exact text must pass the filter.
    // ADS_CONFIG_RECEIVED is the counterexample below: it is a notice, but the filter turns it
    // down.
    for (const char* media :
         {NoticeID::VIDEO_PLAYER_READY, NoticeID::VIDEO_SOUND_STATUS_CHANGED, NoticeID::METADATA_RECEIVED})
        EXPECT_TRUE(TelvarinMediaEvent::isTypeAllowed(std::string(media))) << media;
    EXPECT_FALSE(TelvarinMediaEvent::isTypeAllowed(std::string(NoticeID::ADS_CONFIG_RECEIVED)));
}

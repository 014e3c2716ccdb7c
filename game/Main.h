#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rules/InteractionResult.h"
#include "engine/rules/ItemInteraction.h"
#include "engine/util/AnalyticsTracker.h"
#include "game/content/ContentTables.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/events/Event.h"
#include "platform/host/HostInfo.h"
#include "platform/time/Tween.h"

namespace platform {
class Stage;
class TextField;
}  // namespace platform

namespace engine {
class GameScene;
class Inventory;
class InventoryItem;
class InteractionAttemptsLog;
class MainCharacter;
class SceneItem;
class SceneManager;
class SpeechManager;
}  // namespace engine

namespace game {

class IAP;

// The game driver of the touch edition: the root display object of the game. It lays the 1024 by
// 768 design canvas onto the stage, plays the maker's splash, builds the title, credits and settings,
// and builds, runs, saves and tears down one game at a time from the content tables.
//
// The web editions derive from it and replace only the operations marked "edition" below.
class Main : public platform::Container {
  public:
    static constexpr double DESIGN_WIDTH = 1024;
    static constexpr double DESIGN_HEIGHT = 768;
    // The ending's zoom: it closes on the hero and The Gorvash for half of it, opens on the credits
    // for the other half.
    static constexpr double ENDING_SECONDS = 6;
    static constexpr const char* FAILED_WRITE_MESSAGE =
        "Your progress could not be saved just now. The game goes on; it will try again.";
    // What the title says of a saved game that could not be read: kept as `movedTo`, or left as
    // it was at `where` when it could not be moved. On the web the places mean nothing to a player.
    static std::string unusableSaveMessage(const std::string& movedTo, const std::string& where, bool onWeb);

    // The content tables of the game; tests may hand in tables of their own.
    explicit Main(std::unique_ptr<ContentTables> content = nullptr);
    ~Main() override;

    // --- start-up and letterbox ---
    void init(platform::Event* event = nullptr);
    void onResize();
    void resizeSceneManager();
    void resizeInventory();
    // Writes the store to the device now (the app quitting or going to the background); a failed
    // write is shown to the player and the game goes on.
    bool flushStore();

    // --- screens ---
    void setup();
    void gotoScreen(const platform::DisplayObjectPtr& screen, std::function<void()> callback = nullptr,
                    bool zoom = false);
    void checkForSave();
    void playMainTheme();
    void stopMainTheme();
    void setHints(bool hintsOn);

    // --- games ---
    void startGame();
    void destroyGame();
    void removeListeners();
    void saveEverything(int sceneID, const std::string& entranceName);
    void loadEverything();
    // The first object with this item name in the scenes in slot order, or null.
    std::shared_ptr<engine::SceneItem> getSceneItemFromName(const std::string& itemName) const;
    // A release at this stage point during a game is left to the inventory bar or the settings panel.
    bool tapIsForInterface(double stageX, double stageY) const;
    // The scene object that a tap on this pointer target reaches: the first visible interactive
    // object of the current scene met on the way up from the target to the scene art; null when the
    // tap is a walk to the tapped point.
    std::shared_ptr<engine::SceneItem> tappedSceneObject(const platform::DisplayObject* target) const;
    // The display object reached from the container along the instance names of the dotted path.
    static platform::DisplayObjectPtr path(const platform::DisplayObject* container,
                                           const std::string& pathText, const std::string& separator = ".");

    // --- rules (also used by item drops) ---
    void dealWithInteractionResults(const std::string& itemName, const std::string& displayName,
                                    const engine::ConditionalResultsList& results,
                                    const std::shared_ptr<engine::SceneItem>& actingObject = nullptr,
                                    bool preAction = false);
    void applyResults(const std::string& itemName, const std::string& displayName,
                      const std::vector<engine::InteractionResult>& results,
                      const std::shared_ptr<engine::SceneItem>& actingObject = nullptr,
                      bool preAction = false);
    // One result as a list of its own: an exit among them is saved when it is done.
    void applyResult(const std::string& itemName, const std::string& displayName,
                     const engine::InteractionResult& result,
                     const std::shared_ptr<engine::SceneItem>& actingObject = nullptr);
    bool checkConditions(const std::vector<engine::Condition>& conditions) const;
    void blockActions();
    void unblockActions();
    // A walk, an animation, a line or conversation, or a scene change is running.
    bool somethingRuns() const;

    // --- item drops and refusal lines ---
    std::vector<engine::ItemInteractionPtr> getInteractions(const std::string& itemName) const;
    std::string getOverlay(const std::string& itemName) const;
    std::string getRandomBadInteraction(const std::string& dropped, const std::string& target,
                                        const std::string& category = "",
                                        const std::string& description = "");
    std::string getRandomBadInventoryInteraction(const std::string& dropped, const std::string& other);

    // --- state, read by the apps and the tests ---
    const ContentTables& content() const { return *content_; }
    bool inGame = false;
    bool actionsBlocked = false;
    int actionsPerforming = 0;
    bool settingsShowing = false;
    bool overlayOnScreen = false;
    bool showItemTutorial = false;
    std::string branding;  // written by the sponsor edition's preloader, read by nobody
    platform::DisplayObjectPtr currentScreen;
    platform::ClipPtr gameScreen;
    platform::ClipPtr titleScreen;
    platform::ClipPtr creditsScreen;
    platform::ClipPtr settings;
    platform::ClipPtr donate;
    platform::ClipPtr splash;
    std::shared_ptr<IAP> iap;
    std::shared_ptr<engine::AnalyticsTracker> tracker;
    std::shared_ptr<engine::MainCharacter> mainCharacter;
    std::shared_ptr<engine::Inventory> inventory;
    std::shared_ptr<engine::SceneManager> sceneManager;
    std::shared_ptr<engine::SpeechManager> speechManager;
    std::shared_ptr<engine::InteractionAttemptsLog> attemptsLog;
    std::vector<std::shared_ptr<engine::GameScene>> scenes;
    // True from "GotoCredits" until the ending's zoom has finished: the settings do nothing then.
    bool endingRunning = false;
    // Screens that are open above the current screen (help, donation, thanks, error, notices).
    std::vector<platform::DisplayObjectPtr> dialogs() const;
    // The short message shown now (a failed write), or null.
    std::shared_ptr<platform::Container> message;

  protected:
    // --- edition points ---
    virtual void activate(platform::Event* event);
    virtual void deactivate(platform::Event* event);
    // After the stage listeners, before the splash (the sponsor edition makes its tracker here).
    virtual void beforeSplash() {}
    virtual void showSplash();
    virtual void afterSplash();
    // Where the game was loaded from, and its start-up parameters.
    static const platform::HostInfo& getMainLoaderInfo();
    // The parts of setup that differ: purchases and the extra buttons of each screen.
    virtual void setupPurchases();
    virtual void wireTitleExtras();
    virtual void wireCreditsExtras();
    virtual void wireSettingsExtras();
    // The settings' maker, Facebook and Twitter links (both editions with social buttons).
    void wireSocialButtons();
    // The settings' buttons that belong outside a game (hidden while one runs).
    virtual void showOutOfGameButtons(bool show);
    virtual void makeLink(platform::DisplayObject& target, const std::string& url);
    virtual std::shared_ptr<engine::Inventory> makeInventory();
    virtual std::shared_ptr<engine::SpeechManager> makeSpeechManager();
    // After a saved game has been loaded, and at the ending: statistics or awards.
    virtual void reportAfterLoad();
    virtual void reportCompletion();

    // --- settings panel and screens ---
    void toggleSettings();
    // A tween's completion that shows or hides an object.
    static void setVisible(platform::DisplayObject& object, bool visible = true);
    void clickHelp();
    void toggleHints();
    void toggleEffectsMute(platform::DisplayObject* button);
    void clickQuit();
    void clickCredits();
    void clickBackCredits();
    void clickContinueGame();
    void clickNewGame();
    void playClickSound();
    // A click listener on the instance at the path inside the clip; nothing when it is missing.
    platform::DisplayObjectPtr onClick(const platform::ClipPtr& clip, const std::string& instancePath,
                                       std::function<void()> handler);
    void addDialog(const platform::DisplayObjectPtr& dialog);
    void removeDialog(const platform::DisplayObjectPtr& dialog);
    void showMessage(const std::string& text);

  public:
    // The banner showMessage puts up: the text in white on dark red, centred on x 0, top at y 0.
    static std::shared_ptr<platform::Container> makeBanner(const std::string& text);

  protected:
    // --- donations ---
    void onClickDonate();
    void closeDonate(bool byClick = false);
    void onGotProducts(platform::Event& e);
    void onPurchased(platform::Event& e);
    void purchaseEnd(platform::Event& e);
    void productsFailed(platform::Event& e);
    void showError(const std::string& err);
    // The three price buttons: each buys its own product.
    void clickDonate1();
    void clickDonate2();
    void clickDonate3();
    void clickDonate(int k);
    // A pressed price button shows frame 2, a released one frame 1.
    void overBtn(platform::Event& e);
    void offBtn(platform::Event& e);

    // --- games ---
    void initInventory();
    void initScenes();
    void initBooks();
    void initInteractiveItems();
    void initVoidItems();
    void initSceneItems();
    // Objects with no rules of their own; void items also let every tap through to what lies behind.
    void initPlainItems(const std::vector<ContentTables::PlainRecord>& records, bool pointerThrough);
    void loadSceneItems();
    void loadInventory();
    void onMouseUp(platform::Event& e);
    void handleInteraction(platform::Event& e);
    void handleActionEnd(platform::Event& e);
    void doItemInteractionCheck(platform::Event& e);
    bool doSceneItemInteractionCheck(const std::shared_ptr<engine::InventoryItem>& item,
                                     const engine::SceneItemInteraction& interaction);
    void giveItem(const std::string& targetName, const std::string& targetDisplayName,
                  const engine::InteractionResult& result,
                  const std::shared_ptr<engine::SceneItem>& actingObject, bool pickUp);
    void say(const std::string& line);
    // One result of the list being applied; applyResult wraps it as a list of one.
    void applyOneResult(const std::string& itemName, const std::string& displayName,
                        const engine::InteractionResult& result,
                        const std::shared_ptr<engine::SceneItem>& actingObject);
    // Writes the save of an exit that the list now ending used.
    void saveExitOfList();
    // Input is released when the busy count is up but nothing that would lower it is running.
    void releaseStuckInput();
    void afterExitSave();

    // A call back into the driver that does nothing once the driver is gone (the window closed
    // while a connection or the ending's zoom was still under way).
    std::function<void()> ifStillHere(void (Main::*operation)());

    // The stage the driver started on (null before).
    std::shared_ptr<platform::Stage> stageShared() const { return stageRef_.lock(); }

    std::unique_ptr<ContentTables> content_;

  private:
    // The driver's own listeners, each with a key of its own, so that taking one away never takes
    // another with it.
    enum class Listening : std::uintptr_t {
        Deactivate = 1,
        Activate,
        Resize,
        Taps,
        Interactions,
        ActionEnds,
        SpeechActionEnds,
        SpeechInteractions,
        StuckInput,
        ItemChecks,
        GotProducts,
        PurchaseSuccess,
        PurchaseEnd,
        ProductsFailed,
    };
    platform::ListenerKey key(Listening which) const { return {this, static_cast<std::uintptr_t>(which)}; }

    void onAddedToStage(platform::Event& e);
    void onResizeApp(platform::Event& e);
    void listenForEnd(platform::Event& e);
    static void stopAnims(platform::Clip& clip);
    void layOutMessage();

    platform::Stage* stage_ = nullptr;
    std::weak_ptr<platform::Stage> stageRef_;
    platform::ListenerId splashWatcher_ = 0;
    platform::ListenerId addedListener_ = 0;
    std::vector<platform::DisplayObjectPtr> dialogs_;
    platform::DelayedCall messageTimer_;
    platform::DelayedCall endingTimer_;
    bool bookRecordsBuilt_ = false;
    engine::ConditionalInteractionResultsPtr bookSolution_;
    // The exit of the result list being applied, saved once the list is done.
    struct PendingExit {
        bool due = false;
        int sceneID = 0;
        std::string entrance;
        int depth = 0;
    } pendingExit_;
    int applyDepth_ = 0;
    // A scene change was asked for and its switch has not yet reported.
    bool sceneChanging_ = false;
    std::vector<platform::ListenerId> gameListeners_;
    std::weak_ptr<engine::SpeechManager> listenedSpeech_;
    std::weak_ptr<engine::Inventory> listenedInventory_;
    platform::ListenerId stuckWatcher_ = 0;
};

}  // namespace game

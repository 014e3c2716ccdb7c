/*
 * Renders screens, hero poses, HUD pieces and inventory items into captioned PNG grids. Each
 * picture is a small display tree built from library symbols, put into a chosen state, stopped and
 * handed to a Sheet, which collects the cells and paints them together in write(). The output
 * folder is made first, then the screens of each edition, then the other sheets from the mobile
 * library. The paths of written files gather in one member that all steps share and that is
 * returned at the end.
 */
#include "tools/contact_sheet/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/cairo/CairoBackend.h"
#include "platform/render/cairo/CairoLayer.h"
#include "tools/asset_check/AssetChecker.h"

namespace tools {

namespace {

namespace fs = std::filesystem;
using platform::Clip;
using platform::ClipPtr;
using platform::Container;
using platform::DisplayObjectPtr;

// Size of a full screen. The single pictures, the half-size overview cells and the shading of
// narrow screens are all derived from it.
constexpr int W = 1024, H = 768;
constexpr std::uint32_t SHEET_BACK = 0x3a3f44;

std::shared_ptr<platform::TextField> caption(const std::string& text, double width, double size = 15,
                                             std::uint32_t color = 0xffffff) {
    auto t = std::make_shared<platform::TextField>();
    t->setSize(size);
    t->setBold(true);
    t->setTextColor(color);
    t->setAlign(platform::TextAlign::Center);
    // The box is 1.6 times the text size high, so the default size of 15 gives 24, which suits the
    // caption strip under a cell.
    t->setBoxSize(width, size * 1.6);
    t->setText(text);
    return t;
}

std::shared_ptr<platform::Shape> box(double x, double y, double w, double h, std::uint32_t color) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Follows a dotted path such as "character.parts" one name at a time. The result is null when the
// parent is null, a name is missing, or a step on the way is not a container. It is also null when
// the last object is not a Clip, which is why text fields are fetched with getChildByName()
// instead.
ClipPtr child(const DisplayObjectPtr& parent, const std::string& path) {
    DisplayObjectPtr at = parent;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t dot = path.find('.', start);
        auto c = std::dynamic_pointer_cast<Container>(at);
        // For the last name dot is npos, and the huge length makes substr() take the rest of the
        // path.
        at = c ? c->getChildByName(path.substr(start, dot - start)) : nullptr;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return std::dynamic_pointer_cast<Clip>(at);
}

// Stops every clip of a branch where it stands, so that a picture shows one moment.
void freeze(const DisplayObjectPtr& object) {
    if (auto clip = std::dynamic_pointer_cast<Clip>(object)) clip->stop();
    if (auto c = std::dynamic_pointer_cast<Container>(object))
        for (const auto& k : c->children()) freeze(k);
}

// A grid of captioned pictures on one sheet.
class Sheet {
  public:
    Sheet(int columns, double cellW, double cellH) : columns_(columns), cellW_(cellW), cellH_(cellH) {
        // The background goes in first so that it lies under the cells and captions. Its rectangle
        // is drawn only in write(), when the number of rows is known.
        root_->addChild(back_);
    }

    // Adds a picture into the next cell: `object` drawn at `scale` with its origin at (ox, oy)
    // within the cell, cut to the cell.
    void add(const DisplayObjectPtr& object, const std::string& label, double scale = 1, double ox = 0,
             double oy = 0) {
        // Cells fill row by row. With 3 columns of 512 by 384, the fifth picture (count_ 4) gets
        // column 1 and row 1, so x is 12 + 524 = 536 and y is 12 + 422 = 434.
        int col = count_ % columns_, row = count_ / columns_;
        ++count_;
        double x = PAD + col * (cellW_ + PAD), y = PAD + row * (cellH_ + CAPTION + PAD);
        root_->addChild(box(x, y, cellW_, cellH_, 0x6b7075));
        auto text = caption(label, cellW_);
        text->setPosition(x, y + cellH_ + 3);
        root_->addChild(text);
        auto holder = std::make_shared<Container>();
        holder->addChild(object);
        // The picture is kept out of root_, because write() has to draw it with a clip of its own.
        cells_.push_back({holder, platform::Matrix(scale, 0, 0, scale, x + ox, y + oy), x, y});
    }

    bool write(const std::string& path) {
        // Rounds up, so a partly filled last row gets its full height: 7 pictures in 3 columns
        // give (7 + 2) / 3 = 3 rows.
        int rows = (count_ + columns_ - 1) / columns_;
        int width = static_cast<int>(std::ceil(PAD + columns_ * (cellW_ + PAD)));
        int height = static_cast<int>(std::ceil(PAD + rows * (cellH_ + CAPTION + PAD)));
        back_->graphics().beginFill(SHEET_BACK);
        back_->graphics().drawRect(0, 0, width, height);
        back_->graphics().endFill();
        platform::CairoBackend backend;
        platform::DisplayRenderer renderer(backend);
        platform::CairoLayer layer(width, height);
        platform::Canvas& canvas = layer.canvas();
        // Backgrounds and captions are painted first, then the pictures on top of them.
        renderer.drawContent(*root_, canvas, platform::Matrix());
        for (const auto& c : cells_) {
            // Save and restore limit the clip to one cell. Without them the clips would add up,
            // and the second picture would be cut by the first cell as well. The identity
            // transform puts the clip rectangle in sheet coordinates.
            canvas.save();
            canvas.setTransform(platform::Matrix());
            canvas.beginPath();
            canvas.rect(c.x, c.y, cellW_, cellH_);
            canvas.clip(platform::FillRule::NonZero);
            renderer.drawContent(*c.holder, canvas, c.matrix);
            canvas.restore();
        }
        return layer.writePng(path);
    }

  private:
    static constexpr double PAD = 12, CAPTION = 26;
    int columns_;
    double cellW_, cellH_;
    int count_ = 0;
    std::shared_ptr<Container> root_ = std::make_shared<Container>();
    std::shared_ptr<platform::Shape> back_ = std::make_shared<platform::Shape>();
    struct Cell {
        std::shared_ptr<Container> holder;
        platform::Matrix matrix;
        double x, y;
    };
    std::vector<Cell> cells_;
};

// The settings panel placed as the driver places it for a visible area from left to right.
ClipPtr settingsPanel(platform::SymbolLibrary& lib, double left, double right, bool open) {
    auto hud = lib.create("HUD_Settings");
    hud->setX(left);
    // The social buttons are a child of the panel, whose origin is at left, so right - left puts
    // them at the right edge. For -171 to 1195 that is 1366, which lands on 1195.
    if (auto social = child(hud, "socialButtons")) social->setX(right - left);
    // The portal edition hides its portal button outside a game and never shows social links.
    if (auto portal = child(hud, "btn_Telvarin")) {
        // The edition is recognised by this button being in the art, not by its name.
        portal->setVisible(false);
        if (auto social = child(hud, "socialButtons")) social->setVisible(false);
    }
    if (auto expand = child(hud, "expand")) {
        // When closed, the part that folds out is both hidden and moved up by 320.
        expand->setVisible(open);
        expand->setY(open ? 0 : -320);
    }
    return hud;
}

// One screen at full size with what lies over it (the settings panel, mostly).
std::shared_ptr<Container> screen(platform::SymbolLibrary& lib, const std::string& symbol,
                                  const std::function<void(Container&, platform::Clip&)>& dress = nullptr) {
    auto s = std::make_shared<Container>();
    auto clip = lib.create(symbol);
    s->addChild(clip);
    // The dressing comes before the freeze, so that clips it adds, such as the settings panel, are
    // stopped too.
    if (dress) dress(*s, *clip);
    freeze(s);
    return s;
}

}  // namespace

ContactSheet::ContactSheet(std::string assetFolder, std::string outFolder)
    : assetFolder_(std::move(assetFolder)), outFolder_(std::move(outFolder)) {}

std::vector<std::string> ContactSheet::writeAll() {
    std::error_code ec;
    // The error_code form does not throw. If the folder cannot be made, the screens that fail to
    // write are listed in problems_.
    fs::create_directories(outFolder_, ec);
    for (const auto& e : AssetChecker::editions()) screens(e);
    hero();
    hud();
    items();
    return written_;
}

void ContactSheet::screens(const std::string& edition) {
    auto lib = AssetChecker::loadEditionLibrary(assetFolder_ + "/library", edition);
    Sheet sheet(3, W / 2.0, H / 2.0);
    auto add = [&](const std::string& name, const std::shared_ptr<Container>& picture, double left = 0,
                   double right = W) {
        // What a screen narrower than the canvas does not show is shaded.
        if (left > 0) picture->addChild(box(0, 0, left, H, SHEET_BACK));
        if (right < W) picture->addChild(box(right, 0, W - right, H, SHEET_BACK));
        // One picture at full size, then the same object moves into the overview (an object has
        // one parent at a time).
        Sheet single(1, right - left, H);
        // The offset -left brings the left edge of the visible area to the edge of the cell. The
        // file has to be written before the picture joins the overview, because that takes it out
        // of this sheet.
        single.add(picture, edition + ": " + name, 1, -left, 0);
        std::string file = outFolder_ + "/screen_" + edition + "_" + name + ".png";
        if (single.write(file))
            written_.push_back(file);
        else
            problems_.push_back("cannot write " + file);
        // Fits the visible width into half a screen, but not above half size. The wide screen from
        // -171 to 1195 gets 512 / 1366, about 0.375, and is centred in height. The narrow one from
        // 224 to 800 stays at 0.5, and its offset is (512 - 288) / 2 - 112 = 0, so its shaded
        // sides fill the rest of the cell.
        double scale = std::min((W / 2.0) / (right - left), 0.5);
        sheet.add(picture, name, scale, (W / 2.0 - (right - left) * scale) / 2 - left * scale,
                  (H / 2.0 - H * scale) / 2);
    };
    auto withHud = [&](bool open, double left = 0, double right = W) {
        // The edges are captured by value, because the returned function outlives this call. The
        // library is captured by reference and lives until the end of screens().
        return [&lib, open, left, right](Container& s, platform::Clip&) {
            s.addChild(settingsPanel(*lib, left, right, open));
        };
    };

    if (edition == "sponsor_web") {
        add("preloader_loading", screen(*lib, "Screen_Preloader", [](Container&, platform::Clip& c) {
                if (auto bar = child(c.self(), "preloader")) bar->gotoAndStop(40);
                if (auto btn = child(c.self(), "btnContinue")) btn->setVisible(false);
            }));
        add("preloader_ready", screen(*lib, "Screen_Preloader", [](Container&, platform::Clip& c) {
                if (auto bar = child(c.self(), "preloader")) bar->setVisible(false);
            }));
    }
    if (edition != "portal_web")
        for (int f : {20, 41, 84})
            add("splash_frame" + std::to_string(f),
                screen(*lib, "QX_Splash", [f](Container&, platform::Clip& c) {
                    // The outer clip is moved first, so that the logo is looked up on the frame
                    // that is shown. The logo then gets the same frame number, as its own playhead
                    // is separate.
                    c.gotoAndStop(f);
                    if (auto inner = child(c.self(), "logoAnim")) inner->gotoAndStop(f);
                }));
    add("title", screen(*lib, "Screen_Titlescreen", withHud(false)));
    add("title_no_save", screen(*lib, "Screen_Titlescreen", [&](Container& s, platform::Clip& c) {
            if (auto btn = child(c.self(), "btnContinue")) {
                // Takes 100 off each colour channel, which shows the continue button dimmed as for
                // a game without a save.
                platform::ColorTransform dark;
                dark.redOffset = dark.greenOffset = dark.blueOffset = -100;
                btn->setColorTransform(dark);
            }
            s.addChild(settingsPanel(*lib, 0, W, false));
        }));
    add("title_settings_open", screen(*lib, "Screen_Titlescreen", withHud(true)));
    // Half of the extra width of a 1366 wide screen, to the left of the origin: -(1366 - 1024) / 2
    // = -171. The right edge is then 1024 + 171 = 1195.
    const double wideLeft = -(1366 - W) / 2.0;
    add("title_wide", screen(*lib, "Screen_Titlescreen", withHud(false, wideLeft, W - wideLeft)), wideLeft,
        W - wideLeft);
    add("title_narrow", screen(*lib, "Screen_Titlescreen", withHud(false, 224, 800)), 224, 800);
    add("credits", screen(*lib, "Screen_Credits", withHud(false)));
    add("help", screen(*lib, "Screen_Help"));
    add("new_game_confirmation", screen(*lib, "Screen_AreyouSure", withHud(false)));
    if (edition == "mobile") {
        add("donate", screen(*lib, "Screen_Donate", [](Container&, platform::Clip& c) {
                const char* captions[] = {"Thank you", "Generous", "You Rock!"};
                const char* prices[] = {"0,99 €", "2,99 €", ""};
                // The three buttons show three states: the first as it is, the second on frame 2,
                // the third still loading and without a price. Missing buttons are passed over.
                for (int k = 1; k <= 3; ++k) {
                    auto btn = child(c.self(), "btnDonate" + std::to_string(k));
                    if (!btn) continue;
                    if (k == 2) btn->gotoAndStop(2);
                    if (auto t =
                            std::dynamic_pointer_cast<platform::TextField>(btn->getChildByName("donateText")))
                        t->setText(captions[k - 1]);
                    if (auto t = std::dynamic_pointer_cast<platform::TextField>(
                            btn->getChildByName("donationAmount")))
                        t->setText(prices[k - 1]);
                    if (auto l = btn->getChildByName("loading")) l->setVisible(k == 3);
                }
            }));
        add("donate_thanks", screen(*lib, "Screen_Donate_Thanks"));
        add("error", screen(*lib, "Screen_Error", [](Container&, platform::Clip& c) {
                if (auto t = std::dynamic_pointer_cast<platform::TextField>(c.getChildByName("errorText")))
                    t->setText(
                        "An error occurred. Please check your internet connection and wait a minute before "
                        "trying again.");
            }));
    }
    std::string file = outFolder_ + "/screens_" + edition + ".png";
    if (sheet.write(file))
        written_.push_back(file);
    else
        problems_.push_back("cannot write " + file);
    // Read last, so that anything the library has noted by the time the screens are built is
    // included, marked with the edition.
    for (const auto& p : lib->problems()) problems_.push_back(edition + ": " + p);
}

void ContactSheet::hero() {
    auto lib = AssetChecker::loadEditionLibrary(assetFolder_ + "/library", "mobile");
    Sheet sheet(8, 150, 330);
    // Sets the state from the outside in: the hero's state, then the frame of the character inside
    // it, then the frame of its parts. Each inner clip is looked up after the outer one has moved,
    // as its children may depend on the frame. A partsFrame of 0 leaves the parts where they
    // stand, which the walk poses use.
    auto pose = [&](const std::string& state, int frame, int partsFrame, bool patch, bool mirrored,
                    const std::string& label) {
        auto hero = lib->create("Character_Skellan_Anims");
        hero->gotoAndStop(state);
        auto character = child(hero, "character");
        if (character) character->gotoAndStop(frame);
        auto parts = child(hero, "character.parts");
        if (parts && partsFrame > 0) parts->gotoAndStop(partsFrame);
        if (parts)
            if (auto p = parts->getChildByName("eyepatch")) p->setVisible(patch);
        if (mirrored) hero->setScaleX(-1);
        freeze(hero);
        // The origin is at 75, the middle of the 150 wide cell, so a hero mirrored by a scale of
        // -1 stays inside it. At 318 of 330 it leaves 12 below the origin.
        sheet.add(hero, label, 1, 75, 318);
    };
    pose("idle", 1, 1, false, false, "idle");
    pose("idle", 1, 1, true, false, "idle, eyepatch");
    pose("idle", 1, 1, false, true, "facing left");
    for (int f = 1; f <= 16; f += 3) pose("walk", f, 0, false, false, "walk " + std::to_string(f));
    for (int f = 2; f <= 9; f += 1) pose("idle", 1, f, false, false, "talk " + std::to_string(f));
    for (int f : {1, 5, 8, 11, 13, 16, 20, 24})
        pose("throw", f, f, false, false, "throw " + std::to_string(f));
    std::string file = outFolder_ + "/hero.png";
    if (sheet.write(file)) written_.push_back(file);
}

void ContactSheet::hud() {
    auto lib = AssetChecker::loadEditionLibrary(assetFolder_ + "/library", "mobile");
    Sheet sheet(2, W, 300);

    // The bar as the inventory lays it out: art at the bottom, items in slots after btnLeft.
    auto bar = [&](bool open) {
        auto s = std::make_shared<Container>();
        auto art = lib->create("Hud_Inventory");
        // Shown, the bar starts at 300 - 118 = 182, which leaves 118 of its height in the cell.
        // Hidden, it starts at the lower edge, and only what the art has above its origin can
        // still be seen.
        art->setY(open ? 300 - 118 : 300);
        if (auto t = child(art, "btnInventory")) t->gotoAndStop(open ? 2 : 1);
        auto left = child(art, "btnLeft");
        double startX = left ? left->x() + left->width() : 0;
        auto strip = std::make_shared<Container>();
        strip->setX(startX);
        art->addChild(strip);
        const char* owned[] = {"ShoppingList",
                               "Map",
                               "Rum",
                               "Shuriken",
                               "HookBroom",
                               "LureFull",
                               "BucketWithWater",
                               "ChocolateMuffin",
                               "KeyChest",
                               "Gemstone_Hexagon"};
        for (int i = 0; i < 10; ++i) {
            auto item = lib->create(std::string("Item_Inventory_") + owned[i]);
            double w = item->width(), h = item->height();
            // Shrinks an item to fit 95 by 95 but does not enlarge it. An item of 190 by 100 gives
            // the smaller of 0.5 and 0.95, so 0.5. The lower bound of 1 keeps an empty item from
            // dividing by zero.
            double fit = std::min({1.0, 95 / std::max(w, 1.0), 95 / std::max(h, 1.0)});
            item->setScale(fit);
            // Slots are 100 wide and items are placed at their middles: 50, 150 and so on up to
            // 950, counted from the right edge of btnLeft.
            item->setPosition(100 * (i + 0.5), 56);
            strip->addChild(item);
        }
        // The strip was added last and would cover these parts. Adding them again brings them
        // above the items, with the overlay on top.
        for (const char* top : {"btnLeft", "btnRight", "overlay"})
            if (auto c = art->getChildByName(top)) art->addChild(c);
        s->addChild(art);
        freeze(s);
        return s;
    };
    sheet.add(bar(true), "inventory bar, shown (toggle on frame 2)");
    sheet.add(bar(false), "inventory bar, hidden (toggle on frame 1)");

    // Speech bubbles as the speech manager makes them: its own white body, the text sized to fit.
    auto bubble = [&](const std::string& text, std::uint32_t color, bool flip) {
        auto s = std::make_shared<Container>();
        auto b = lib->create("SpeechBubble");
        auto field = std::dynamic_pointer_cast<platform::TextField>(b->getChildByName("speechText"));
        if (field) {
            field->setText(text);
            field->setTextColor(color);
            field->setPosition(10, 10);
            // The text must be set before it is measured. Text of 300 by 40 gets a box of 310 by
            // 45 and a body of 330 by 65, a margin of 10 on each side. The tail then hangs at y
            // 65, and at x 40 or, mirrored, at 290.
            double tw = field->textWidth() + 10, th = field->textHeight() + 5;
            field->setBoxSize(tw, th);
            // The frame pieces of the art are hidden, because the body is drawn below at the size
            // of the text.
            for (const char* hidden :
                 {"background", "edge1", "edge2", "corner1", "corner2", "corner3", "corner4"})
                if (auto h = b->getChildByName(hidden)) h->setVisible(false);
            b->graphics().beginFill(0xffffff);
            b->graphics().drawRoundRect(0, 0, tw + 20, th + 20, 20, 20);
            b->graphics().endFill();
            b->addChild(field);
            if (auto tail = b->getChildByName("triangle")) {
                tail->setY(std::floor(th + 20));
                tail->setX(flip ? tw - 20 : 40);
                if (flip) tail->setScaleX(-1);
            }
            platform::GlowFilter glow;
            glow.color = 0x333333;
            glow.blurX = glow.blurY = 7;
            glow.strength = 5;
            // The glow is set on the whole bubble, so that body and tail share one outline.
            b->setFilters({glow});
        }
        b->setPosition(40, 30);
        s->addChild(box(0, 0, W, 300, 0x9fd8e3));
        s->addChild(b);
        freeze(s);
        return s;
    };
    sheet.add(
        bubble("By the way, you can drag an item over to me and I will describe it for you. There you go, "
               "that was the tutorial bit, now let's get on with it!",
               0x333333, false),
        "speech bubble, Vandrosk (longest code line)");
    sheet.add(bubble("You've tried doing that 6 times now. What made you think it would work this time?",
                     0x990000, true),
              "speech bubble, another speaker, tail mirrored");

    auto corner = std::make_shared<Container>();
    corner->addChild(box(0, 0, W, 300, 0x9fd8e3));
    auto skip = lib->create("SkipButton");
    skip->setX(W);
    corner->addChild(skip);
    corner->addChild(settingsPanel(*lib, 0, W, true));
    freeze(corner);
    sheet.add(corner, "settings panel open (top left), skip button (top right)");

    auto overlays = std::make_shared<Container>();
    overlays->addChild(box(0, 0, W, 300, 0x1c5260));
    auto list = lib->create("Overlay_IngredientsList");
    // Two rows are put on frame 2 to show finished ingredients beside open ones.
    for (int k : {2, 4})
        if (auto row = child(list, "item" + std::to_string(k))) row->gotoAndStop(2);
    list->setScale(0.42);
    list->setPosition(260, 150);
    overlays->addChild(list);
    auto books = lib->create("Overlay_BookPuzzle");
    books->setScale(0.45);
    books->setPosition(760, 150);
    overlays->addChild(books);
    freeze(overlays);
    sheet.add(overlays, "overlays: ingredient list (2 and 4 done), bookcase clue");

    std::string file = outFolder_ + "/hud.png";
    if (sheet.write(file)) written_.push_back(file);
}

void ContactSheet::items() {
    auto lib = AssetChecker::loadEditionLibrary(assetFolder_ + "/library", "mobile");
    std::vector<std::string> names;
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    for (const auto& n : lib->symbolNames())
        if (n.rfind("Item_Inventory_", 0) == 0) names.push_back(n);
    Sheet sheet(9, 170, 118);
    for (const auto& n : names) {
        auto slot = std::make_shared<Container>();
        slot->addChild(box(0, 0, 170, 118, 0x8c5a33));
        auto item = lib->create(n);
        double w = item->width(), h = item->height();
        // The same fit as in the inventory bar: at most 95 either way and not enlarged, measured
        // before the scale is set.
        double fit = std::min({1.0, 95 / std::max(w, 1.0), 95 / std::max(h, 1.0)});
        item->setScale(fit);
        item->setPosition(85, 59);
        slot->addChild(item);
        freeze(slot);
        // The prefix "Item_Inventory_" is 15 characters long, so "Item_Inventory_Rum" gets the
        // caption "Rum".
        sheet.add(slot, n.substr(15));
    }
    std::string file = outFolder_ + "/items.png";
    if (sheet.write(file)) written_.push_back(file);
}

}  // namespace tools

#pragma once

// Small scenes and clips built in code for the engine's tests, and a recorder of the engine's events.

#include <memory>
#include <string>
#include <vector>

#include "engine/rules/CustomEvent.h"
#include "engine/scene/SceneItem.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/display/Timeline.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundManager.h"
#include "platform/store/PersistentStore.h"
#include "platform/store/StoreMedium.h"
#include "platform/time/FrameClock.h"

namespace fixtures {

// A clip of `frames` frames with labels, stopped on frame 1 by nobody: clips play when made.
inline platform::ClipPtr clip(int frames = 1, std::vector<platform::FrameLabel> labels = {},
                              std::string name = "") {
    auto t = std::make_shared<platform::Timeline>();
    t->totalFrames = frames;
    t->labels = std::move(labels);
    auto c = std::make_shared<platform::Clip>(t);
    c->setName(std::move(name));
    return c;
}

// A child added by code, which the timeline never touches.
template <class T>
std::shared_ptr<T> add(const std::shared_ptr<platform::Container>& parent, std::shared_ptr<T> child,
                       const std::string& name, double x = 0, double y = 0) {
    child->setName(name);
    child->setPosition(x, y);
    parent->addChild(child);
    return child;
}

inline std::shared_ptr<platform::Container> marker(const std::shared_ptr<platform::Container>& parent,
                                                   const std::string& name, double x, double y) {
    return add(parent, std::make_shared<platform::Container>(), name, x, y);
}

inline std::shared_ptr<platform::Container> rect(const std::shared_ptr<platform::Container>& parent,
                                                 const std::string& name, double x, double y, double w,
                                                 double h) {
    auto r = std::make_shared<platform::Container>();
    r->graphics().beginFill(0x808080);
    r->graphics().drawRect(x, y, w, h);
    r->graphics().endFill();
    return add(parent, r, name);
}

inline std::shared_ptr<platform::Container> polygon(const std::shared_ptr<platform::Container>& parent,
                                                    const std::string& name,
                                                    std::vector<platform::Point> points) {
    auto p = std::make_shared<platform::Container>();
    p->graphics().beginFill(0x00FF00);
    p->graphics().drawPolygon(points);
    p->graphics().endFill();
    return add(parent, p, name);
}

// Scene art with the three children every scene has: an empty `polyMap`, a `boundsClip` of the
// given size and an `overlay`.
struct SceneArt {
    platform::ClipPtr art = clip(1, {}, "Scene_Test");
    std::shared_ptr<platform::Container> polyMap;
    std::shared_ptr<platform::Container> bounds;
    std::shared_ptr<platform::Container> overlay;

    SceneArt(double width, double height) {
        polyMap = add(std::static_pointer_cast<platform::Container>(art),
                      std::make_shared<platform::Container>(), "polyMap");
        bounds = rect(art, "boundsClip", 0, 0, width, height);
        overlay = add(std::static_pointer_cast<platform::Container>(art),
                      std::make_shared<platform::Container>(), "overlay");
    }
};

// The frame clock of a test, sending the stage's frame event first in every frame as the host does.
struct Frames {
    platform::FrameClock clock{30};
    Frames() {
        clock.addHook(platform::FrameClock::Phase::EnterFrame,
                      [] { platform::EventDispatcher::broadcast(platform::Event::ENTER_FRAME); });
    }
    void run(int n = 1) { clock.runFrames(n); }
};

// Stores opened while this lives are kept on a simulated device in memory, never on the disk.
struct MemoryStore {
    std::shared_ptr<platform::MemoryStoreMedium> device = std::make_shared<platform::MemoryStoreMedium>();
    MemoryStore() {
        platform::PersistentStore::closeAll();
        platform::PersistentStore::setDefaultMedium(device);
    }
    ~MemoryStore() { platform::PersistentStore::closeAll(); }
    // Forgets the open stores, as a new run of the game would.
    void restart() { platform::PersistentStore::closeAll(); }
};

// A sound manager that records what plays; every named sound is a short or a long sample.
struct Sounds {
    std::shared_ptr<platform::RecordingSoundBackend> out =
        std::make_shared<platform::RecordingSoundBackend>();
    platform::SoundManager manager{out};
    explicit Sounds(std::vector<std::string> names) {
        for (const auto& name : names) {
            auto s = std::make_shared<platform::SoundSample>();
            s->rate = 1000;
            s->data.assign(200, 0.5f);
            manager.addSound(name, s);
        }
    }
    // "name@volume" for every play so far.
    std::vector<std::string> played() const {
        std::vector<std::string> r;
        for (const auto& c : out->callsOf("play"))
            r.push_back(c.label + "@" + std::to_string(c.volume).substr(0, 4));
        return r;
    }
};

// The engine events heard on a dispatcher, in order: "ActionEnd", or "HandleInteraction:<item name>".
struct Heard {
    std::vector<std::string> events;
    std::vector<std::shared_ptr<engine::CustomEventResult>> payloads;
    void listen(platform::EventDispatcher& on) {
        for (const char* type : {engine::CustomEvent::ACTION_END, engine::CustomEvent::HANDLE_INTERACTION}) {
            on.on(type, [this](platform::Event& e) {
                auto& ce = static_cast<engine::CustomEvent&>(e);
                std::string entry = e.type();
                if (ce.result && ce.result->item) {
                    if (auto* item = dynamic_cast<engine::SceneItem*>(ce.result->item.get()))
                        entry += ":" + item->itemName;
                }
                events.push_back(entry);
                payloads.push_back(ce.result);
            });
        }
    }
    void clear() {
        events.clear();
        payloads.clear();
    }
};

}  // namespace fixtures

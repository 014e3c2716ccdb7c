#include "platform/display/Clip.h"

#include <algorithm>

#include "platform/host/DebugOutput.h"

namespace platform {
namespace {

// Clips whose playhead arrived on a frame with a script, waiting for the FrameScripts phase.
// A destroyed clip blanks its entry.
std::vector<Clip*>& scriptQueue() {
    // Never destroyed: clips held by statics may still leave it while the program ends.
    static auto* q = new std::vector<Clip*>();
    return *q;
}

// Nesting of frame scripts that run inside gotos made by frame scripts.
int scriptDepth = 0;
constexpr int MAX_SCRIPT_DEPTH = 32;
// Scripts run in one FrameScripts phase, counting those of clips that the scripts themselves
// create or send to other frames.
constexpr std::size_t MAX_SCRIPTS_PER_PHASE = 100000;

TimelinePtr emptyTimeline() {
    static const TimelinePtr t = std::make_shared<Timeline>();
    return t;
}

void applyPose(DisplayObject& o, const ChildPose& p, const ChildPose* last) {
    if (!last || p.x != last->x) o.setX(p.x);
    if (!last || p.y != last->y) o.setY(p.y);
    if (!last || p.scaleX != last->scaleX) o.setScaleX(p.scaleX);
    if (!last || p.scaleY != last->scaleY) o.setScaleY(p.scaleY);
    if (!last || p.rotation != last->rotation) o.setRotation(p.rotation);
    if (!last || p.alpha != last->alpha) o.setAlpha(p.alpha);
    if (!last || p.visible != last->visible) o.setVisible(p.visible);
}

}  // namespace

Clip::Clip(TimelinePtr timeline) : timeline_(timeline ? std::move(timeline) : emptyTimeline()) {
    isClip_ = true;
    slots_.resize(timeline_->children.size());
    buildFrame(1);
    pendingFrame_ = 1;
}

Clip::~Clip() {
    if (queueIndex_ >= 0) scriptQueue()[static_cast<std::size_t>(queueIndex_)] = nullptr;
}

std::string Clip::currentLabel() const {
    // Labels are in frame order; of several on one frame, the first one written counts.
    const FrameLabel* best = nullptr;
    for (const auto& l : timeline_->labels) {
        if (l.frame > currentFrame_) break;
        if (!best || l.frame > best->frame) best = &l;
    }
    return best ? best->name : std::string();
}

std::string Clip::currentFrameLabel() const {
    for (const auto& l : timeline_->labels)
        if (l.frame == currentFrame_) return l.name;
    return {};
}

int Clip::frameOfLabel(const std::string& label) const {
    int best = 0;
    for (const auto& l : timeline_->labels)
        if (l.name == label && (best == 0 || l.frame < best)) best = l.frame;
    return best;
}

int Clip::labelledFrame(const std::string& label) const {
    int f = frameOfLabel(label);
    if (f == 0)
        DebugOutput::reportOnce("label:" + symbolName() + ":" + label,
                                "clip \"" + symbolName() + "\" has no frame label \"" + label + "\"");
    return f;
}

bool Clip::gotoAndStop(const std::string& label) {
    int f = labelledFrame(label);
    return f != 0 && gotoFrame(f, false);
}

bool Clip::gotoAndPlay(const std::string& label) {
    int f = labelledFrame(label);
    return f != 0 && gotoFrame(f, true);
}

void Clip::nextFrame() {
    gotoFrame(std::min(currentFrame_ + 1, totalFrames()), false);
}
void Clip::prevFrame() {
    gotoFrame(std::max(currentFrame_ - 1, 1), false);
}

bool Clip::gotoFrame(int frame, bool play) {
    frame = std::clamp(frame, 1, totalFrames());
    playing_ = play;
    if (building_) {
        // A listener of a child that this clip's frame is adding: go there once the build is done.
        rebuildTo_ = frame;
        return true;
    }
    bool arrives = frame != currentFrame_ || pendingFrame_ == frame;
    if (!arrives) return true;
    auto keep = weak_from_this().lock();  // a script or a listener may drop the last owner
    if (frame != currentFrame_) buildFrame(frame);
    pendingFrame_ = 0;
    if (runningScriptFrame_ != currentFrame_) runScriptOf(currentFrame_);
    return true;
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames()) return;
    if (!script) {
        scripts_.erase(frame);
        return;
    }
    scripts_[frame] = std::move(script);
    // Added right after the playhead arrived (a subclass constructor, for frame 1): it still runs.
    if (pendingFrame_ == frame && frame == currentFrame_) enqueue();
}

void Clip::enqueue() {
    if (queueIndex_ >= 0) return;
    auto& q = scriptQueue();
    queueIndex_ = static_cast<long>(q.size());
    q.push_back(this);
}

void Clip::runScriptOf(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    if (scriptDepth >= MAX_SCRIPT_DEPTH) {
        DebugOutput::reportOnce("script-depth:" + symbolName(),
                                "frame scripts of clip \"" + symbolName() +
                                    "\" keep sending clips to other frames; the rest were skipped");
        return;
    }
    std::function<void()> script = it->second;  // the script may replace itself
    int outer = runningScriptFrame_;
    runningScriptFrame_ = frame;
    ++scriptDepth;
    try {
        script();
    } catch (const std::exception& e) {
        DebugOutput::write("error in a frame script of \"" + symbolName() + "\": " + e.what());
    } catch (...) {
        DebugOutput::write("error in a frame script of \"" + symbolName() + "\"");
    }
    --scriptDepth;
    runningScriptFrame_ = outer;
}

void Clip::buildFrame(int frame) {
    building_ = true;
    for (int round = 0; round < 8; ++round) {
        rebuildTo_ = 0;
        currentFrame_ = frame;
        const auto& kids = timeline_->children;
        // Leave the spans that end before this frame or start after it.
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (frame >= kids[i].firstFrame && frame <= kids[i].lastFrame) continue;
            Slot& s = slots_[i];
            auto inst = s.instance.lock();
            s = Slot();
            if (inst && inst->parent() == this) removeChild(inst.get());
        }
        // Enter or update, bottom to top, each new one just above the timeline child below it.
        DisplayObject* below = nullptr;
        std::vector<std::size_t> fresh;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const TimelineChild& kid = kids[i];
            if (frame < kid.firstFrame || frame > kid.lastFrame) continue;
            Slot& s = slots_[i];
            const ChildPose& pose = kid.poseAt(frame);
            auto inst = s.instance.lock();
            if (s.live) {
                if (inst && inst->parent() == this) {
                    applyPose(*inst, pose, &s.applied);
                    s.applied = pose;
                    below = inst.get();
                }
                continue;
            }
            DisplayObjectPtr obj = kid.create ? kid.create() : nullptr;
            if (!obj) continue;
            obj->setName(kid.name);
            applyPose(*obj, pose, nullptr);
            s.instance = obj;
            s.applied = pose;
            s.live = true;
            int index = below && below->parent() == this ? getChildIndex(below) + 1 : 0;
            addChildAt(obj, index);
            if (obj->parent() == this) below = obj.get();
            fresh.push_back(i);
        }
        for (std::size_t i : fresh) {
            const TimelineChild& kid = kids[i];
            if (kid.maskName.empty()) continue;
            auto inst = slots_[i].instance.lock();
            auto mask = getChildByName(kid.maskName);
            if (inst && mask && mask != inst) inst->setMask(mask);
        }
        if (rebuildTo_ == 0 || rebuildTo_ == frame) break;
        frame = rebuildTo_;
    }
    building_ = false;
}

void Clip::arriveByTick(int frame) {
    buildFrame(frame);
    pendingFrame_ = currentFrame_;
    if (scripts_.count(currentFrame_)) enqueue();
}

void Clip::advanceTimelines(Container& root) {
    // Collected first: the frames built below add and remove clips.
    std::vector<std::weak_ptr<DisplayObject>> playing;
    auto consider = [&](DisplayObject& d) {
        // Every object of the stage, every frame: a flag is much cheaper to ask than a cast.
        auto* c = d.isClip_ ? static_cast<Clip*>(&d) : nullptr;
        if (c && c->playing_ && c->totalFrames() > 1) playing.push_back(c->weak_from_this());
    };
    consider(root);
    Clip* rootClip = dynamic_cast<Clip*>(&root);
    root.forEachDescendant(consider);
    for (auto& w : playing) {
        auto d = w.lock();
        Clip* c = d ? static_cast<Clip*>(d.get()) : rootClip;  // root may not be owned by a shared pointer
        if (!c || (c != &root && !root.contains(c)) || !c->playing_) continue;
        c->arriveByTick(c->currentFrame_ >= c->totalFrames() ? 1 : c->currentFrame_ + 1);
        if (!d) rootClip = nullptr;
    }
}

void Clip::runFrameScripts() {
    auto& q = scriptQueue();
    std::size_t runs = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (!q[i]) continue;
        if (runs++ == MAX_SCRIPTS_PER_PHASE) {
            DebugOutput::reportOnce("script-flood",
                                    "frame scripts keep making work; the rest waits for the next frame");
            std::vector<Clip*> rest;
            for (std::size_t j = i; j < q.size(); ++j) {
                if (!q[j]) continue;
                q[j]->queueIndex_ = static_cast<long>(rest.size());
                rest.push_back(q[j]);
            }
            q.swap(rest);
            return;
        }
        Clip* c = q[i];
        q[i] = nullptr;
        c->queueIndex_ = -1;
        if (c->pendingFrame_ != c->currentFrame_) continue;  // sent elsewhere since it arrived
        auto keep = c->weak_from_this().lock();
        c->pendingFrame_ = 0;
        c->runScriptOf(c->currentFrame_);
    }
    q.clear();
}

}  // namespace platform

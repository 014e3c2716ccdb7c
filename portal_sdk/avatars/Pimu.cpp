/*
 * Loads an avatar module by URL and fronts it as a display object. The constructor hooks the
 * loader and starts the load; INIT yields the root movie, whose COMPLETE ends all listening and
 * sends READY, while its error event is passed on. While there is no movie, before INIT or after
 * destroy(), calls meant for it do nothing or return an empty or NaN result. Members are looked up
 * by name through movie(), and the registration shifts the loader within this object so that a
 * chosen point sits at (0, 0).
 */
#include "portal_sdk/avatars/Pimu.h"

#include <cmath>

#include "platform/display/Graphics.h"
#include "platform/events/Event.h"
#include "platform/time/Random.h"
#include "portal_sdk/logging/LogDispatcher.h"

namespace portal_sdk {

using platform::Event;
using platform::TextEvent;

namespace {
// What each signal of the module load means, for the log.
struct SignalLine {
    const char* type;
    const char* debug;
    const char* info;
};
const SignalLine SIGNALS[] = {
    {TextEvent::HTTP_STATUS, "Pimu.onHTTPStatus()",
     "Dispatched when a network request is made over HTTP and an HTTP status code can be detected."},
    {TextEvent::IO_ERROR, "Pimu.onIOError()",
     "Dispatched when an input or output error occurs that causes a load operation to fail."},
    {Event::OPEN, "Pimu.onOpen()", "Dispatched when a load operation starts."},
    {platform::ProgressEvent::PROGRESS, "Pimu.onProgress()",
     "Dispatched when data is received as the download operation progresses."},
    {Event::UNLOAD, "Pimu.onUnload()",
     "Dispatched when the loaded content is removed by an unload operation."},
};

// A 10 by 10 square centred on the marker's own origin, with a cross reaching 12 units each way.
std::shared_ptr<platform::Container> marker(std::uint32_t color) {
    auto m = std::make_shared<platform::Container>();
    auto& g = m->graphics();
    g.beginFill(color, 1);
    g.drawRect(-5, -5, 10, 10);
    g.endFill();
    g.lineStyle(1, 0x000000, 1);
    g.moveTo(-12, 0);
    g.lineTo(12, 0);
    g.moveTo(0, -12);
    g.lineTo(0, 12);
    return m;
}
}  // namespace

Pimu::Pimu(AvatarConfigData config, std::optional<LoadingContext> context)
    : config_(std::move(config)), debugMarker_(config_.debugMarker()) {
    loader_ = std::make_shared<ModuleLoader>();
    addChild(loader_);
    if (debugMarker_) {
        registrationMarker_ = marker(0xFFCC00);
        originMarker_ = marker(0xFF0000);
    }
    // Listeners go on before load() below, so no signal of the load is missed. They capture this,
    // which is why the destructor takes them off.
    for (const auto& s : SIGNALS)
        loaderListeners_.push_back(loader_->on(s.type, [this](Event& e) { onLoadSignal(e); }));
    loaderListeners_.push_back(loader_->on(Event::INIT, [this](Event& e) { onInit(e); }));

    URLRequest request{config_.url().value_or(""), {}};
    request.query.emplace_back("glow", config_.showGlowEffect() ? "1" : "0");
    request.query.emplace_back("loader", config_.showLoader() ? "1" : "0");
    request.query.emplace_back("userid", std::to_string(config_.userID()));
    // Adds a whole number from 0 to 9999, for example 1234 from a draw of 0.12345. The draw comes
    // from the run's shared generator, so it advances the stream other code sees.
    if (config_.cacheURL())
        request.query.emplace_back(
            "rnd", std::to_string(static_cast<int>(std::floor(platform::Random::current().next() * 10000))));
    loader_->load(request, context);
}

Pimu::~Pimu() {
    stopListening();
}

void Pimu::onLoadSignal(Event& e) {
    for (const auto& s : SIGNALS) {
        if (e.type() != s.type) continue;
        logger().debug(s.debug);
        logger().info(s.info);
    }
}

void Pimu::onInit(Event&) {
    // Any container will do as the root; only the named members need an AvatarMovie.
    root_ = std::dynamic_pointer_cast<platform::Container>(loader_->content());
    if (!root_) {
        AvatarEvent error(AvatarEvent::ERROR);
        dispatchEvent(error);
        return;
    }
    movieListeners_.push_back(root_->on(Event::COMPLETE, [this](Event& e) { onMovieComplete(e); }));
    movieListeners_.push_back(root_->on(AvatarEvent::ERROR, [this](Event& e) { onMovieError(e); }));
}

void Pimu::onMovieComplete(Event&) {
    logger().debug("Pimu.onAvatarComplete()");
    // Dropping the loader's listeners too means a later unload is not logged.
    stopListening();
    if (debugMarker_) placeMarkers();
    ready_ = true;
    // shared_from_this() needs this object to be owned by a shared pointer by now.
    AvatarEvent ready(AvatarEvent::READY, Payload::of(std::static_pointer_cast<Pimu>(shared_from_this())));
    dispatchEvent(ready);
}

// The listeners stay on after an error, so a COMPLETE that follows still makes the avatar ready.
void Pimu::onMovieError(Event& e) {
    auto* movieError = dynamic_cast<AvatarEvent*>(&e);
    Payload data = movieError ? movieError->data() : Payload();
    logger().debug("Pimu.onAvatarError( " + (movieError ? movieError->toString() : std::string("[Event]")) +
                   " )");
    logger().error(data.toText());
    // Passed on as a copy of our own: the movie's event is still on its way.
    AvatarEvent passed(e.type(), data, e.bubbles(), e.cancelable());
    dispatchEvent(passed);
}

// Needs root_ to remove the ids, so destroy() calls it before letting root_ go.
void Pimu::stopListeningToMovie() {
    if (root_)
        for (auto id : movieListeners_) root_->removeEventListener(id);
    movieListeners_.clear();
}

void Pimu::stopListening() {
    stopListeningToMovie();
    if (loader_)
        for (auto id : loaderListeners_) loader_->platform::EventDispatcher::removeEventListener(id);
    loaderListeners_.clear();
}

std::shared_ptr<AvatarMovie> Pimu::movie() const {
    return std::dynamic_pointer_cast<AvatarMovie>(root_);
}

// An empty string means there is no movie; nullopt means the movie offers no version as text.
Text Pimu::version() const {
    if (!root_) return std::string();
    auto m = movie();
    Payload v = m ? m->member("version") : Payload();
    if (v.value() && v.value()->is_string()) return v.value()->get<std::string>();
    return std::nullopt;
}

double Pimu::width() const {
    return root_ ? root_->width() : NAN;
}
double Pimu::height() const {
    return root_ ? root_->height() : NAN;
}
void Pimu::setWidth(double w) {
    if (root_) root_->setWidth(w);
}
void Pimu::setHeight(double h) {
    if (root_) root_->setHeight(h);
}

std::shared_ptr<platform::Container> Pimu::part(const char* name) const {
    auto m = movie();
    return m ? m->member(name).display<platform::Container>() : nullptr;
}

std::shared_ptr<platform::Container> Pimu::getExtra(std::uint32_t n) {
    auto m = movie();
    if (!m || !m->hasFunction("getExtra")) return nullptr;
    return m->call("getExtra", {Payload(Value(n))}).display<platform::Container>();
}

void Pimu::hide(const std::vector<Payload>& arguments) {
    if (auto m = movie(); m && m->hasFunction("hide")) m->call("hide", arguments);
}
void Pimu::show(const std::vector<Payload>& arguments) {
    if (auto m = movie(); m && m->hasFunction("show")) m->call("show", arguments);
}
void Pimu::setSize(double width, double height) {
    if (auto m = movie(); m && m->hasFunction("setSize"))
        m->call("setSize", {Payload(Value(width)), Payload(Value(height))});
}

Payload Pimu::skeleton() const {
    // Asks the loader rather than root_, so it can answer whenever the loader has content, even if
    // root_ is not set yet.
    auto content = loader_ ? std::dynamic_pointer_cast<AvatarMovie>(loader_->content()) : nullptr;
    return content ? content->member("skeleton") : Payload();
}

void Pimu::setRegistration(const AvatarRegistration& point) {
    applyRegistration(point.point());
}
void Pimu::setRegistration(const platform::Point& point) {
    applyRegistration(point);
}
void Pimu::setRegistration(double x, double y) {
    applyRegistration({x, y});
}
// Tries an anchor, then a point, then two numbers; anything else leaves the registration as it
// was.
void Pimu::setRegistration(const Payload& a, const Payload& b) {
    if (auto r = a.as<AvatarRegistration>())
        applyRegistration(r->point());
    else if (auto p = a.as<platform::Point>())
        applyRegistration(*p);
    else if (a.value() && a.value()->is_number() && b.value() && b.value()->is_number())
        applyRegistration({a.value()->get<double>(), b.value()->get<double>()});
}

void Pimu::applyRegistration(const platform::Point& point) {
    // After destroy() there is no loader left to move.
    if (destroyed_) return;
    // With the center anchor (295, 100) the loader goes to (-295, -100), which brings that point
    // of the movie to (0, 0).
    registration_ = {-point.x, -point.y};
    loader_->setPosition(registration_.x, registration_.y);
    if (debugMarker_) placeMarkers();
}

void Pimu::placeMarkers() {
    if (!registrationMarker_ || destroyed_) return;
    if (!originMarker_->parent()) addChild(originMarker_);
    // The origin marker follows the movie's own origin, while the registration marker stays at
    // this object's.
    originMarker_->setPosition(loader_->x(), loader_->y());
    registrationMarker_->setPosition(0, 0);
    addChild(registrationMarker_);
}

void Pimu::destroy() {
    if (destroyed_) return;
    ready_ = false;
    // The movie gets its own clean-up call while root_ is still set, since movie() reads it.
    if (auto m = movie(); m && m->hasFunction("destroy")) m->call("destroy", {});
    stopListeningToMovie();
    root_.reset();
    // Before completion the unload is one more signal of the load, and is logged as such.
    loader_->unloadAndStop();
    stopListening();
    destroyed_ = true;
    for (auto* m : {&registrationMarker_, &originMarker_}) {
        // A marker has a parent only once placeMarkers() has added it.
        if (*m && (*m)->parent()) removeChild(*m);
        m->reset();
    }
    removeChild(loader_);
    loader_.reset();
}

}  // namespace portal_sdk

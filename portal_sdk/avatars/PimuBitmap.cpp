/*
 * Obtains one user's picture, scales it into W by H and announces the result as an event. create()
 * registers the loader, then start() picks a source: the record in the config, an answer from the
 * host's proxy, or a direct request. These routes meet in download(); the bytes then pass through
 * the picture decoder, and onDecoded() draws the result into imageData_. The registry is shared by
 * the whole class and links a host answer, which arrives in a static function, to the loaders
 * waiting for it.
 */
#include "portal_sdk/avatars/PimuBitmap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/events/Event.h"
#include "platform/host/DebugOutput.h"
#include "platform/time/Random.h"
#include "portal_sdk/logging/LogDispatcher.h"
#include "portal_sdk/util/ClassDomain.h"
#include "portal_sdk/util/HostApplication.h"
#include "portal_sdk/util/uri.h"

namespace portal_sdk {

using convert::numberText;
using platform::Event;
using platform::TextEvent;

namespace {
// Entries are weak, so registration alone does not keep a loader alive. Expired entries stay until
// the next registeredCount() or leaveRegistry() sweeps them out.
std::vector<std::weak_ptr<PimuBitmap>>& registry() {
    static std::vector<std::weak_ptr<PimuBitmap>> r;
    return r;
}
// The host's proxy definition, held for the run once found.
std::shared_ptr<host::ProxyUtil>& heldProxy() {
    static std::shared_ptr<host::ProxyUtil> p;
    return p;
}

// The cast matters: std::isdigit is undefined for a negative char, which a non-ASCII byte in an
// address can be.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Behind "<uid>-", the run of digits that gives the stored image's size becomes W. A run at the very
// end keeps its last digit; a single digit at the very end is not replaced.
std::string resized(std::string url, std::int32_t userID, const std::string& w) {
    const std::string needle = std::to_string(userID) + "-";
    // For user 42 and W "64", ".../42-200.png" becomes ".../42-64.png". A match with no digit
    // behind it is passed over and the search goes on; with no usable match the address comes back
    // unchanged.
    for (size_t at = url.find(needle); at != std::string::npos; at = url.find(needle, at + 1)) {
        size_t q = at + needle.size();
        if (q + 1 >= url.size() || !isDigit(url[q])) continue;
        size_t e = q;
        while (e < url.size() && isDigit(url[e])) ++e;
        if (e == url.size()) --e;
        return url.replace(q, e - q, w);
    }
    return url;
}

// Schemes are compared in lower case, so "HTTP" passes as well as "http".
bool isWebAddress(const std::string& address) {
    std::string scheme = uri(address).scheme();
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

// NaN fails both comparisons and is therefore refused along with sizes that are too small or too
// large.
bool validSide(double side) {
    return side >= 1 && side <= PictureLoader::MAX_SIDE;
}
}  // namespace

// Construction and start are separate steps because self() needs a shared_ptr that already owns
// the object, which is not so inside the constructor. Registration comes before start(), so that
// an answer arriving while start() still runs finds this loader.
std::shared_ptr<PimuBitmap> PimuBitmap::create(AvatarConfigData config, double width, double height,
                                               std::optional<AvatarBitmapType> type) {
    auto loader = std::make_shared<PimuBitmap>(Private{}, std::move(config), width, height,
                                               type.value_or(AvatarBitmapType::cropped));
    registry().push_back(loader);
    loader->start();
    return loader;
}

PimuBitmap::PimuBitmap(Private, AvatarConfigData config, double width, double height, AvatarBitmapType type)
    : config_(std::move(config)), w_(width), h_(height), type_(std::move(type)) {}

std::shared_ptr<PimuBitmap> PimuBitmap::self() {
    return std::static_pointer_cast<PimuBitmap>(shared_from_this());
}

std::size_t PimuBitmap::registeredCount() {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](const auto& w) { return w.expired(); }), r.end());
    return r.size();
}

// Drops this loader and, in the same pass, the entries whose loaders are gone. Calling it again
// does no harm.
void PimuBitmap::leaveRegistry() {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(),
                           [this](const auto& w) {
                               auto p = w.lock();
                               return !p || p.get() == this;
                           }),
            r.end());
}

// A record in the config wins and the host is not asked. Otherwise the proxy is looked up, and a
// failed lookup is not remembered, so the next loader tries again. Without a proxy, or without its
// "player.getAvatarData" function, the direct request is made.
void PimuBitmap::start() {
    if (!config_.avatarData().is_null()) {
        onAvatarData(&config_.avatarData());
        return;
    }
    if (!heldProxy()) {
        heldProxy() = ClassDomain::current().getDefinition<host::ProxyUtil>(host::PROXY_UTIL);
        if (!heldProxy()) {
            directRequest();
            return;
        }
    }
    auto& proxy = *heldProxy();
    // The callback is set before the question is asked, so that an immediate answer is not lost.
    if (proxy.hasAddCallback()) proxy.addCallback("avatar_data", &PimuBitmap::avatarDataHandler);
    host::ProxyUtil::HostFunction getAvatarData =
        proxy.hasGetFunction() ? proxy.getFunction("player.getAvatarData") : nullptr;
    if (!getAvatarData) {
        directRequest();
        return;
    }
    getAvatarData(Value{{"userID", config_.userID()}, {"w", w_}});
}

// An answer with a uid goes to all loaders of that user, whatever their size. A null answer goes
// to every waiting loader, and each then makes its direct request.
void PimuBitmap::avatarDataHandler(Value* answer) {
    // Handing out only starts downloads, so nobody leaves the registry meanwhile; still, walk a copy.
    std::vector<std::shared_ptr<PimuBitmap>> waiting;
    for (const auto& w : registry())
        if (auto p = w.lock()) waiting.push_back(p);
    for (const auto& loader : waiting) {
        if (answer && !answer->is_null() &&
            convert::toReal(field(*answer, "uid")) != loader->config_.userID())
            continue;
        loader->_avatarDataHandler(answer);
    }
}

void PimuBitmap::_avatarDataHandler(Value* answer) {
    // The result is a pointer into the answer, so loaders of the same user work on one record: a
    // later one resizes the address that an earlier one wrote back.
    Value* result = answer ? field(*answer, "result") : nullptr;
    onAvatarData(result);
}

void PimuBitmap::onAvatarData(Value* record) {
    const Value* url = record ? field(*record, "url_string") : nullptr;
    // A record without a non-empty text address is treated like no record at all.
    if (!url || !url->is_string() || url->get_ref<const std::string&>().empty()) {
        directRequest();
        return;
    }
    std::string address = resized(url->get<std::string>(), config_.userID(), numberText(w_));
    (*record)["url_string"] = address;
    // Values from the host are percent-encoded into the query, and only web addresses are fetched.
    // The version tag always has its place; a missing one leaves it empty.
    std::string query = "?e=";
    if (const Value* etag = field(*record, "etag"); etag && !etag->is_null())
        query += encodeURIComponent(convert::toText(etag));
    if (const Value* datetime = field(*record, "datetime"); datetime && !datetime->is_null())
        query += "&datetime=" + encodeURIComponent(convert::toText(datetime));
    URLRequest request{address + query, {}};
    if (!isWebAddress(address)) {
        failedDownload(request.url, "not a web address: " + request.url);
        return;
    }
    download(request);
}

void PimuBitmap::directRequest() {
    URLRequest request{config_.url().value_or(""), {}};
    request.query.emplace_back("uid", std::to_string(config_.userID()));
    request.query.emplace_back("w", numberText(w_));
    request.query.emplace_back("h", numberText(h_));
    request.query.emplace_back("type", std::to_string(type_.value()));
    if (config_.cacheURL())
        request.query.emplace_back(
            "rnd", std::to_string(static_cast<int>(std::floor(platform::Random::current().next() * 10000))));
    download(request);
}

void PimuBitmap::download(const URLRequest& request) {
    // The URLLoader and its listeners are made once and reused, so a fallback request does not
    // attach the handlers a second time.
    if (!download_) {
        download_ = std::make_shared<URLLoader>();
        download_->addEventListener(Event::COMPLETE, listenerOf<&PimuBitmap::onDownloadComplete>(self()),
                                    false, 0, true);
        download_->addEventListener(TextEvent::IO_ERROR, listenerOf<&PimuBitmap::onDownloadFailure>(self()),
                                    false, 0, true);
        download_->addEventListener(TextEvent::SECURITY_ERROR,
                                    listenerOf<&PimuBitmap::onDownloadFailure>(self()), false, 0, true);
    }
    download_->load(request);  // a later request replaces one still under way
}

void PimuBitmap::onDownloadComplete(Event&) {
    bytes_ = download_->data();
    // An answer of no more than one byte counts as no picture.
    if (!bytes_ || bytes_->size() <= 1) {
        fail();
        return;
    }
    // A size below one pixel or beyond the largest image fails before anything is made.
    if (!validSide(w_) || !validSide(h_)) {
        fail();
        return;
    }
    // A second completed download replaces the image shown before instead of stacking another on
    // top.
    if (shown_) removeChild(shown_);
    // The sides are cut to whole pixels, so 64.7 gives 64, and the image starts fully transparent.
    // From here on bitmap() returns a copy, though it stays blank until onDecoded() has drawn.
    imageData_ =
        std::make_shared<platform::BitmapData>(static_cast<int>(w_), static_cast<int>(h_), true, 0x00FFFFFF);
    shown_ = std::make_shared<platform::Bitmap>(imageData_);
    addChild(shown_);
    decoder_ = std::make_shared<PictureLoader>();
    decoder_->on(Event::COMPLETE, [this](Event& e) { onDecoded(e); });
    decoder_->loadBytes(bytes_);
}

void PimuBitmap::onDecoded(Event&) {
    auto content = decoder_ ? decoder_->content() : nullptr;
    auto source = content ? content->bitmapData() : nullptr;
    // Missing content or missing pixels give size 0 and so end in the failure branch below, which
    // also keeps the divisions by cw and ch away from zero.
    const double cw = source ? source->width() : 0, ch = source ? source->height() : 0;
    if (cw < 1 || ch < 1) {
        fail();
        return;
    }
    platform::Matrix transform;
    if (cw == w_ && ch == h_) {
        logger().log(" PimuBitmap the size is correnct - transform not applied ");
    } else {
        const double sx = w_ / cw, sy = h_ / ch;
        // The smaller scale keeps the whole picture inside. A 100 by 200 picture in 64 by 64 gives
        // sx 0.64 and sy 0.32, so s is 0.32; the picture becomes 32 by 64, with tx 16 and ty 0.
        const double s = sx > sy ? sy : sx;
        const double tx = (w_ - s * cw) / 2, ty = (h_ - s * ch) / 2;
        transform = {s, 0, 0, s, tx, ty};
        logger().log(" PimuBitmap size transform matrix ");
        logger().log("wScale " + numberText(sx));
        logger().log("hScale " + numberText(sy));
        logger().log("scale " + numberText(s));
        logger().log("tx " + numberText(tx));
        logger().log("ty " + numberText(ty));
        logger().log(" =============== ");
    }
    imageData_->draw(*content, transform, nullptr, true);
    // The pixels are already copied by now, so an exception while unloading is only written to the
    // debug output and "ready" is still sent.
    try {
        decoder_->unloadAndStop();
    } catch (const std::exception& e) {
        platform::DebugOutput::write(std::string("unload error ") + e.what());
    }
    decoder_.reset();  // the dispatch that brought us here keeps it alive until it returns
    // Set before the dispatch, so that a listener asking ready() gets true. The loader leaves the
    // registry only after its listeners have run.
    ready_ = true;
    AvatarEvent ready(AvatarEvent::READY, Payload::of(self()));
    dispatchEvent(ready);
    leaveRegistry();
}

void PimuBitmap::onDownloadFailure(Event& e) {
    // The handler serves two event kinds through the base type; an event that carries no text
    // gives an empty description.
    auto* failure = dynamic_cast<TextEvent*>(&e);
    failedDownload(download_ ? download_->request().toString() : std::string(),
                   failure ? failure->text() : "");
}

// Logged; then, once per loader, the direct request, unless the failure is the direct service's own.
void PimuBitmap::failedDownload(const std::string& address, const std::string& description) {
    // Masked: an address may carry a password, and a secret must not reach the log.
    logger().error("Could not load " + maskPasswords(address));
    if (failSafeUsed_) return;
    // Set before the new request goes out, so that a failure of that request stops at the check
    // above instead of starting another.
    failSafeUsed_ = true;
    if (description.find(config_.url().value_or("")) == std::string::npos) directRequest();
}

void PimuBitmap::fail() {
    AvatarEvent error(AvatarEvent::ERROR, Payload::of(self()));
    dispatchEvent(error);
    leaveRegistry();
}

std::shared_ptr<platform::Bitmap> PimuBitmap::bitmap() const {
    if (!imageData_) return nullptr;
    // The copy lets a caller change its image without touching the one on display.
    return std::make_shared<platform::Bitmap>(imageData_->clone());
}

}  // namespace portal_sdk

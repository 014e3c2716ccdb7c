/*
 * Loads one small picture and shows it as a child of the icon. After init, load picks the source
 * of the bytes: the icon's own, those of a root icon, or a download. It runs again each time a
 * root or a download reports that bytes have come. The bytes then go to a PictureLoader, whose
 * outcome leaves the icon as COMPLETE or ERROR. The weak root reference, the downloader and the
 * decoder each have a matching stop method that must name the same handlers as the registration.
 */
#include "portal_sdk/gui/VendorIcon.h"

#include "platform/display/Graphics.h"
#include "platform/events/Event.h"

namespace portal_sdk {

using platform::Event;
using platform::TextEvent;

// hadRoot_ records that a root was given, because an expired weak pointer alone looks the same as
// one never set. Loading cannot start here: self() needs a shared owner, which does not exist
// until construction ends.
VendorIcon::VendorIcon(std::string url, double w, double h, std::shared_ptr<VendorIcon> rootIcon)
    : _url(std::move(url)), _w(w), _h(h), _rootIcon(rootIcon), hadRoot_(rootIcon != nullptr) {
    draw();
}

// The stop methods build their keys from the raw this pointer, since self() can no longer be used
// during destruction.
VendorIcon::~VendorIcon() {
    stopListeningToRoot();
    stopListeningToDownloader();
}

std::shared_ptr<VendorIcon> VendorIcon::self() {
    return std::static_pointer_cast<VendorIcon>(shared_from_this());
}

// The box gives the icon its extent of w by h before any picture exists; only an icon without an
// address shows it (half-transparent green). It has no outline: an invisible one would only widen
// the extent by its thickness.
void VendorIcon::draw() {
    auto& g = graphics();
    if (_url.empty())
        g.beginFill(0x00FF00, 0.5);
    else
        g.beginFill(0xFF0000, 0);
    g.drawRect(0, 0, _w, _h);
    g.endFill();
}

void VendorIcon::init() {
    // The flag is set before load, so a handler that calls init again while loading starts finds
    // nothing to do. A disposed icon never starts.
    if (initialised_ || _isDisposed) return;
    initialised_ = true;
    load();
}

void VendorIcon::load() {
    // This branch comes first because _onBytesComplete stores the download and calls load again;
    // without it the second pass would start another download.
    if (_bytes) {
        _loadFromBytes(_bytes);
        return;
    }
    if (!_rootIcon.expired()) {
        auto root = _rootIcon.lock();
        if (root->bytes()) {
            // Listening ends before decoding, so a later COMPLETE from the root does not decode
            // the same picture twice.
            stopListeningToRoot();
            _loadFromBytes(root->bytes());
        } else {
            root->addEventListener(Event::COMPLETE, listenerOf<&VendorIcon::onRootComplete>(self()), false, 0,
                                   true);
            root->addEventListener(TextEvent::ERROR, listenerOf<&VendorIcon::_onError>(self()), false, 0,
                                   true);
        }
        return;
    }
    if (hadRoot_) {
        // Built on a root that is gone: nothing will ever bring the bytes.
        Event e(TextEvent::ERROR);
        _onError(e);
        return;
    }
    // Listeners are attached before load is called, so an outcome reported at once is not missed.
    // They are weak, so the download does not keep the icon alive.
    _urlLoader = std::make_shared<URLLoader>();
    _urlLoader->addEventListener(Event::COMPLETE, listenerOf<&VendorIcon::_onBytesComplete>(self()), false, 0,
                                 true);
    _urlLoader->addEventListener(TextEvent::IO_ERROR, listenerOf<&VendorIcon::_onError>(self()), false, 0,
                                 true);
    _urlLoader->addEventListener(TextEvent::SECURITY_ERROR, listenerOf<&VendorIcon::_onError>(self()), false,
                                 0, true);
    _urlLoader->load(URLRequest{_url, {}});
}

void VendorIcon::_onBytesComplete(Event& e) {
    auto data = _urlLoader ? _urlLoader->data() : nullptr;
    // An empty download counts as a failure, just like a missing one. Good bytes stay in _bytes,
    // where icons built on this one find them.
    if (data && !data->empty()) {
        _bytes = data;
        load();
    } else {
        _onError(e);
    }
}

void VendorIcon::_loadFromBytes(const std::shared_ptr<const Bytes>& bytes) {
    // A repeated call first detaches and removes the earlier decoder, so only the newest one
    // reports and shows.
    stopListeningToDecoder();
    if (loader_) removeChild(loader_);
    loader_ = std::make_shared<PictureLoader>();
    // The lambdas hold a raw pointer because the icon owns the loader; a shared pointer here would
    // make the two keep each other alive.
    auto* raw = this;
    loader_->addEventListener(Event::COMPLETE, listenerOf(raw, [raw](Event& e) { raw->_onComplete(e); }));
    loader_->addEventListener(TextEvent::IO_ERROR, listenerOf(raw, [raw](Event& e) { raw->_onError(e); }));
    loader_->addEventListener(TextEvent::SECURITY_ERROR,
                              listenerOf(raw, [raw](Event& e) { raw->_onError(e); }));
    addChild(loader_);
    loader_->loadBytes(bytes);
}

void VendorIcon::_onComplete(Event&) {
    Event done(Event::COMPLETE);
    // Listeners hear COMPLETE while the root is still attached; after that the root is no longer
    // needed and is let go.
    dispatchEvent(done);
    stopListeningToRoot();
    _rootIcon.reset();
    hadRoot_ = false;
}

void VendorIcon::onRootComplete(Event&) {
    // The root's bytes are normally present by now, so load takes the decoding branch.
    load();
}

void VendorIcon::_onError(Event&) {
    // Failures of root, download and decoder all end here. An icon waiting on a root is itself a
    // listener for the root's ERROR, so a root's failure passes on to it.
    if (!hasEventListener(TextEvent::ERROR)) return;
    TextEvent e(TextEvent::ERROR, NOT_LOADED);
    dispatchEvent(e);
}

void VendorIcon::stopListeningToRoot() {
    if (auto root = _rootIcon.lock()) {
        root->removeEventListener(Event::COMPLETE, listenerKey<&VendorIcon::onRootComplete>(this));
        root->removeEventListener(TextEvent::ERROR, listenerKey<&VendorIcon::_onError>(this));
    }
}

void VendorIcon::stopListeningToDownloader() {
    if (!_urlLoader) return;
    _urlLoader->removeEventListener(Event::COMPLETE, listenerKey<&VendorIcon::_onBytesComplete>(this));
    _urlLoader->removeEventListener(TextEvent::IO_ERROR, listenerKey<&VendorIcon::_onError>(this));
    _urlLoader->removeEventListener(TextEvent::SECURITY_ERROR, listenerKey<&VendorIcon::_onError>(this));
}

void VendorIcon::stopListeningToDecoder() {
    if (!loader_) return;
    // The registered lambdas cannot be named again, so removal builds a listener from the same
    // owner with no function.
    for (const char* type : {Event::COMPLETE, TextEvent::IO_ERROR, TextEvent::SECURITY_ERROR})
        loader_->removeEventListener(type, listenerOf(this, nullptr));
}

void VendorIcon::dispose() {
    if (loader_) {
        // Detaching comes before unloading, so nothing the loader reports while stopping reaches
        // the icon.
        stopListeningToDecoder();
        loader_->unloadAndStop();
        loader_.reset();
    }
    if (_urlLoader) {
        // A download under way is not cancelled; its outcome no longer reaches the icon.
        stopListeningToDownloader();
        _urlLoader.reset();
    }
    stopListeningToRoot();
    _rootIcon.reset();
    _bytes.reset();
    while (numChildren() > 0) removeChildAt(0);
    _isDisposed = true;
}

}  // namespace portal_sdk

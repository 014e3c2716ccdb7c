#pragma once

#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/util/PictureLoader.h"
#include "portal_sdk/util/URLLoader.h"

namespace portal_sdk {

// What releases what it holds on request.
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual bool isDisposed() const = 0;
    virtual void dispose() = 0;
};

// A small picture downloaded from an address, or decoded from the bytes that its root icon has
// downloaded, so that many icons of one picture cost one download. It shows a placeholder box of
// its size from the start. Sends COMPLETE when the picture shows, and a TextEvent ERROR
// " Icon not loaded" on failure (only when someone listens for it). Make it with make_shared.
class VendorIcon : public Dispatcher<platform::Container>, public IDisposable {
  public:
    static constexpr const char* NOT_LOADED = " Icon not loaded";

    VendorIcon(std::string url, double w, double h, std::shared_ptr<VendorIcon> rootIcon = nullptr);
    ~VendorIcon() override;

    // Starts loading; the icon's user calls it once (a second call does nothing).
    void init();
    // The bytes this icon downloaded for itself.
    const std::shared_ptr<const Bytes>& bytes() const { return _bytes; }
    bool isDisposed() const override { return _isDisposed; }
    void dispose() override;

    const std::shared_ptr<PictureLoader>& loader() const { return loader_; }

  private:
    std::shared_ptr<VendorIcon> self();
    void draw();
    void load();
    void _onBytesComplete(platform::Event& e);
    void _loadFromBytes(const std::shared_ptr<const Bytes>& bytes);
    void _onComplete(platform::Event& e);
    void _onError(platform::Event& e);
    void onRootComplete(platform::Event& e);
    void stopListeningToRoot();
    void stopListeningToDownloader();
    void stopListeningToDecoder();

    std::string _url;
    double _w;
    double _h;
    std::shared_ptr<PictureLoader> loader_;
    std::shared_ptr<const Bytes> _bytes;
    std::shared_ptr<URLLoader> _urlLoader;
    // Listened to, not owned.
    std::weak_ptr<VendorIcon> _rootIcon;
    bool hadRoot_;
    bool _isDisposed = false;
    bool initialised_ = false;
};

}  // namespace portal_sdk

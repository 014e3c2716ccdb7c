#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "portal_sdk/avatars/AvatarMovie.h"
#include "portal_sdk/avatars/AvatarTypes.h"
#include "portal_sdk/contract/GameAvatars.h"
#include "portal_sdk/util/ModuleLoader.h"

namespace portal_sdk {

// A live avatar: loads the avatar module for one user and gives access to its named parts. Until
// the movie is there (and after destroy) every member answers none, NaN or the empty text, or does
// nothing. Sends AvatarEvent "ready" (with itself) once the movie is built, "error" when the loaded
// content is no display container, and passes on every "error" the movie raises.
class Pimu : public Dispatcher<platform::Container>, public GameAvatar {
  public:
    explicit Pimu(AvatarConfigData config, std::optional<LoadingContext> context = std::nullopt);
    ~Pimu() override;

    Text version() const override;
    double width() const override;
    void setWidth(double w) override;
    double height() const override;
    void setHeight(double h) override;
    std::shared_ptr<platform::Container> background() const override { return part("background"); }
    std::shared_ptr<platform::Container> bottom() const override { return part("bottom"); }
    std::shared_ptr<platform::Container> skin() const override { return part("skin"); }
    std::shared_ptr<platform::Container> top() const override { return part("top"); }
    std::shared_ptr<platform::Container> shoes() const override { return part("shoes"); }
    std::shared_ptr<platform::Container> eyes() const override { return part("eyes"); }
    std::shared_ptr<platform::Container> mouth() const override { return part("mouth"); }
    std::shared_ptr<platform::Container> hair() const override { return part("hair"); }
    std::shared_ptr<platform::Container> glasses() const override { return part("glasses"); }
    std::shared_ptr<platform::Container> extra1() const override { return part("extra1"); }
    std::shared_ptr<platform::Container> extra2() const override { return part("extra2"); }
    std::shared_ptr<platform::Container> extra3() const override { return part("extra3"); }
    std::shared_ptr<platform::Container> extra4() const override { return part("extra4"); }
    std::shared_ptr<platform::Container> extra5() const override { return part("extra5"); }
    std::shared_ptr<platform::Container> pet() const override { return part("pet"); }
    std::shared_ptr<platform::Container> getExtra(std::uint32_t n) override;
    void hide(const std::vector<Payload>& arguments = {}) override;
    void show(const std::vector<Payload>& arguments = {}) override;
    void setPosition(double x, double y) override { platform::Container::setPosition(x, y); }
    void setSize(double width, double height) override;

    Payload skeleton() const;
    // The user id, read unsigned.
    std::uint32_t id() const { return static_cast<std::uint32_t>(config_.userID()); }
    bool ready() const { return ready_; }
    // The module's position: the negated registration point.
    platform::Point registration() const { return registration_; }
    void setRegistration(const AvatarRegistration& point);
    void setRegistration(const platform::Point& point);
    void setRegistration(double x, double y);
    // A registration, a point, or two numbers; anything else changes nothing.
    void setRegistration(const Payload& a, const Payload& b = {});
    // Ends the avatar's life; may be called again.
    void destroy();
    bool destroyed() const { return destroyed_; }

    const AvatarConfigData& config() const { return config_; }
    const std::shared_ptr<ModuleLoader>& moduleLoader() const { return loader_; }

  private:
    std::shared_ptr<platform::Container> part(const char* name) const;
    std::shared_ptr<AvatarMovie> movie() const;
    void applyRegistration(const platform::Point& point);
    void placeMarkers();
    void stopListeningToMovie();
    void stopListening();
    void onInit(platform::Event& e);
    void onMovieComplete(platform::Event& e);
    void onMovieError(platform::Event& e);
    void onLoadSignal(platform::Event& e);

    AvatarConfigData config_;
    std::shared_ptr<ModuleLoader> loader_;
    bool ready_ = false;
    bool destroyed_ = false;
    std::shared_ptr<platform::Container> root_;
    bool debugMarker_;
    std::shared_ptr<platform::Container> registrationMarker_;
    std::shared_ptr<platform::Container> originMarker_;
    platform::Point registration_;
    // Our own registrations on the module loader and on the movie: only these are ever removed,
    // since the movie and our callers listen there too.
    std::vector<platform::ListenerId> loaderListeners_;
    std::vector<platform::ListenerId> movieListeners_;
};

}  // namespace portal_sdk

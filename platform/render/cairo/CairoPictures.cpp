/*
 * Hands BackendPictures a newly made CairoBackend to draw with, and takes it away again on
 * uninstall.
 */
#include "platform/render/cairo/CairoPictures.h"

#include "platform/render/BackendPictures.h"
#include "platform/render/cairo/CairoBackend.h"

namespace platform {

void CairoPictures::install() {
    BackendPictures::install(std::make_shared<CairoBackend>());
}

void CairoPictures::uninstall() {
    BackendPictures::uninstall();
}

}  // namespace platform

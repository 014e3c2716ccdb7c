/*
 * Declares a credits service that holds no data members: requests return void and deliver their
 * outcome through events, while the icon and capability getters return their objects directly. A
 * caller therefore subscribes first, then calls.
 */
#pragma once

#include "portal_sdk/contract/GameCredits.h"

namespace portal_sdk {

// Development-mode credits: every request is answered at once with a fixed event; purchases always
// fail. Writes nothing anywhere.
class TelvarinCredits : public SdkDispatcher, public GameCredits {
  public:
    void topupCredits() override;
    // The flag changes nothing in the answer, which is a balance of 0 either way.
    void getBalance(bool flag = false) override;
    void getUserItemsByGameId(bool flag = false) override;
    void getTotalUserItemBalance(std::int32_t item, bool flag = false) override;
    void getItemInfo(std::int32_t item) override;
    void decrementUserItemQuantity(std::int32_t item, std::int32_t quantity) override;
    void purchaseProduct(std::int32_t product, std::int32_t quantity, const Text& text = std::nullopt,
                         bool flag = false) override;
    void purchaseProducts(const Value& products, std::int32_t quantity, const Text& text = std::nullopt,
                          bool flag = false) override;
    // The flag defaults to true here but to false in the other requests.
    void getProductsByGameId(bool flag = true) override;
    void getProductById(std::int32_t product) override;
    // The three image getters build a new object per call, so two callers never share one.
    std::shared_ptr<VendorIcon> getVendorIcon() override;
    std::shared_ptr<VendorIcon> getSecondaryVendorIcon() override;
    std::shared_ptr<VendorIcon> getVendorLogo() override;
    std::shared_ptr<CreditsCapabilities> capabilities() override;

  private:
    void answer(const char* type, const Value& data);
};

}  // namespace portal_sdk

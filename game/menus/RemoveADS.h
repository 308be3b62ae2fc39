#pragma once
#include <string>

#include "engine/core/Component.h"

/** Opens the store page of the paid edition, which shows no ads. */
class RemoveADS : public rb::Component {
  public:
    std::string URL;

    /** The address, a build setting: the store's details page of the paid edition. */
    static const char* StorePageAddress();

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    void Open();
};

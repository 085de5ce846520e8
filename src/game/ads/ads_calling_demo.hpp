#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// Four operations for scene controls that forward to the ad manager; with
/// no ad manager in the run they do nothing.
class AdsCallingDemo : public platform::Behaviour {
 public:
  [[nodiscard]] const platform::OperationTable& operations() const override;

  void Initialization();
  void ShowIntersititial();
  void ShowBanner();
  void HideBanner();
};

}  // namespace game

// A screen of a chosen scale for tests: the framework's screen service
// answers it while a TScreenScale lives. Controls read the scale when they
// are made, forms when they are painted.
#pragma once

#include <Fmx/Platform.hpp>

#include <memory>

namespace TestSupport {

class TFixedScreen : public Fmx::IFMXScreenService {
public:
  explicit TFixedScreen(float Scale) : FScale(Scale) {}
  float GetScreenScale() override { return FScale; }

private:
  float FScale;
};

class TScreenScale {
public:
  explicit TScreenScale(float Scale) {
    Fmx::TPlatformServices::Current().AddPlatformService<Fmx::IFMXScreenService>(
        std::make_shared<TFixedScreen>(Scale));
  }
  ~TScreenScale() {
    Fmx::TPlatformServices::Current().RemovePlatformService<Fmx::IFMXScreenService>();
  }
  TScreenScale(const TScreenScale&) = delete;
  TScreenScale& operator=(const TScreenScale&) = delete;
};

} // namespace TestSupport

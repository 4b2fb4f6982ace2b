/*
 * Checks the registry of platform services by type. A registered screen service is found, and
 * registering another replaces the first and drops the registry's hold on it. Removing it leaves
 * lookups empty again.
 */
#include <Fmx/Platform.hpp>

#include <gtest/gtest.h>

using namespace Fmx;

namespace {

class TScreen : public IFMXScreenService {
public:
  explicit TScreen(float Scale) : FScale(Scale) {}
  float GetScreenScale() override { return FScale; }

private:
  float FScale;
};

// Reads the scale through the registry and falls back to 1 when no IFMXScreenService is
// registered, so the scale can be read in every state.
float ScreenScale() {
  float Scale = 1.0f;
  if (auto* Screen = TPlatformServices::Current().SupportsPlatformService<IFMXScreenService>())
    Scale = Screen->GetScreenScale();
  return Scale;
}

TEST(FmxPlatform, ScreenServiceCanBeAddedReplacedAndRemoved) {
  EXPECT_EQ(TPlatformServices::Current().SupportsPlatformService<IFMXScreenService>(), nullptr);
  EXPECT_EQ(ScreenScale(), 1.0f);

  auto Screen = std::make_shared<TScreen>(2.0f);
  // Observes the first service without owning it, so its release on replacement can be seen.
  std::weak_ptr<TScreen> Watch = Screen;
  TPlatformServices::Current().AddPlatformService<IFMXScreenService>(std::move(Screen));
  EXPECT_EQ(ScreenScale(), 2.0f);
  TPlatformServices::Current().AddPlatformService<IFMXScreenService>(
      std::make_shared<TScreen>(1.5f));
  EXPECT_EQ(ScreenScale(), 1.5f);
  EXPECT_TRUE(Watch.expired()); // the replaced service is released

  TPlatformServices::Current().RemovePlatformService<IFMXScreenService>();
  EXPECT_EQ(ScreenScale(), 1.0f);
}

} // namespace

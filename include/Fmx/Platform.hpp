// Platform services: interfaces that the platform (or a test) provides and
// that components look up at run time.
#pragma once

#include <Fmx/System.hpp>

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Fmx {

class IFMXScreenService {
public:
  virtual ~IFMXScreenService();
  // Device pixels per logical unit.
  virtual float GetScreenScale() = 0;
};

// The system clipboard's text. A window host provides it.
class IFMXClipboardService {
public:
  virtual ~IFMXClipboardService();
  virtual UnicodeString GetClipboardText() = 0;
  virtual void SetClipboardText(const UnicodeString& Text) = 0;
};

// The text last selected, which a middle click pastes in other programs
// (X11's primary selection). A window host provides it where the system
// has one.
class IFMXPrimarySelectionService {
public:
  virtual ~IFMXPrimarySelectionService();
  virtual UnicodeString GetPrimarySelectionText() = 0;
  virtual void SetPrimarySelectionText(const UnicodeString& Text) = 0;
};

// The services are keyed by their interface type. None is registered by
// default.
class TPlatformServices {
public:
  static TPlatformServices& Current();

  // Adding a service for an interface that has one replaces it.
  template <typename I> void AddPlatformService(std::shared_ptr<I> Service) {
    AddPlatformService(typeid(I), std::shared_ptr<void>(std::move(Service)));
  }
  template <typename I> void RemovePlatformService() { RemovePlatformService(typeid(I)); }
  // The service, or nullptr when none is registered for I.
  template <typename I> I* SupportsPlatformService() const {
    return static_cast<I*>(SupportsPlatformService(typeid(I)));
  }

  void AddPlatformService(std::type_index Interface, std::shared_ptr<void> Service);
  void RemovePlatformService(std::type_index Interface);
  void* SupportsPlatformService(std::type_index Interface) const;

private:
  std::map<std::type_index, std::shared_ptr<void>> FServices;
};

} // namespace Fmx

/*
 * A registry for the whole process that maps an interface type to a type-erased shared service.
 * Storing null removes the entry, and a lookup gives the raw pointer or null.
 */
#include <Fmx/Platform.hpp>

namespace Fmx {

IFMXScreenService::~IFMXScreenService() = default;

IFMXClipboardService::~IFMXClipboardService() = default;

IFMXPrimarySelectionService::~IFMXPrimarySelectionService() = default;

TPlatformServices& TPlatformServices::Current() {
  // A function-local static is created on first use.
  static TPlatformServices Services;
  return Services;
}

void TPlatformServices::AddPlatformService(std::type_index Interface,
                                           std::shared_ptr<void> Service) {
  if (Service)
    FServices[Interface] = std::move(Service);
  else
    FServices.erase(Interface);
}

void TPlatformServices::RemovePlatformService(std::type_index Interface) {
  FServices.erase(Interface);
}

void* TPlatformServices::SupportsPlatformService(std::type_index Interface) const {
  auto It = FServices.find(Interface);
  // The caller does not own this pointer; the stored shared_ptr keeps the service alive until it
  // is replaced or removed.
  return It == FServices.end() ? nullptr : It->second.get();
}

} // namespace Fmx

/*
 * Holds the one advertising service of the process, null until it is set and not owned here.
 */
#include "Engine/Platform/AdvertService.h"

namespace dudedi {
namespace {

AdvertService* currentService = nullptr;

} // namespace

AdvertService* AdvertService::current() {
    return currentService;
}

void AdvertService::setCurrent(AdvertService* service) {
    currentService = service;
}

} // namespace dudedi

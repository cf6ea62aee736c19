/*
 * Keeps the one Services record; setServices copies over it, services() returns it.
 */
#include "platform/services.h"

namespace tallyhall::platform {

namespace {
Services g_services;
}

Services &services() { return g_services; }
void setServices(const Services &s) { g_services = s; }

}  // namespace tallyhall::platform

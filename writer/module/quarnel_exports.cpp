// The entry points of the Quarnel library: class factory, unload check,
// self-registration and the host's services. Everything else in the
// library stays hidden.

#include "platform/components/component_exports.h"
#include "platform/components/component_loader.h"
#include "writer/class_factory.h"
#include "writer/component_services.h"

#include <type_traits>

// extern "C" keeps the entry names unmangled for lookup by name, and default visibility exports
// them.
#define QUARNEL_EXPORT extern "C" __attribute__((visibility("default")))

namespace rc = platform::component;

namespace {

QString This_Library()
{
    // The address of this static lies inside this library, so Module_Path_Of gives the path of the
    // module that holds it.
    static const int marker = 0;
    return rc::Module_Path_Of(&marker);
}

} // namespace

QUARNEL_EXPORT rc::Result Component_Get_Class_Object(const rc::Guid* clsid, const rc::Guid* iid,
                                                     void** out)
{
    if (!clsid || !iid || !out)
        return rc::RC_POINTER;
    // Null pointers are refused here, before they could be dereferenced into references.
    return quarnel::Get_Class_Object(*clsid, *iid, out);
}

QUARNEL_EXPORT rc::Result Component_Can_Unload_Now()
{
    return quarnel::Can_Unload_Now();
}

QUARNEL_EXPORT rc::Result Component_Register_Server(const char16_t* storePath)
{
    // The store path arrives as UTF-16; the library path comes from this module, not from the
    // caller.
    return quarnel::Register_Component(rc::From_BStr(storePath), This_Library());
}

QUARNEL_EXPORT rc::Result Component_Unregister_Server(const char16_t* storePath)
{
    return quarnel::Unregister_Component(rc::From_BStr(storePath));
}

QUARNEL_EXPORT void Component_Attach_Host(const rc::Host_Services* host)
{
    quarnel::Attach_Host(host);
}

// Type checks: the exports match what the runtime expects.
static_assert(std::is_same_v<decltype(&Component_Get_Class_Object), rc::Get_Class_Object_Fn>);
// Each check fails the build if an export's signature differs from the function type the runtime
// resolves it as.
static_assert(std::is_same_v<decltype(&Component_Can_Unload_Now), rc::Can_Unload_Now_Fn>);
static_assert(std::is_same_v<decltype(&Component_Register_Server), rc::Register_Server_Fn>);
static_assert(std::is_same_v<decltype(&Component_Unregister_Server), rc::Unregister_Server_Fn>);
static_assert(std::is_same_v<decltype(&Component_Attach_Host), rc::Attach_Host_Fn>);

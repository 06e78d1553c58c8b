// The entries through which create_object finds and makes this component's class.

#include "platform/component_abi.h"
#include "splash/screen.h"

#include <QByteArray>
#include <type_traits>

namespace {

constexpr char screen_class_name[] = "splash.screen";

}  // namespace

// The list ends with nullptr, which is how a reader finds its end; it is static, so the pointer
// stays valid after the call.
extern "C" Q_DECL_EXPORT const char* const* ondrakite_component_classes() {
    static const char* const names[] = {screen_class_name, nullptr};
    return names;
}

// The comparison heeds case, so the name must be spelled as in the class list. The new object has
// no parent and is left to the caller to delete.
extern "C" Q_DECL_EXPORT QObject* ondrakite_component_create(const char* registered_name) {
    if (qstrcmp(registered_name, screen_class_name) == 0) return new ondrakite::screen;
    return nullptr;
}

static_assert(std::is_same_v<decltype(&ondrakite_component_classes), ondrakite_component_classes_fn>);
static_assert(std::is_same_v<decltype(&ondrakite_component_create), ondrakite_component_create_fn>);

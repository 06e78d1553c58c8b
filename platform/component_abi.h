#pragma once
// What a component library exports so that create_object can find and make its classes.
// A component is a run-time loaded library in the install root's bin/components folder.
// Both entries are plain C functions: they run no code of the component until called.

class QObject;

extern "C" {
// The registered names of the component's creatable classes ("splash.screen"), ending in nullptr.
using ondrakite_component_classes_fn = const char* const* (*)();
// A new object of the class with that registered name (exactly as listed), or nullptr.
// The caller owns the object.
using ondrakite_component_create_fn = QObject* (*)(const char* registered_name);
}

namespace ondrakite {

inline constexpr char component_classes_symbol[] = "ondrakite_component_classes";
inline constexpr char component_create_symbol[] = "ondrakite_component_create";

}  // namespace ondrakite

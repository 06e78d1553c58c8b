#pragma once
// Creating objects of run-time loaded components by registered name, and calling their
// members late-bound by name, in place of the Windows component registration.
//
//   auto splash = ondrakite::create_object("splash.screen");        // throws ComponentError
//   ondrakite::call_method(*splash, "Load_help_about", {tool, name, version});
//
// Components are found only in <install root>/bin/components (never the current folder or a
// library search path); registered names match without regard to case.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace ondrakite {

// A failed creation or late-bound call; what() is the message a program shows.
class ComponentError : public std::runtime_error {
public:
    explicit ComponentError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

inline constexpr char cannot_create_object_text[] = "Component can't create object";
inline constexpr char member_not_supported_text[] = "Object doesn't support this property or method";
inline constexpr char wrong_arguments_text[] = "Wrong number of arguments or invalid property assignment";
inline constexpr char type_mismatch_text[] = "Type mismatch";

// The install root of the running program: the parent of the folder that holds it.
// Empty when the program's own path cannot be read.
QString program_install_root();

// A new object of the class registered under `registered_name`, from the components of
// `install_root`. The caller owns it. Throws ComponentError when no component registers the
// name or the component cannot make the object.
std::unique_ptr<QObject> create_object(const QString& registered_name,
                                       const QString& install_root = program_install_root());

// Calls the invokable member `member` (matched without regard to case) with `args`, each
// converted to the member's parameter type. Throws ComponentError when the object has no such
// member or the arguments do not fit it.
void call_method(QObject& object, const QString& member, const QList<QVariant>& args = {});

}  // namespace ondrakite

/*
 * Finds a component by trying the libraries of one folder in name order, and calls members of the
 * resulting objects through Qt's meta-object system. Creation loads a library, looks for the
 * requested name in its class list and keeps the library loaded only if the name is there. A call
 * picks a public slot or invokable method by name and argument count, converts the arguments and
 * invokes it directly. Failures in both paths leave as a ComponentError with a fixed text, the
 * name concerned and sometimes a detail line.
 */
#include "platform/component_registry.h"

#include "platform/component_abi.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMetaMethod>
#include <QStringList>
#include <array>

namespace ondrakite {

namespace {

[[noreturn]] void fail(const char* text, const QString& subject, const QString& detail = {}) {
    QString message = QString::fromUtf8(text) + ": " + subject;
    if (!detail.isEmpty()) message += "\n" + detail;
    throw ComponentError(message);
}

// The class of a loaded component library, when the library registers `registered_name`.
struct FoundClass {
    ondrakite_component_create_fn create = nullptr;
    QByteArray listed_name;  // the name as the component lists it
};

// Matching ignores case but returns the component's own spelling, because the create function
// expects the name exactly as listed: a request for "Splash.Screen" yields "splash.screen". A
// library lacking either symbol counts as having no match, so unrelated libraries in the folder
// are passed over.
FoundClass find_class(QLibrary& library, const QString& registered_name) {
    auto classes = reinterpret_cast<ondrakite_component_classes_fn>(library.resolve(component_classes_symbol));
    auto create = reinterpret_cast<ondrakite_component_create_fn>(library.resolve(component_create_symbol));
    if (classes == nullptr || create == nullptr) return {};
    for (const char* const* name = classes(); name != nullptr && *name != nullptr; ++name) {
        if (QString::fromUtf8(*name).compare(registered_name, Qt::CaseInsensitive) == 0) return {create, *name};
    }
    return {};
}

QList<QMetaMethod> public_members_named(const QMetaObject& type, const QString& member) {
    QList<QMetaMethod> found;
    // Starting at 0 includes inherited methods, so members of base classes can be called too.
    for (int i = 0; i < type.methodCount(); ++i) {
        const QMetaMethod method = type.method(i);
        const bool callable = method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot;
        if (callable && method.access() == QMetaMethod::Public &&
            QString::fromLatin1(method.name()).compare(member, Qt::CaseInsensitive) == 0) {
            found.append(method);
        }
    }
    return found;
}

}  // namespace

// Stores the text as UTF-8, which message() relies on to decode it.
ComponentError::ComponentError(const QString& message) : std::runtime_error(message.toStdString()) {}

// A program in /opt/tool/bin gives /opt/tool. The application object must exist first, since Qt
// derives the folder from it.
QString program_install_root() {
    if (QCoreApplication::instance() == nullptr) return {};
    const QString program_folder = QCoreApplication::applicationDirPath();
    if (program_folder.isEmpty()) return {};
    QDir root(program_folder);
    if (!root.cdUp()) return {};
    return root.absolutePath();
}

std::unique_ptr<QObject> create_object(const QString& registered_name, const QString& install_root) {
    if (install_root.isEmpty()) fail(cannot_create_object_text, registered_name, "The program's own folder cannot be read.");
    const QDir folder(QDir(install_root).absoluteFilePath("bin/components"));
    if (!folder.exists()) fail(cannot_create_object_text, registered_name, "There is no folder " + folder.path() + ".");

    QStringList load_failures;
    // Sorted by name, so when two libraries register the same class the first file name wins.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (!QLibrary::isLibrary(file.fileName())) continue;
        // An absolute path: the loader never searches the current folder or a library path.
        QLibrary library(file.absoluteFilePath());
        if (!library.load()) {
            // One library that fails to load does not end the search; its error is reported only
            // if no other provides the class.
            load_failures.append(library.errorString());
            continue;
        }
        const FoundClass found = find_class(library, registered_name);
        if (found.create == nullptr) {
            library.unload();
            continue;
        }
        // The library stays loaded for the rest of the process: its objects' code lives there.
        std::unique_ptr<QObject> object(found.create(found.listed_name.constData()));
        if (object == nullptr) fail(cannot_create_object_text, registered_name, file.fileName() + " did not make the object.");
        return object;
    }
    QString detail = "No component in " + folder.path() + " registers this name.";
    if (!load_failures.isEmpty()) detail += "\n" + load_failures.join("\n");
    fail(cannot_create_object_text, registered_name, detail);
}

void call_method(QObject& object, const QString& member, const QList<QVariant>& args) {
    constexpr int most_arguments = 10;  // what QMetaMethod::invoke takes
    const QList<QMetaMethod> candidates = public_members_named(*object.metaObject(), member);
    if (candidates.isEmpty()) fail(member_not_supported_text, member);

    const QMetaMethod* method = nullptr;
    for (const QMetaMethod& candidate : candidates) {
        // There is no break, so the last candidate with the right count is kept. Derived methods
        // have higher indexes than inherited ones and therefore win.
        if (candidate.parameterCount() == args.size()) method = &candidate;
    }
    if (method == nullptr || args.size() > most_arguments) fail(wrong_arguments_text, member);

    QList<QVariant> converted = args;
    QList<QByteArray> type_names;
    std::array<QGenericArgument, most_arguments> passed{};
    for (int i = 0; i < converted.size(); ++i) {
        // Converts in place in the copy, leaving the caller's arguments alone. For an int
        // parameter the string "12" becomes 12, while "abc" ends the call before the member runs.
        if (!converted[i].convert(method->parameterMetaType(i))) fail(type_mismatch_text, member);
        type_names.append(method->parameterTypeName(i));
    }
    // QGenericArgument keeps bare pointers, so they are taken only after both lists have their
    // final contents.
    for (int i = 0; i < converted.size(); ++i) passed[i] = QGenericArgument(type_names[i].constData(), converted[i].constData());

    // A direct connection runs the member before invoke returns, while the pointed-to locals still
    // exist. Unused places hold empty arguments, which Qt ignores.
    const bool called = method->invoke(&object, Qt::DirectConnection, passed[0], passed[1], passed[2], passed[3],
                                       passed[4], passed[5], passed[6], passed[7], passed[8], passed[9]);
    if (!called) fail(wrong_arguments_text, member);
}

}  // namespace ondrakite

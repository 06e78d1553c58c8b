// A test component: one class whose members record how they were called.

#include "platform/component_abi.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace {

// Both overloads write the same property, so its value also tells which one ran: ("a", 7) leaves
// "a/7", while "a" alone leaves "a".
class Recorder : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void Record(const QString& text, int number) { setProperty("recorded", text + "/" + QString::number(number)); }
    Q_INVOKABLE void Record(const QString& text) { setProperty("recorded", text); }

signals:
    void recorded_changed();
};

constexpr char recorder_name[] = "fixture.Recorder";

}  // namespace

extern "C" Q_DECL_EXPORT const char* const* ondrakite_component_classes() {
    // The null entry ends the list, so a reader needs no count.
    static const char* const names[] = {recorder_name, nullptr};
    return names;
}

extern "C" Q_DECL_EXPORT QObject* ondrakite_component_create(const char* registered_name) {
    // The new object has no parent, so the caller owns it. An unknown name gives nullptr.
    if (qstrcmp(registered_name, recorder_name) == 0) return new Recorder;
    return nullptr;
}

#include "fixture_component.moc"

#pragma once
// One running copy per program and user. The first copy listens on a local socket keyed
// by program name and user; a later copy finds it there and asks it to raise its main
// window.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLocalServer;

namespace ondrakite {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& program_name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy was already running when this object was made.
    bool another_instance_running() const { return other_running_; }

    // Asks the other copy to show its main window normally and bring it to the top.
    // False when there is no other copy or it could not be reached.
    bool activate_previous_instance();

    // The window the first copy raises when asked.
    void set_main_window(QWidget* window) { main_window_ = window; }

    // The socket name used for the program (the same for every copy of it).
    static QString key_for(const QString& program_name);

signals:
    void activation_requested();

private:
    void listen();
    void take_connection();
    void raise_main_window();

    QString key_;
    bool other_running_ = false;
    QLocalServer* server_ = nullptr;
    QPointer<QWidget> main_window_;
};

}  // namespace ondrakite

#include "platform/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <unistd.h>

namespace ondrakite {

namespace {
constexpr int connect_timeout_ms = 1000;
const QByteArray activate_request = "activate\n";

// A copy answers on its socket when it is running; a socket file left by a copy that
// crashed accepts no connection.
bool other_copy_answers(const QString& key, QLocalSocket& socket) {
    socket.connectToServer(key);
    return socket.waitForConnected(connect_timeout_ms);
}
}  // namespace

QString SingleInstance::key_for(const QString& program_name) {
    // Keyed by user: another user's copy is not ours to raise.
    const QString name = QStringLiteral("ondrakite-%1-%2").arg(program_name).arg(getuid());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QDir(QString::fromLocal8Bit(runtime)).filePath(name);
    return name;
}

SingleInstance::SingleInstance(const QString& program_name, QObject* parent)
    : QObject(parent), key_(key_for(program_name)) {
    QLocalSocket probe;
    if (other_copy_answers(key_, probe)) {
        other_running_ = true;
        probe.disconnectFromServer();
        return;
    }
    listen();
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(key_)) {
        // Two copies starting together: the other one may have won the race.
        QLocalSocket probe;
        if (other_copy_answers(key_, probe)) {
            other_running_ = true;
            delete server_;
            server_ = nullptr;
            return;
        }
        QLocalServer::removeServer(key_);  // left behind by a copy that crashed
        server_->listen(key_);
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::take_connection);
}

bool SingleInstance::activate_previous_instance() {
    if (!other_running_)
        return false;
    QLocalSocket socket;
    if (!other_copy_answers(key_, socket))
        return false;
    socket.write(activate_request);
    const bool sent = socket.waitForBytesWritten(connect_timeout_ms);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::take_connection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == activate_request) {
                raise_main_window();
                emit activation_requested();
            }
        });
        if (socket->canReadLine())
            emit socket->readyRead();
    }
}

void SingleInstance::raise_main_window() {
    if (!main_window_)
        return;
    // Back to its normal state, from minimised or maximised alike.
    main_window_->showNormal();
    main_window_->raise();
    main_window_->activateWindow();
}

}  // namespace ondrakite

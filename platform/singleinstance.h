// Only one copy of the program runs for a user. The first copy holds a lock
// file in a folder of the user's own and listens on a local socket that only
// the same user can reach; a later copy finds the lock taken, sends "MALVORA"
// over the socket and ends. A lock left by a copy that died is taken over.
//
// The socket hears that one word, followed by the end of the connection, and
// nothing else: a connection that sends anything longer or different, or
// stays open too long, is closed unheard, and only a few connections are
// served at a time, so no client can make the running copy hold on to more
// than a few bytes.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        first, // this is the only copy; it now hears later ones
        othertold, // another copy runs and was told to come to the front
        failed, // start-up cannot go on; problem() says why
    };

    // `folder` holds the lock and the socket. When not given: the user's
    // runtime folder, or a folder of the user's own under the cache folder.
    explicit SingleInstance(const QString& folder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    Start start();
    // Why start() failed, for the user.
    QString problem() const { return problem_; }

    // Connections heard at the same time; more are closed at once.
    static constexpr int maxclients = 4;
    // A connection that has not sent the word within this time is closed.
    static constexpr int clienttimeoutms = 2000;

signals:
    // A later copy asked this one to come to the front.
    void activate();

private:
    void acceptclients();
    static void readmessage(QLocalSocket* client);
    void endmessage(QLocalSocket* client);
    bool tellrunningcopy();

    QString folder_;
    QString problem_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    int clients_ = 0;
};

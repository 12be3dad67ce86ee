// A TCP port no program listens on now, for a test's receiver to take.
#pragma once

#include <QHostAddress>
#include <QTcpServer>

inline int freeport()
{
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

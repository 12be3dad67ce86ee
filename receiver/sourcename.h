// A request's source as the refusal list and the log show it, and as the
// rate limit counts it: an IPv4 address in its plain form even when it came
// in over an IPv6 socket ("192.168.1.31", not "::ffff:192.168.1.31").
#pragma once

#include <QHostAddress>
#include <QString>

inline QString sourcename(const QHostAddress& address)
{
    bool isv4 = false;
    const quint32 v4 = address.toIPv4Address(&isv4);
    return isv4 ? QHostAddress(v4).toString() : address.toString();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QTcpServer>

#include <cstdint>

namespace orvex::test {

// An HTTP proxy on a loopback port that only tunnels (CONNECT), in the
// test's own event loop: it resolves the host it is asked for, answers 200
// once connected there and then relays both ways. With a login set, a
// request without that Basic login gets 407 (a challenge, as a proxy asks
// for one) on a connection that stays open for the next request.
class ConnectProxy : public QObject {
public:
    explicit ConnectProxy(QByteArray user = {}, QByteArray password = {});
    std::uint16_t port() const { return server_.serverPort(); }
    // The request lines received, as "CONNECT host:port HTTP/1.1".
    const QByteArrayList& Requests() const { return requests_; }
    int Refused() const { return refused_; }

private:
    void Accept();
    void ReadRequest(QTcpSocket* client);

    QTcpServer server_;
    QByteArray login_; // "user:password", empty: none asked
    QByteArrayList requests_;
    int refused_ = 0;
};

} // namespace orvex::test

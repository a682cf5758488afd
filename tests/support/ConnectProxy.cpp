// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ConnectProxy.h"

#include <QTcpSocket>

#include <algorithm>

namespace orvex::test {
namespace {

// Each side's bytes go to the other; either closing closes both.
void Relay(QTcpSocket* client, QTcpSocket* upstream) {
    // The socket written to is the context object, so Qt drops the connection once either socket
    // is destroyed.
    QObject::connect(client, &QTcpSocket::readyRead, upstream,
                     [=] { upstream->write(client->readAll()); });
    QObject::connect(upstream, &QTcpSocket::readyRead, client,
                     [=] { client->write(upstream->readAll()); });
    // Each close makes the other side close in turn. It ends there, since closing a socket that is
    // already closed emits no further signal.
    QObject::connect(client, &QTcpSocket::disconnected, upstream, &QTcpSocket::close);
    QObject::connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::close);
}

} // namespace

// An empty user leaves login_ empty even when a password is given, and ReadRequest then asks for
// no login.
ConnectProxy::ConnectProxy(QByteArray user, QByteArray password)
    : login_(user.isEmpty() ? QByteArray() : user + ':' + password) {
    // No port is given, so the system picks a free one, which port() reads back.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, &ConnectProxy::Accept);
}

void ConnectProxy::Accept() {
    while (QTcpSocket* client = server_.nextPendingConnection()) {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, [this, client] { ReadRequest(client); });
    }
}

// TCP may deliver a request in pieces, so the bytes so far are kept in a property of the socket
// and parsed once the blank line is there.
void ConnectProxy::ReadRequest(QTcpSocket* client) {
    // This handler stays connected after the tunnel is granted. Reading here would take bytes that
    // belong to Relay.
    if (client->property("relaying").toBool())
        return;
    QByteArray request = client->property("request").toByteArray() + client->readAll();
    client->setProperty("request", request);
    const qsizetype end = request.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArrayList lines = request.left(end).split('\n');
    const QByteArray requestLine = lines.first().trimmed();
    requests_.append(requestLine);
    // Lines are split at LF and still end in CR, hence the trimming before they are compared.
    const QByteArray wanted = "proxy-authorization: basic " + login_.toBase64();
    const bool loggedIn =
        login_.isEmpty() || std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) {
            return line.trimmed().toLower() == wanted.toLower();
        });
    const QByteArrayList words = requestLine.split(' ');
    // "localhost:6667" has its colon at 9: host "localhost", port 6667. A request without a target
    // keeps -1 and is refused.
    const qsizetype colon = words.size() > 1 ? words[1].lastIndexOf(':') : -1;
    if (words.first() != "CONNECT" || colon < 0) {
        ++refused_;
        client->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
        client->disconnectFromHost();
        return;
    }
    // The challenge keeps the connection: the client asks again on it.
    if (!loggedIn) {
        ++refused_;
        // Only what follows the blank line is kept, or the next request would be parsed with this
        // one in front.
        client->setProperty("request", request.mid(end + 4));
        client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                      "Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n\r\n");
        return;
    }
    // Set before connecting, so that bytes arriving meanwhile don't start a second connection.
    client->setProperty("relaying", true);
    auto* upstream = new QTcpSocket(client);
    // Bytes sent right behind the request go upstream before Relay is set up, which keeps them
    // ahead of later ones.
    connect(upstream, &QTcpSocket::connected, client,
            [client, upstream, rest = request.mid(end + 4)] {
                client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                upstream->write(rest);
                Relay(client, upstream);
            });
    // A failed look-up or refused connection shows to the client as a close without an HTTP
    // answer.
    connect(upstream, &QTcpSocket::errorOccurred, client, [client] { client->close(); });
    upstream->connectToHost(QString::fromLatin1(words[1].left(colon)),
                            words[1].mid(colon + 1).toUShort());
}

} // namespace orvex::test

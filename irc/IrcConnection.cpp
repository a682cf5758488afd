// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/IrcConnection.h"

#include "irc/ProtocolLog.h"
#include "platform/net/Tick.h"
#include "platform/net/TlsTrust.h"
#include "platform/text/CodePage.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslConfiguration>
#include <QSslSocket>

namespace orvex {
namespace {

// What the socket may hold of received data that is not yet handled; the
// kernel holds the rest and the server slows down, so memory stays flat.
// Two chunks keep the next one always waiting; with 1 MiB the socket's
// buffer filled during a long flood and the peak grew by about 1 MiB.
constexpr qint64 kReadBufferBytes = 2 * IrcConnection::kChunkBytes;

// "[2001:db8::1]" is how an IPv6 address is written beside a port; the
// socket wants it bare.
QString HostOf(const QString& address) {
    const QString host = address.trimmed();
    if (host.size() > 2 && host.startsWith(u'[') && host.endsWith(u']'))
        return host.mid(1, host.size() - 2);
    return host;
}

ConnectionFailure::Stage StageOf(QAbstractSocket::SocketError error, bool wasConnected) {
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return ConnectionFailure::Stage::Lookup;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return wasConnected ? ConnectionFailure::Stage::Lost : ConnectionFailure::Stage::Tls;
    case QAbstractSocket::SocketTimeoutError:
        return ConnectionFailure::Stage::TimedOut;
    default:
        return wasConnected ? ConnectionFailure::Stage::Lost : ConnectionFailure::Stage::Connect;
    }
}

// The certificate and its key from one PEM file, for a login by certificate
// (SASL EXTERNAL). A file that cannot be read leaves the connection without
// one: the server then refuses the login, and says so.
void UseClientCertificate(QSslConfiguration& configuration, const QString& path) {
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(ircLog) << "client certificate file not readable:" << path;
        return;
    }
    const QByteArray pem = file.readAll();
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem, QSsl::Pem);
    QSslKey key;
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        key = QSslKey(pem, algorithm, QSsl::Pem);
        if (!key.isNull())
            break;
    }
    if (certificates.isEmpty() || key.isNull()) {
        qCWarning(ircLog) << "no certificate with its key in" << path;
        return;
    }
    configuration.setLocalCertificate(certificates.first());
    configuration.setPrivateKey(key);
}

QNetworkProxy ProxyOf(const ConnectionProxy& proxy) {
    const QNetworkProxy::ProxyType type = proxy.kind == ConnectionProxy::Kind::Socks5
                                              ? QNetworkProxy::Socks5Proxy
                                              : QNetworkProxy::HttpProxy;
    QNetworkProxy chosen(type, proxy.host, proxy.port, proxy.user, proxy.password);
    // The server's name goes to the proxy to resolve, and an HTTP proxy is
    // asked only to tunnel (CONNECT), never to fetch.
    chosen.setCapabilities(QNetworkProxy::TunnelingCapability |
                           QNetworkProxy::HostNameLookupCapability);
    return chosen;
}

} // namespace

IrcConnection::IrcConnection(QObject* parent) : QObject(parent) {
    attemptTimer_.setSingleShot(true);
    attemptTimer_.setInterval(kAttemptLimit);
    connect(&attemptTimer_, &QTimer::timeout, this,
            [this] { Fail(ConnectionFailure::Stage::TimedOut); });
    capabilityTimer_.setSingleShot(true);
    capabilityTimer_.setInterval(kCapabilityWait);
    connect(&capabilityTimer_, &QTimer::timeout, this, &IrcConnection::EndCapabilityNegotiation);
    paceTimer_.setSingleShot(true);
    connect(&paceTimer_, &QTimer::timeout, this, &IrcConnection::SendDueLines);
}

IrcConnection::~IrcConnection() {
    Close();
}

bool IrcConnection::Open(const ConnectionParameters& parameters) {
    if (state_ != State::Idle)
        return false;
    parameters_ = parameters;
    reader_.Reset();
    ownNick_ =
        std::string(WireSafe(WideToBytes(parameters.nick, parameters.codePage).toStdString()));
    state_ = State::Opening;
    socket_ = MakeSocket();
    const QString host = HostOf(parameters.server);
    const auto port = static_cast<std::uint16_t>(parameters.port & 0xFFFF);
    qCDebug(ircLog) << "connecting to" << host << port << (parameters.tls ? "with TLS" : "");
    attemptTimer_.start();
    if (auto* tls = qobject_cast<QSslSocket*>(socket_.data()))
        StartTls(*tls, host, port);
    else
        socket_->connectToHost(host, port);
    return true;
}

// A plain link gets a plain socket: a QSslSocket loads the TLS library and
// sets it up (about 4 MiB resident) even when it never encrypts.
QTcpSocket* IrcConnection::MakeSocket() {
    QTcpSocket* socket = parameters_.tls ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setReadBufferSize(kReadBufferBytes);
    // Without one of its own the socket takes the application's proxy: none,
    // as Orvex sets none.
    if (parameters_.proxy.kind != ConnectionProxy::Kind::None)
        socket->setProxy(ProxyOf(parameters_.proxy));
    connect(socket, &QAbstractSocket::readyRead, this, &IrcConnection::OnReadyRead);
    connect(socket, &QAbstractSocket::errorOccurred, this, &IrcConnection::OnSocketError);
    connect(socket, &QAbstractSocket::disconnected, this, &IrcConnection::OnSocketError);
    if (!parameters_.tls)
        connect(socket, &QAbstractSocket::connected, this, &IrcConnection::OnLinkUp);
    return socket;
}

void IrcConnection::StartTls(QSslSocket& socket, const QString& host, std::uint16_t port) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Without authorities of its own the socket asks the system's store as
    // it needs them, which costs nothing up front.
    if (const QList<QSslCertificate> added = AuthoritiesFromEnvironment(); !added.isEmpty())
        configuration.setCaCertificates(SystemAuthorities() + added);
    UseClientCertificate(configuration, parameters_.clientCertificate);
    socket.setSslConfiguration(configuration);
    socket.setPeerVerifyName(host);
    connect(&socket, &QSslSocket::encrypted, this, &IrcConnection::OnLinkUp);
    connect(&socket, &QSslSocket::sslErrors, this, &IrcConnection::OnSslErrors);
    socket.connectToHostEncrypted(host, port);
}

// A certificate the checks refuse is accepted only when it is the very one
// the user trusted for this server; otherwise the attempt ends here, before
// a single line (the password among them) has been written.
void IrcConnection::OnSslErrors(const QList<QSslError>& errors) {
    auto* tls = qobject_cast<QSslSocket*>(socket_.data());
    if (tls == nullptr)
        return;
    const QByteArray fingerprint = Sha256Fingerprint(tls->peerCertificate());
    if (!parameters_.trustedFingerprint.isEmpty() &&
        parameters_.trustedFingerprint.toLower() == fingerprint) {
        tls->ignoreSslErrors();
        return;
    }
    ConnectionFailure failure;
    failure.stage = ConnectionFailure::Stage::Untrusted;
    failure.fingerprint = fingerprint;
    for (const QSslError& error : errors)
        failure.certificateProblems.append(error.errorString());
    End(std::move(failure));
}

void IrcConnection::OnLinkUp() {
    attemptTimer_.stop();
    state_ = State::Up;
    lastReceivedTick_ = TickCount();
    WriteRegistration();
    if (state_ != State::Up)
        return; // a write failed and has reported the ending
    qCDebug(ircLog) << "connected";
    emit connected();
}

// The server closing is an error too; what it sent before closing is still
// handled first (an ERROR line, say).
void IrcConnection::OnSocketError() {
    if (!socket_)
        return;
    const bool wasConnected = state_ == State::Up;
    if (wasConnected)
        ReadEverythingLeft();
    if (!socket_ || state_ == State::Idle)
        return;
    ConnectionFailure failure;
    failure.wasConnected = wasConnected;
    failure.stage = StageOf(socket_->error(), wasConnected);
    failure.errorText = socket_->errorString();
    End(std::move(failure));
}

void IrcConnection::Fail(ConnectionFailure::Stage stage) {
    if (state_ == State::Idle)
        return;
    ConnectionFailure failure;
    failure.stage = stage;
    failure.wasConnected = state_ == State::Up;
    End(std::move(failure));
}

void IrcConnection::End(ConnectionFailure failure) {
    const qsizetype unsent = WaitingTypedLines();
    DropSocket();
    qCDebug(ircLog) << "ended" << static_cast<int>(failure.stage) << failure.errorText;
    if (unsent > 0)
        emit typedLinesUnsent(unsent);
    emit ended(failure);
}

void IrcConnection::Close() {
    if (state_ != State::Idle)
        qCDebug(ircLog) << "closed";
    DropSocket();
}

void IrcConnection::DropSocket() {
    attemptTimer_.stop();
    capabilityTimer_.stop();
    negotiating_ = false;
    pacing_ = false;
    DropWaitingLines();
    state_ = State::Idle;
    if (!socket_)
        return;
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void IrcConnection::CloseWhenWritten(std::chrono::milliseconds limit) {
    if (socket_ && state_ == State::Up) {
        QEventLoop loop;
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        connect(socket_, &QAbstractSocket::disconnected, &loop, &QEventLoop::quit);
        connect(socket_, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
        connect(socket_, &QObject::destroyed, &loop, &QEventLoop::quit);
        // The socket ends in order after its queue is written: "disconnected"
        // then comes, or an error when the server went first.
        state_ = State::Opening;
        DropWaitingLines(); // the link is ending: nothing more is written
        socket_->disconnect(this);
        socket_->disconnectFromHost();
        if (socket_ && socket_->state() != QAbstractSocket::UnconnectedState)
            loop.exec();
    }
    Close();
}

} // namespace orvex

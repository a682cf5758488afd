// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedServer.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>

#include <algorithm>
#include <optional>
#include <utility>

namespace orvex::test {
namespace {

// Slices of waiting, so that the thread notices the end of the test soon.
constexpr auto kSlice = std::chrono::milliseconds(2);

// Makes a full line from the server: "PONG x" becomes ":", kName, " PONG x" and CR LF.
std::string Prefixed(std::string_view line) {
    return ":" + std::string(ScriptedServer::kName) + " " + std::string(line) + "\r\n";
}

} // namespace

// The thread runs Run() as soon as it is built, so every member that Run() uses must be declared
// before thread_.
ScriptedServer::ScriptedServer(ScriptedCapabilities capabilities)
    : capabilities_(std::move(capabilities)), thread_([this] { Run(); }) {}

// The flag must be set before the join, or Run() would go on for as long as its client stays.
// Run() looks at it between waits of kSlice, so the join is short.
ScriptedServer::~ScriptedServer() {
    stopping_ = true;
    thread_.join();
}

// Only queues the bytes; the server's thread sends them from SendQueued. They go out as given, so
// the caller adds any prefix and the CR LF.
void ScriptedServer::SendRaw(std::string bytes) {
    std::lock_guard lock(mutex_);
    outbox_.push_back(std::move(bytes));
}

bool ScriptedServer::IsRegistered() const {
    std::lock_guard lock(mutex_);
    return registered_;
}

bool ScriptedServer::HasReceived(std::string_view start) const {
    return TimesReceived(start) > 0;
}

// Counts by the start of the line and by exact case: "JOIN #a" also counts "JOIN #ab".
std::size_t ScriptedServer::TimesReceived(std::string_view start) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(received_.begin(), received_.end(),
                      [start](const std::string& line) { return line.starts_with(start); }));
}

bool ScriptedServer::HasReceivedAnywhere(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(received_.begin(), received_.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

// Serves one client, the first to connect, until it closes or the test ends. The queue is emptied
// before each short read, so bytes from the test go out even while the client is silent.
void ScriptedServer::Run() {
    std::optional<LineSocket> client;
    while (!stopping_ && !client)
        client = listener_.Accept(kSlice);
    while (!stopping_ && client && !client->PeerClosed()) {
        SendQueued(*client);
        if (std::optional<std::string> line = client->ReadLine(kSlice))
            Answer(*client, *line);
    }
}

void ScriptedServer::SendQueued(LineSocket& client) {
    for (;;) {
        std::string bytes;
        {
            // The lock covers only the taking of an entry. Held while sending, it would block the
            // test's queries for as long as the client reads slowly.
            std::lock_guard lock(mutex_);
            if (outbox_.empty())
                return;
            bytes = std::move(outbox_.front());
            outbox_.pop_front();
        }
        // SendSome cuts the sent part from this view, so bytes must stay unchanged until the view
        // is empty.
        std::string_view left = bytes;
        while (!left.empty() && !stopping_) {
            // The client is gone: the rest of this entry is dropped, and Run() ends once
            // PeerClosed() holds.
            if (!client.SendSome(left, kSlice))
                return;
        }
    }
}

// Just enough of a server for a client to register, join and stay.
void ScriptedServer::Answer(LineSocket& client, const std::string& line) {
    // Decided under the lock but acted on after it, because Register takes mutex_ itself.
    bool registerNow = false;
    {
        std::lock_guard lock(mutex_);
        // Recorded before it is answered, so a test that has seen the reply also finds the line.
        received_.push_back(line);
        if (line.starts_with("NICK ") && !registered_)
            nick_ = line.substr(5);
        sawUser_ = sawUser_ || line.starts_with("USER ");
        if (line.starts_with("CAP LS"))
            capNegotiating_ = true;
        else if (line.starts_with("CAP END"))
            capNegotiating_ = false;
        // NICK and USER may come in either order, and an open CAP LS holds registration back.
        // After CAP LS, NICK and USER it is CAP END that makes this true; without CAP LS it is the
        // later of NICK and USER.
        registerNow = !registered_ && sawUser_ && !nick_.empty() && !capNegotiating_;
    }
    if (line.starts_with("PING "))
        client.SendRaw(Prefixed("PONG " + std::string(kName) + " :" + line.substr(5)));
    else if (line.starts_with("CAP "))
        AnswerCapability(client, line);
    else if (line.starts_with("AUTHENTICATE "))
        AnswerAuthenticate(client, line.substr(13));
    else if (line.starts_with("JOIN "))
        EchoJoin(client, line.substr(5, line.find(' ', 5) - 5));
    if (registerNow)
        Register(client);
}

// Answers LS and REQ only; other subcommands, CAP END among them, get no reply.
void ScriptedServer::AnswerCapability(LineSocket& client, const std::string& line) {
    if (line.starts_with("CAP LS")) {
        // A listing of any length goes out through the queue, which gives
        // up when the test ends, even with a client that stopped reading.
        if (capabilities_.listing.empty())
            client.SendRaw(Prefixed("CAP * LS :" + capabilities_.offered));
        else
            SendRaw(capabilities_.listing);
        return;
    }
    if (!line.starts_with("CAP REQ "))
        return;
    std::string wanted = line.substr(8);
    if (wanted.starts_with(':'))
        wanted.erase(0, 1);
    // The added spaces let a name match at either end of the list. Behind an offered name no space
    // is asked for, so "sasl" is found in "sasl=PLAIN"; a refused name must match whole. Several
    // names in one request are looked up as one string and share one ACK or NAK.
    const std::string offered = " " + capabilities_.offered + " ";
    const std::string refused = " " + capabilities_.refused + " ";
    const bool known = !wanted.empty() && offered.find(" " + wanted) != std::string::npos &&
                       refused.find(" " + wanted + " ") == std::string::npos;
    client.SendRaw(Prefixed("CAP * " + std::string(known ? "ACK" : "NAK") + " :" + wanted));
}

// PLAIN is "authorisation NUL account NUL password" in base64; EXTERNAL has
// no certificate to check on this link, so it always fails; "*" aborts.
void ScriptedServer::AnswerAuthenticate(LineSocket& client, const std::string& argument) {
    // Login can come before NICK, and "*" then stands in for the nick in the numerics.
    const std::string nick = nick_.empty() ? "*" : nick_;
    // From here on scram_ sends each later argument to AnswerScram, except "*", which still aborts
    // below.
    if (argument == "SCRAM-SHA-256") {
        scram_ = true;
        client.SendRaw("AUTHENTICATE +\r\n");
        return;
    }
    // The client's closing "+" is too short to make a byte of base64, so it decodes to an empty
    // message, which AnswerScram takes as the last step.
    if (scram_ && argument != "*") {
        AnswerScram(client, QByteArray::fromBase64(QByteArray::fromStdString(argument)));
        return;
    }
    if (argument == "PLAIN") {
        // The number of challenges is the test's choice: 0 leaves the client waiting, more than 1
        // repeats the prompt. They go through the queue, which stops when the test ends.
        std::string challenges;
        for (int i = 0; i < capabilities_.challenges; ++i)
            challenges += "AUTHENTICATE +\r\n";
        SendRaw(std::move(challenges));
        return;
    }
    if (argument == "EXTERNAL" || argument == "*") {
        client.SendRaw(Prefixed(argument == "*" ? "906 " + nick + " :SASL authentication aborted"
                                                : "904 " + nick + " :SASL authentication failed"));
        return;
    }
    const QByteArray decoded = QByteArray::fromBase64(QByteArray::fromStdString(argument));
    // NUL "me" NUL "pw" splits into "", "me" and "pw". The first part, the authorisation name, is
    // not compared.
    const QByteArrayList parts = decoded.split('\0');
    const bool right = parts.size() == 3 && parts[1].toStdString() == capabilities_.account &&
                       parts[2].toStdString() == capabilities_.password;
    if (right)
        LoggedIn(client);
    else
        client.SendRaw(Prefixed("904 " + nick + " :SASL authentication failed"));
}

// The common end of PLAIN and SCRAM: 900 names the account, then 903 ends the exchange.
void ScriptedServer::LoggedIn(LineSocket& client) {
    const std::string nick = nick_.empty() ? "*" : nick_;
    client.SendRaw(Prefixed("900 " + nick + " " + nick + "!user@127.0.0.1 " +
                            capabilities_.account + " :You are now logged in as " +
                            capabilities_.account));
    client.SendRaw(Prefixed("903 " + nick + " :SASL authentication successful"));
}

// The server's side of SCRAM-SHA-256 as RFC 5802 has it: the client's
// first message, its proof checked against the stored key, then "+".
void ScriptedServer::AnswerScram(LineSocket& client, const QByteArray& message) {
    // Qt takes the text before the key; this puts them in the order of the RFC's HMAC(key, text).
    const auto hmac = [](const QByteArray& key, const QByteArray& text) {
        return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256);
    };
    const QByteArray salt = QByteArray::fromBase64("W22ZaJ0SNY7soEsUEjb6gQ==");
    // The 4096 rounds must equal the "i=4096" sent to the client, or its proof would never match.
    // 32 bytes is the length of a SHA-256 hash.
    const QByteArray salted = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, QByteArray::fromStdString(capabilities_.password), salt,
        4096, 32);
    const std::string nick = nick_.empty() ? "*" : nick_;
    // Three calls make one login: the first message finds scramAuthMessage_ empty, the second
    // brings the proof, and an empty one ends it.
    if (scramAuthMessage_.isEmpty() && message.startsWith("n,,n=")) {
        // "n,,n=me,r=abc" gives bare "n=me,r=abc" and a nonce of "abc" with the server's part
        // behind it.
        const QByteArray bare = message.sliced(3);
        const QByteArray nonce = bare.sliced(bare.indexOf(",r=") + 3) + "%hvYDpWUa2RaTCAfuxFIlj";
        const QByteArray serverFirst = "r=" + nonce + ",s=" + salt.toBase64() + ",i=4096";
        // Both proofs sign this text: the client's first message, the server's reply and the
        // client's final message without its proof. The last part can be written ahead, since the
        // nonce is already settled.
        scramAuthMessage_ = bare + ',' + serverFirst + ",c=biws,r=" + nonce;
        client.SendRaw("AUTHENTICATE " + serverFirst.toBase64().toStdString() + "\r\n");
        return;
    }
    if (message.isEmpty()) {
        LoggedIn(client);
        return;
    }
    const qsizetype proofAt = message.indexOf(",p=");
    const QByteArray clientKey = hmac(salted, "Client Key");
    // The proof is the client key XORed with an HMAC of the signed text, keyed by the hash of that
    // key. Both are 32 bytes, so the loop covers them fully.
    const QByteArray expectedProof = [&] {
        QByteArray proof = clientKey;
        const QByteArray signature = hmac(
            QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256), scramAuthMessage_);
        for (qsizetype i = 0; i < proof.size(); ++i)
            proof[i] = static_cast<char>(proof[i] ^ signature[i]);
        return proof.toBase64();
    }();
    // What precedes ",p=" must equal the end of the signed text from "c=" on, so a changed nonce
    // fails too. Testing proofAt first keeps first() from being called with -1.
    const bool proven = proofAt > 0 && message.first(proofAt) == scramAuthMessage_.sliced(
                                                                     scramAuthMessage_.indexOf(",c=") + 1) &&
                        message.sliced(proofAt + 3) == expectedProof;
    if (!proven) {
        client.SendRaw(Prefixed("904 " + nick + " :SASL authentication failed"));
        return;
    }
    // The signature shows the client that the server knows the password as well. A serverFinal set
    // by the test is sent in its place, so the client can be given a wrong one.
    const QByteArray serverFinal =
        capabilities_.serverFinal.empty()
            ? "v=" + hmac(hmac(salted, "Server Key"), scramAuthMessage_).toBase64()
            : QByteArray::fromStdString(capabilities_.serverFinal);
    client.SendRaw("AUTHENTICATE " + serverFinal.toBase64().toStdString() + "\r\n");
}

// As a server does: a channel is joined, anything else has no such channel.
void ScriptedServer::EchoJoin(LineSocket& client, const std::string& channels) {
    // For "#a,b" the first comma is at 2 and "#a" is joined; then the missing comma is clamped to
    // the size, 4, and "b" gets 403. The next start, 5, ends the loop.
    for (std::size_t start = 0; start <= channels.size();) {
        const std::size_t comma = std::min(channels.find(',', start), channels.size());
        const std::string channel = channels.substr(start, comma - start);
        if (channel.starts_with('#'))
            client.SendRaw(":" + nick_ + "!user@127.0.0.1 JOIN :" + channel + "\r\n");
        else
            client.SendRaw(Prefixed("403 " + nick_ + " " + channel + " :No such channel"));
        start = comma + 1;
    }
}

void ScriptedServer::Register(LineSocket& client) {
    std::string nick;
    {
        // Held just for the copy, so the test can query the server while the welcome is being
        // sent.
        std::lock_guard lock(mutex_);
        nick = nick_;
    }
    client.SendRaw(Prefixed("001 " + nick + " :Welcome to the scripted server " + nick));
    // The nick length is only announced; Answer takes a nick of any length.
    client.SendRaw(Prefixed("005 " + nick + " NICKLEN=" + std::to_string(kNickLength) +
                            " CHANTYPES=# PREFIX=(ov)@+ CASEMAPPING=rfc1459 :are supported"));
    client.SendRaw(Prefixed("376 " + nick + " :End of MOTD command"));
    // Set after the last line is sent, so once IsRegistered() is true the whole welcome is ahead
    // of anything the test queues.
    std::lock_guard lock(mutex_);
    registered_ = true;
}

} // namespace orvex::test

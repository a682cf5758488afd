// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/client/CommandLine.h"

#include "resources/Version.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

namespace orvex {
namespace {

// Turns the program's arguments, or a single irc address, into a server to use, or into text and
// an exit code. ParseCommandLine hands an argument with "://" to ParseServerUrl and another to
// ParseHost, then lays the options over the result, so that they win over the address. The first
// thing wrong ends the parsing: its sentence comes back in place of a server, and nothing is
// printed here. ToUrl goes the other way and writes an address for ParseServerUrl to read.
constexpr char kProgram[] = "orvex";
// Shared by nicks and channels, and counted in QString's UTF-16 units, not in bytes on the wire.
constexpr qsizetype kNameLimit = 200;
const QString kChannelPrefixes = QStringLiteral("#&+!");

// Nicks as the IRC protocol defines them: a letter or one of []\`_^{|}, then
// those, digits and "-". Anything else could not be sent in a NICK line.
bool IsNick(const QString& nick) {
    // The first class needs one character, so an empty nick fails. ParseServerUrl tests for an
    // empty one beforehand, while --nick "" is refused.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[A-Za-z\[\]\\`_^{|}][A-Za-z0-9\[\]\\`_^{|}-]*$)"));
    return nick.size() <= kNameLimit && pattern.match(nick).hasMatch();
}

// What a JOIN line cannot carry: blanks, commas, BEL and control characters.
bool IsChannel(const QString& channel) {
    // The size is tested first, so channel[0] exists; a lone "#" fails here.
    if (channel.size() < 2 || channel.size() > kNameLimit || !kChannelPrefixes.contains(channel[0]))
        return false;
    return std::none_of(channel.begin(), channel.end(), [](QChar c) {
        return c.isSpace() || c == u',' || c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
}

ParsedServer Failure(const QString& error) {
    return {std::nullopt, error, false};
}

// "chan,#other" (a browser leaves the "#" to the fragment) as channels;
// the flags of IRC links that only describe the target are dropped.
std::optional<QStringList> Channels(const QString& list, QString& error) {
    QStringList channels;
    // Skipping empty parts means entry[0] exists below, and an empty list gives no channels rather
    // than an error.
    for (QString entry : list.split(u',', Qt::SkipEmptyParts)) {
        const QString flag = entry.toLower();
        // Compared before a prefix is added: "chan,isChannel" gives just "#chan", while
        // "#ischannel" stays a channel.
        if (flag == u"ischannel" || flag == u"isserver")
            continue;
        if (flag == u"isnick" || flag == u"needpass" || flag == u"needkey") {
            error = QStringLiteral("links with \"%1\" are not supported").arg(entry);
            return std::nullopt;
        }
        // Must come before IsChannel, which demands a prefix: "chan" becomes "#chan", "&local"
        // stays as it is.
        if (!kChannelPrefixes.contains(entry[0]))
            entry.prepend(u'#');
        if (!IsChannel(entry)) {
            error = QStringLiteral("\"%1\" is not a channel name").arg(entry);
            return std::nullopt;
        }
        // With the prefix in place "a,#a" joins once. The comparison is case-sensitive, so "#a,#A"
        // keeps both.
        if (!channels.contains(entry))
            channels.append(entry);
    }
    return channels;
}

} // namespace

QString CommandLineServer::ToUrl() const {
    QUrl url;
    url.setScheme(tls ? QStringLiteral("ircs") : QStringLiteral("irc"));
    url.setUserName(nick);
    url.setHost(host);
    // Written even when it is the scheme's own, so the reader need not fall back on a default.
    url.setPort(port);
    // DecodedMode takes the "#" as plain text, and it comes out as %23; otherwise it could be read
    // as the start of a fragment.
    url.setPath(u'/' + channels.join(u','), QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

ParsedServer ParseServerUrl(const QString& text) {
    const QUrl url(text);
    if (!url.isValid())
        return Failure(
            QStringLiteral("\"%1\" is not a valid address (%2)").arg(text, url.errorString()));
    const QString scheme = url.scheme();
    if (scheme != u"irc" && scheme != u"ircs")
        return Failure(QStringLiteral("\"%1\" is not an irc:// or ircs:// address").arg(text));
    CommandLineServer server;
    server.tls = scheme == u"ircs";
    server.host = url.host(QUrl::FullyDecoded);
    if (server.host.isEmpty())
        return Failure(QStringLiteral("\"%1\" names no server").arg(text));
    // On a command line it would be readable by every user of the machine.
    if (!url.password().isEmpty())
        return Failure(QStringLiteral("passwords in addresses are not supported"));

    // The default applies just when the address has no port; an explicit ":0" comes through as 0
    // and is refused. QUrl rejects ports above 65535 as invalid, so the cast below loses nothing.
    const int port = url.port(server.tls ? kTlsIrcPort : kPlainIrcPort);
    if (port < 1)
        return Failure(QStringLiteral("port 0 is not a server's port"));
    server.port = static_cast<std::uint16_t>(port);
    server.nick = url.userName(QUrl::FullyDecoded);
    if (!server.nick.isEmpty() && !IsNick(server.nick))
        return Failure(QStringLiteral("\"%1\" is not a nick").arg(server.nick));
    QString channels = url.path(QUrl::FullyDecoded).mid(1);
    if (url.hasFragment())
        channels += u'#' + url.fragment(QUrl::FullyDecoded);
    // After a bare "#" the key is part of the fragment.
    if (url.hasQuery() || channels.contains(u'?'))
        return Failure(QStringLiteral("channel keys in addresses are not supported"));
    QString error;
    std::optional<QStringList> list = Channels(channels, error);
    if (!list)
        return Failure(error);
    server.channels = *list;
    // Without a default, port() is -1 when none was written. A port equal to the scheme's still
    // counts as given, and --tls then leaves it alone.
    return {server, QString(), url.port() != -1};
}

namespace {

// A bare host: a name or an address that an irc:// address could hold.
ParsedServer ParseHost(const QString& host) {
    QUrl url;
    url.setScheme(QStringLiteral("irc"));
    // Strict, so that "host:7000" or "host/chan" is refused instead of being taken for a name; the
    // port belongs in --port.
    url.setHost(host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return Failure(QStringLiteral("\"%1\" is not a host name or an irc:// address").arg(host));
    CommandLineServer server;
    server.host = url.host(QUrl::FullyDecoded);
    return {server, QString(), false};
}

// The same objects are registered with the parser and looked up later, so each name is written
// once.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption port{QStringLiteral("port"), QStringLiteral("The server's port."),
                            QStringLiteral("port")};
    QCommandLineOption tls{QStringLiteral("tls"), QStringLiteral("Connect over TLS.")};
    QCommandLineOption nick{QStringLiteral("nick"), QStringLiteral("The nick for this connection."),
                            QStringLiteral("nick")};
};

QString HelpText(const QCommandLineParser& parser) {
    // Without an application object the parser cannot know the program's name.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QString::fromLatin1(kProgram));
    return text;
}

CommandLine Fail(const QString& error) {
    // Both values go into one arg() call: a "%1" in the user's own text is then not taken for a
    // placeholder.
    return {CommandLineAction::Fail, std::nullopt,
            QStringLiteral("%1: %2\nTry '%1 --help' for more.\n")
                .arg(QString::fromLatin1(kProgram), error),
            kUsageExitCode};
}

// --port, --tls and --nick over what the address said.
std::optional<QString> ApplyOptions(const QCommandLineParser& parser, const Options& options,
                                    CommandLineServer& server, bool portGiven) {
    if (parser.isSet(options.tls)) {
        if (!portGiven)
            server.port = kTlsIrcPort;
        server.tls = true;
    }
    if (parser.isSet(options.port)) {
        bool number = false;
        // Text that is no number, "-1" included, clears the flag; the range test keeps the cast
        // below lossless.
        const uint port = parser.value(options.port).toUInt(&number);
        if (!number || port < 1 || port > 65535)
            return QStringLiteral("--port needs a number from 1 to 65535, not \"%1\"")
                .arg(parser.value(options.port));
        server.port = static_cast<std::uint16_t>(port);
    }
    if (parser.isSet(options.nick)) {
        if (!IsNick(parser.value(options.nick)))
            return QStringLiteral("\"%1\" is not a nick").arg(parser.value(options.nick));
        server.nick = parser.value(options.nick);
    }
    return std::nullopt;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvex, an IRC client."));
    const Options options;
    parser.addOptions({options.help, options.version, options.port, options.tls, options.nick});
    parser.addPositionalArgument(
        QStringLiteral("server"),
        QStringLiteral("Connect at once to irc[s]://[nick@]host[:port][/#channel[,#channel...]], "
                       "or to a host with --port, --tls and --nick."),
        QStringLiteral("[server]"));
    // parse() just reports an error, where process() would print and exit by itself.
    if (!parser.parse(arguments))
        return Fail(parser.errorText());
    // Help and version are answered before the server is looked at, so a bad address beside --help
    // does no harm.
    if (parser.isSet(options.help))
        return {CommandLineAction::Print, std::nullopt, HelpText(parser), 0};
    if (parser.isSet(options.version))
        return {CommandLineAction::Print, std::nullopt,
                QStringLiteral("%1 %2\n").arg(QString::fromLatin1(kProgram),
                                              QString::fromLatin1(ProgramVersion)),
                0};
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return Fail(QStringLiteral("give one server at most"));
    if (positional.isEmpty()) {
        // Refused rather than ignored, since there is no server they could apply to.
        if (parser.isSet(options.port) || parser.isSet(options.tls) || parser.isSet(options.nick))
            return Fail(QStringLiteral("--port, --tls and --nick need a server"));
        return {};
    }
    const bool isUrl = positional.front().contains(QStringLiteral("://"));
    ParsedServer parsed =
        isUrl ? ParseServerUrl(positional.front()) : ParseHost(positional.front());
    if (!parsed.server)
        return Fail(parsed.error);
    if (const std::optional<QString> error =
            ApplyOptions(parser, options, *parsed.server, parsed.portGiven))
        return Fail(*error);
    return {CommandLineAction::Run, parsed.server, QString(), 0};
}

} // namespace orvex

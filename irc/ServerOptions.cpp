// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/ServerOptions.h"

#include "irc/NameRules.h"

namespace orvex {
namespace {

// "\x20" and the like, as ISUPPORT writes bytes a token cannot hold.
QByteArray Unescaped(QByteArrayView value) {
    QByteArray text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        bool isHex = false;
        // The bound makes sure that both digits are there. An escape that is cut short, is not hex
        // or stands for zero is copied as it came.
        const int byte = i + 3 < value.size() && value[i] == '\\' && value[i + 1] == 'x'
                             ? value.sliced(i + 2, 2).toInt(&isHex, 16)
                             : 0;
        if (isHex && byte > 0) {
            text.append(static_cast<char>(byte));
            // The loop's own increment adds the fourth step, past the whole of "\x20".
            i += 3;
        } else {
            text.append(value[i]);
        }
    }
    return text;
}

// "(ov)@+": as many symbols as modes, or the option stays as it was.
void ApplyPrefix(ServerOptions& options, QByteArrayView value) {
    const qsizetype close = value.indexOf(')');
    // An empty value means that the server has no status modes. It must be handled before the
    // check for "(", which would keep the old ones.
    if (value.isEmpty()) {
        options.prefixModes.clear();
        options.prefixSymbols.clear();
        return;
    }
    if (!value.startsWith('(') || close < 0)
        return;
    // For "(ov)@+" `close` is 3, which gives the modes "ov" and the symbols "@+".
    const QByteArrayView modes = value.sliced(1, close - 1);
    const QByteArrayView symbols = value.sliced(close + 1);
    // StatusSymbolOf uses a position in one array as the index into the other, so the two must
    // stay equally long.
    if (modes.size() != symbols.size())
        return;
    options.prefixModes = modes.toByteArray();
    options.prefixSymbols = symbols.toByteArray();
}

// "beI,k,l,imnpst": the four kinds in order; a kind left out has no modes.
void ApplyChannelModes(ServerOptions& options, QByteArrayView value) {
    const QByteArrayList kinds = value.toByteArray().split(',');
    QByteArray* const fields[] = {&options.listModes, &options.parameterModes,
                                  &options.setParameterModes, &options.flagModes};
    // `value()` gives an empty array past the end, so "beI,k" clears the last two kinds. Kinds
    // after the fourth are ignored.
    for (qsizetype i = 0; i < 4; ++i)
        *fields[i] = kinds.value(i);
}

// Zero, a negative number or text that is no number keeps `current`, so a bad token cannot wipe
// out a length given earlier.
qsizetype Length(QByteArrayView value, qsizetype current) {
    bool ok = false;
    const qsizetype length = value.toLongLong(&ok);
    return ok && length > 0 ? length : current;
}

// Names are compared exactly, capitals included, and a token with another name changes nothing.
void ApplyToken(ServerOptions& options, QByteArrayView name, QByteArrayView value) {
    if (name == "PREFIX")
        ApplyPrefix(options, value);
    else if (name == "CHANTYPES")
        options.channelTypes = value.toByteArray();
    else if (name == "CHANMODES")
        ApplyChannelModes(options, value);
    else if (name == "CASEMAPPING")
        options.caseMapping = CaseMappingNamed(value);
    else if (name == "NICKLEN")
        options.nickLength = Length(value, options.nickLength);
    else if (name == "CHANNELLEN")
        options.channelLength = Length(value, options.channelLength);
    else if (name == "NETWORK")
        options.network = Unescaped(value);
}

void ResetToken(ServerOptions& options, QByteArrayView name) {
    // A fresh object supplies the values, so the defaults are written down only in the struct. An
    // option that fills several fields has to reset them all together, or modes and symbols would
    // no longer match.
    const ServerOptions defaults;
    if (name == "PREFIX") {
        options.prefixModes = defaults.prefixModes;
        options.prefixSymbols = defaults.prefixSymbols;
    } else if (name == "CHANTYPES") {
        options.channelTypes = defaults.channelTypes;
    } else if (name == "CHANMODES") {
        options.listModes = defaults.listModes;
        options.parameterModes = defaults.parameterModes;
        options.setParameterModes = defaults.setParameterModes;
        options.flagModes = defaults.flagModes;
    } else if (name == "CASEMAPPING") {
        options.caseMapping = defaults.caseMapping;
    } else if (name == "NICKLEN") {
        options.nickLength = defaults.nickLength;
    } else if (name == "CHANNELLEN") {
        options.channelLength = defaults.channelLength;
    } else if (name == "NETWORK") {
        options.network = defaults.network;
    }
}

} // namespace

void ApplyServerOptions(ServerOptions& options, const QByteArrayList& tokens) {
    for (const QByteArray& token : tokens) {
        if (token.startsWith('-')) {
            ResetToken(options, QByteArrayView(token).sliced(1));
            continue;
        }
        // Only the first "=" splits, so a value may contain more of them. A token without one is
        // applied with an empty value, which for CHANMODES clears all four kinds.
        const qsizetype equals = token.indexOf('=');
        const QByteArrayView view(token);
        if (equals < 0)
            ApplyToken(options, view, {});
        else
            ApplyToken(options, view.first(equals), view.sliced(equals + 1));
    }
}

QByteArrayList ServerOptionTokens(const QByteArrayList& params, bool trailing) {
    // The first parameter is our nick. Six parameters with a closing text make `end` 5, so indexes
    // 1 to 4 are returned.
    const qsizetype end = params.size() - (trailing ? 1 : 0);
    return end > 1 ? params.mid(1, end - 1) : QByteArrayList();
}

// "@+bob!b@host" gives the prefixes "@+" and the nick "bob". Both are views into `entry`, so its
// bytes must outlive the result. An entry of nothing but symbols has an empty nick.
NamesEntry ParseNamesEntry(const ServerOptions& options, QByteArrayView entry) {
    qsizetype start = 0;
    while (start < entry.size() && options.prefixSymbols.contains(entry[start]))
        ++start;
    const QByteArrayView named = entry.sliced(start);
    const qsizetype bang = named.indexOf('!');
    return {entry.first(start), bang < 0 ? named : named.first(bang)};
}

bool IsNickOn(const ServerOptions& options, QByteArrayView nick) {
    const qsizetype longest = options.nickLength > 0 ? options.nickLength : kLongestNick;
    // The validity check runs first, so `front()` is read only from a nick that has passed it.
    return IsValidNick(nick, longest) && !options.channelTypes.contains(nick.front());
}

char StatusSymbolOf(const ServerOptions& options, char mode) {
    // The position in `prefixModes` is also the position of the symbol: with the defaults 'o' is
    // at 2, and so is '@'.
    const qsizetype rank = options.prefixModes.indexOf(mode);
    return rank < 0 || mode == '\0' ? '\0' : options.prefixSymbols.at(rank);
}

bool TakesParameter(const ServerOptions& options, char mode, bool adding) {
    // With the defaults, 'k' takes a parameter both ways, while 'l' takes one in "+l" and none in
    // "-l". Getting this wrong would shift the parameters of every later mode in the same line.
    if (StatusSymbolOf(options, mode) != '\0' || options.listModes.contains(mode) ||
        options.parameterModes.contains(mode))
        return true;
    return adding && options.setParameterModes.contains(mode);
}

} // namespace orvex

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/CodePage.h"

#include "platform/text/Codec.h"

#include <langinfo.h>
#include <map>
#include <mutex>
#include <vector>

namespace orvex {
namespace {

struct NamedCodePage {
    std::uint32_t codePage;
    const char* name;
};

// Numbers whose name does not follow from the number itself.
constexpr NamedCodePage kNamedCodePages[] = {
    {65001, "UTF-8"},       {20866, "KOI8-R"},      {21866, "KOI8-U"},
    {28603, "ISO-8859-13"}, {28605, "ISO-8859-15"},
};

std::vector<QByteArray> CandidateNames(std::uint32_t codePage) {
    for (const NamedCodePage& entry : kNamedCodePages) {
        if (entry.codePage == codePage)
            return {entry.name};
    }
    const QByteArray number = QByteArray::number(codePage);
    if (codePage >= 28591 && codePage <= 28599)
        return {"ISO-8859-" + QByteArray::number(codePage - 28590)};
    return {"windows-" + number, "CP" + number};
}

// The C and POSIX locales report ASCII; treating them as UTF-8 keeps every
// ASCII byte as it is and shows the rest of the text instead of U+FFFD.
QByteArray LocaleCodesetName() {
    const QByteArray codeset = nl_langinfo(CODESET);
    if (codeset.isEmpty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII")
        return "UTF-8";
    return codeset;
}

// Codecs are built on first use and kept for the life of the process: one per
// character set ever used, a handful at most.
class CodecCache {
public:
    // Every number is resolved once, 0 included: the locale's codeset is set
    // when the application starts, before any text is converted.
    const Codec& For(std::uint32_t codePage) {
        std::lock_guard lock(mutex_);
        const auto known = byNumber_.find(codePage);
        if (known != byNumber_.end())
            return *known->second;
        const Codec* codec = codePage == 0 ? &ByName(LocaleCodesetName()) : FirstKnown(codePage);
        if (!codec)
            codec = &ByName("UTF-8");
        byNumber_.emplace(codePage, codec);
        return *codec;
    }

private:
    const Codec* FirstKnown(std::uint32_t codePage) {
        for (const QByteArray& name : CandidateNames(codePage)) {
            if (const Codec* codec = Lookup(name))
                return codec;
        }
        return nullptr;
    }

    const Codec& ByName(const QByteArray& name) {
        const Codec* codec = Lookup(name);
        return codec ? *codec : *Lookup("UTF-8");
    }

    // Null when no converter knows the name; a failed name is remembered too.
    const Codec* Lookup(const QByteArray& name) {
        auto found = byName_.find(name);
        if (found == byName_.end())
            found = byName_.emplace(name, MakeCodec(name)).first;
        return found->second.get();
    }

    std::mutex mutex_;
    std::map<QByteArray, std::unique_ptr<Codec>> byName_;
    std::map<std::uint32_t, const Codec*> byNumber_;
};

CodecCache& Codecs() {
    static CodecCache cache;
    return cache;
}

} // namespace

QString BytesToWide(const char* bytes, qsizetype length, std::uint32_t codePage) {
    return Codecs().For(codePage).Decode(QByteArrayView(bytes, length));
}

QByteArray WideToBytes(const QString& text, std::uint32_t codePage) {
    return Codecs().For(codePage).Encode(text);
}

} // namespace orvex

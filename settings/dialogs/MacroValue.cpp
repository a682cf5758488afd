// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/MacroValue.h"

#include <algorithm>

namespace orvex {

QStringList MacroTexts(const char16_t* value, qsizetype length) {
    QStringList texts;
    qsizetype start = 0;
    for (qsizetype at = 0; at < length; ++at) {
        if (value[at] != u'\0')
            continue;
        if (at > start)
            texts.append(QString::fromUtf16(value + start, at - start));
        start = at + 1;
    }
    return texts;
}

PackedMacros PackMacros(const QStringList& texts) {
    PackedMacros packed;
    packed.value.assign(kMacroValueCapacity, u'\0');
    qsizetype used = 0;
    for (const QString& text : texts.first(std::min(texts.size(), kMaxSavedMacros))) {
        // One character of the room is the text's own zero; a piece with no
        // character left would be empty, which the stored form cannot hold.
        const qsizetype room = kMacroTextRoom - used - 1;
        if (room <= 0)
            break;
        const QString copied = text.left(room);
        std::copy_n(copied.utf16(), copied.size(), packed.value.begin() + used);
        packed.texts.append(copied);
        used += copied.size() + 1;
    }
    packed.value.resize(static_cast<std::size_t>(used + 2));
    return packed;
}

} // namespace orvex

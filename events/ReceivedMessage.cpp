// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ReceivedMessage.h"

#include "platform/text/CodePage.h"

namespace orvex {

QString ReceivedMessage::Text(const QByteArray& bytes) const {
    QString wide = BytesToWide(bytes, codePage_);
    return wide.size() < ConversionLimit ? wide : QString();
}

} // namespace orvex

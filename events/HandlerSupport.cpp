#include "events/HandlerSupport.h"

#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "platform/text/CodePage.h"
#include "resources/StringTable.h"
#include "settings/ClientSettings.h"

namespace orvex {

QString TextWith(int textId, std::initializer_list<QString> values) {
    const QString format = LoadText(textId);
    QString result;
    auto next = values.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar unit = format[i];
        const QChar following = i + 1 < format.size() ? format[i + 1] : QChar();
        if (unit == u'%' && following == u'%') {
            result += u'%';
            ++i;
        } else if (unit == u'%' && (following == u's' || following == u'i') &&
                   next != values.end()) {
            result += *next++;
            ++i;
        } else {
            result += unit;
        }
    }
    return result;
}

void ShowInTab(ClientContext& context, const QString& tabName, const QString& fragment) {
    context.Tabs().AppendToTab(tabName, fragment);
}

void ShowInStatusTab(ClientContext& context, const QString& fragment) {
    context.Tabs().AppendToTab(StatusTabName.toString(), fragment);
}

bool IsOwnNick(ClientContext& context, const QString& nick) {
    return nick == context.Settings().Nick;
}

QString WithoutLeadingColon(QString text) {
    if (text.startsWith(u':'))
        text.remove(0, 1);
    return text;
}

} // namespace orvex

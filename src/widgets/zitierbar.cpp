/*
 * Walks the text one code point at a time, counting a valid surrogate pair as one character, and
 * copies it up to the limit. A lone surrogate, a control or format character, or a line or
 * paragraph separator becomes "?".
 */
#include "widgets/zitierbar.h"

namespace tintora {

QString zitierbar(const QString& text, int hoechstens) {
    QString aus;
    int zeichen = 0;
    for (qsizetype i = 0; i < text.size(); ++zeichen) {
        // The ellipsis is added only when text remains: with a limit of 3, "abc" stays "abc",
        // while "abcd" becomes "abc…".
        if (zeichen == hoechstens) {
            aus += QChar(0x2026); // …
            break;
        }
        char32_t c = text[i].unicode();
        qsizetype laenge = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            laenge = 2;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            aus += u'?';
            break;
        default:
            aus += QStringView(text).mid(i, laenge);
        }
        i += laenge;
    }
    return aus;
}

} // namespace tintora

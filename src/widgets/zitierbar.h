#pragma once
// User text quoted in a message.
#include <QString>

namespace tintora {

// A piece of user text as a message may quote it: at most `hoechstens` characters (then "…"), control and
// formatting characters (line breaks, escape sequences, direction marks) as "?".
QString zitierbar(const QString& text, int hoechstens = 40);

} // namespace tintora

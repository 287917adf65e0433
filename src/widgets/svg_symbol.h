#pragma once
// An icon drawn from an SVG resource by the program itself: the drawing is read when the icon is first
// painted, and no icon-engine plug-in is loaded for it (QIcon of an ".svg" file loads one while the window is
// still being built).
#include <QIcon>
#include <QString>

namespace tintora {

QIcon svgSymbol(const QString& ressource);

} // namespace tintora

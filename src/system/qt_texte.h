#pragma once
// Qt's own texts in German: the buttons of message and input boxes ("Abbrechen", "Ja", "Nein") and the
// file dialog, whatever language the system is set to.
#include <QTranslator>
#include <memory>

namespace tintora {

// Loads and installs Qt's German translation; keep the result for as long as the application runs (dropping
// it removes the translation again). Nothing when the translation file is missing: Qt's English stays.
std::unique_ptr<QTranslator> deutscheQtTexteLaden();

} // namespace tintora

// Qt's dialogs speak German whatever the system language.
#include "system/qt_texte.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tintora {
namespace {

// A box with just that button; its label is returned without the '&' mnemonic marker.
QString knopfText(QDialogButtonBox::StandardButton knopf) {
    QDialogButtonBox leiste(knopf);
    return leiste.button(knopf)->text().remove(u'&');
}

TEST(QtTexte, KnoepfeSindDeutschSolangeDieUebersetzungGeladenIst) {
    // Before loading, Qt's own English label appears.
    ASSERT_EQ(knopfText(QDialogButtonBox::Cancel), "Cancel") << "no translation before";
    {
        // The German texts apply only while the returned translator lives; the end of this scope
        // drops it.
        const std::unique_ptr<QTranslator> texte = deutscheQtTexteLaden();
        ASSERT_TRUE(texte);
        // Qt's standard button labels are translated in the context "QPlatformTheme".
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
        EXPECT_EQ(knopfText(QDialogButtonBox::Cancel), "Abbrechen");
        EXPECT_EQ(knopfText(QDialogButtonBox::Yes), "Ja");
        EXPECT_EQ(knopfText(QDialogButtonBox::No), "Nein");
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tintora"), QStringLiteral("Frage?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), "Abbrechen");
    }
    EXPECT_EQ(knopfText(QDialogButtonBox::Cancel), "Cancel") << "dropping it removes it";
}

} // namespace
} // namespace tintora

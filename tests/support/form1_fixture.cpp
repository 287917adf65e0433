/*
 * Builds the real main window anew for each test, runs its loading step, shows it and waits for
 * the picture pots, so every test starts from a painted window. The two typing helpers drive a
 * field either key by key or with one insert over a selection.
 */
#include "support/form1_fixture.h"

#include "pictures/bildtoepfe.h"

#include <QLineEdit>
#include <QTest>

namespace tintora::test {

void Form1Test::SetUp() {
    starten();
}

void Form1Test::TearDown() {
    form.reset();
}

void Form1Test::starten() {
    // Destroys the previous window before the new one is built, so the old and new windows do not
    // exist side by side.
    form.reset();
    form = std::make_unique<Form1>(platform);
    s = &form->s();
    m = &form->m();
    form->laden();
    form->show();
    // The picture pots fill in just after the first paint.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->bildtoepfe().bilderAusstehend(); }, 10000));
}

void Form1Test::tippe(QWidget* feld, const QString& text) {
    auto* zeile = qobject_cast<QLineEdit*>(feld);
    // Only a line edit is emptied first; any other widget gets the keys added to what it already
    // holds.
    if (zeile) {
        zeile->setFocus();
        zeile->selectAll();
        QTest::keyClick(zeile, Qt::Key_Delete);
    }
    QTest::keyClicks(feld, text);
}

void Form1Test::ersetze(QLineEdit* feld, const QString& text) {
    feld->setFocus();
    feld->selectAll();
    feld->insert(text);
}

} // namespace tintora::test

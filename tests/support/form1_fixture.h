#pragma once
// The real main window, offscreen, on a scripted platform; one fresh window and store per test.
#include "support/fake_platform.h"
#include "window/form1.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace tintora::test {

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up sequence and shows the window (call again after changing the store).
    void starten();
    // Types `text` into an emptied field key by key, as a user would.
    static void tippe(QWidget* feld, const QString& text);
    // Replaces the whole text at once, as a paste over a selection does.
    static void ersetze(QLineEdit* feld, const QString& text);

    FakePlatform platform;
    std::unique_ptr<Form1> form;
    Form1Steuerelemente* s = nullptr;
    Form1Mitglieder* m = nullptr;
};

} // namespace tintora::test

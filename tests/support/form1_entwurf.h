#pragma once
// The second window fixture: the main window as designed, on a scripted platform, without the start-up
// sequence. One fresh window per test.
#include "support/fake_platform.h"
#include "window/form1.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace tintora::test {

class Form1Entwurf : public ::testing::Test {
protected:
    FakePlatform platform;
    Form1 form{platform};
    Form1Steuerelemente& s = form.s();

    // Index among the siblings: later is further in front.
    static int stapelplatz(const QWidget* w) {
        return static_cast<int>(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
    }
    static void vorDem(const QWidget* vorn, const QWidget* hinten) {
        ASSERT_EQ(vorn->parentWidget(), hinten->parentWidget());
        EXPECT_GT(stapelplatz(vorn), stapelplatz(hinten))
            << vorn->objectName().toStdString() << " / " << hinten->objectName().toStdString();
    }
};

} // namespace tintora::test

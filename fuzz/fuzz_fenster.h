#pragma once
// The real window, offscreen with the scripted platform, made and loaded once for a fuzz target's whole run.
// Include it in one source of a target only: it defines the leak checker's suppressions.
#include "support/fake_platform.h"
#include "window/form1.h"

#include <QApplication>

namespace tintora {

struct FuzzFenster {
    test::FakePlatform platform;
    Form1 form{platform};
};

// `name` is the program name Qt is given; it must live as long as the run (a string literal).
inline FuzzFenster& fuzzFenster(const char* name) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    static QApplication app(argc, argv);
    static FuzzFenster fenster;
    // The window is never painted: what the start-up leaves for after the first paint is done at once.
    static const bool geladen = (fenster.form.laden(), fenster.form.startNachholen(), true);
    (void)geladen;
    return fenster;
}

} // namespace tintora

// Fontconfig keeps its configuration for the life of the process (the window's fonts load it).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

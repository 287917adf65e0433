// The keyboard and screen-reader kit: keys that act as mouse buttons, and the actions assistive technology
// calls on a control made accessible.
#include "widgets/bezeichnung.h"
#include "widgets/bildbox.h"
#include "widgets/bildelement.h"
#include "widgets/eigenschaften.h"
#include "widgets/figur.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/ressourcen.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintora::test {
namespace {

// What a control's mouse events said, in order: "runter L", "hoch R", "klick".
class Protokoll {
public:
    // Connects to the control's mouse signals with kontext_ as receiver, so the connections end
    // when this record does; a record made per case sees only that case.
    explicit Protokoll(QWidget* w) {
        MausEreignisse* m = maus(w);
        QObject::connect(m, &MausEreignisse::runter, &kontext_,
                         [this](Qt::MouseButton k, QPointF) { eintraege.push_back("runter " + knopf(k)); });
        QObject::connect(m, &MausEreignisse::hoch, &kontext_,
                         [this](Qt::MouseButton k, QPointF) { eintraege.push_back("hoch " + knopf(k)); });
        QObject::connect(m, &MausEreignisse::klick, &kontext_, [this] { eintraege.push_back("klick"); });
    }
    std::vector<std::string> eintraege;

private:
    QObject kontext_; // the connections end with the record
    // Buttons other than left and right show as '?'.
    static std::string knopf(Qt::MouseButton k) {
        return k == Qt::LeftButton ? "L" : k == Qt::RightButton ? "R" : "?";
    }
};

using Folge = std::vector<std::string>;
// The left button gives press, release and klick; the right one gives press and release with no
// klick.
const Folge Links{"runter L", "hoch L", "klick"};
const Folge Rechts{"runter R", "hoch R"};

// The same layout as the mouse test: a shown 200 by 200 parent with a 100 by 100 pixel
// Bildelement.
class ZugangTest : public ::testing::Test {
protected:
    void SetUp() override {
        eltern.resize(200, 200);
        setzeTwips(&ziel, {150, 150, 1500, 1500});
        eltern.show();
    }
    // Press and release of a key sent to the control, as the focused control gets them.
    bool taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier, bool wiederholt = false) {
        // Sent straight to the control, bypassing focus; the press's accepted flag is returned,
        // and wiederholt marks both events as auto-repeat.
        QKeyEvent runter(QEvent::KeyPress, key, mod, QString(), wiederholt);
        QApplication::sendEvent(&ziel, &runter);
        QKeyEvent hoch(QEvent::KeyRelease, key, mod, QString(), wiederholt);
        QApplication::sendEvent(&ziel, &hoch);
        return runter.isAccepted();
    }
    // The action interface of the control's accessible interface, or nullptr where there is none.
    QAccessibleActionInterface* aktionen() {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&ziel);
        return iface ? iface->actionInterface() : nullptr;
    }
    QWidget eltern;
    Bildelement ziel{&eltern};
};

struct Tastenfall {
    const char* name;
    int key;
    Qt::KeyboardModifiers mod;
    Folge erwartet;
};

// Return, keypad Enter and Space act as the left button; the Menu key and Shift+F10 as the right
// one; F10 alone, a letter and Tab do nothing.
TEST_F(ZugangTest, TastenGebenDieFolgeIhresKnopfes) {
    tastbar(&ziel);
    const Tastenfall faelle[] = {
        {"Eingabe", Qt::Key_Return, Qt::NoModifier, Links},
        {"Enter (Ziffernblock)", Qt::Key_Enter, Qt::KeypadModifier, Links},
        {"Leertaste", Qt::Key_Space, Qt::NoModifier, Links},
        {"Menütaste", Qt::Key_Menu, Qt::NoModifier, Rechts},
        {"Umschalt+F10", Qt::Key_F10, Qt::ShiftModifier, Rechts},
        {"F10 allein", Qt::Key_F10, Qt::NoModifier, {}},
        {"Buchstabe", Qt::Key_A, Qt::NoModifier, {}},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, {}},
    };
    for (const Tastenfall& f : faelle) {
        // A fresh record per key, so entries of one case do not carry into the next.
        Protokoll p(&ziel);
        taste(f.key, f.mod);
        EXPECT_EQ(p.eintraege, f.erwartet) << f.name;
    }
}

TEST_F(ZugangTest, TastbarNimmtDenFokusUndWirktNurEinmal) {
    // Before tastbar the control takes no focus.
    EXPECT_EQ(ziel.focusPolicy(), Qt::NoFocus);
    tastbar(&ziel);
    tastbar(&ziel); // a second call adds no second filter
    EXPECT_EQ(ziel.focusPolicy(), Qt::StrongFocus);
    Protokoll p(&ziel);
    taste(Qt::Key_Space);
    // One Space still gives one left sequence, not two.
    EXPECT_EQ(p.eintraege, Links);
}

TEST_F(ZugangTest, GehalteneTasteWirktEinmal) {
    tastbar(&ziel);
    Protokoll p(&ziel);
    taste(Qt::Key_Space);
    // Auto-repeat presses of the held key add nothing after the first sequence.
    for (int i = 0; i < 3; ++i)
        taste(Qt::Key_Space, Qt::NoModifier, true);
    EXPECT_EQ(p.eintraege, Links);
}

// Only a press is sent. The runter handler deletes the control and clears weg through the
// reference it captured, and no klick may follow on the destroyed control.
TEST_F(ZugangTest, EinHandlerDerDasSteuerelementEntferntBeendetDieFolge) {
    auto* weg = new Bildelement(&eltern);
    tastbar(weg);
    int klicks = 0;
    QObject::connect(maus(weg), &MausEreignisse::runter, &eltern, [&weg] {
        delete weg;
        weg = nullptr;
    });
    QObject::connect(maus(weg), &MausEreignisse::klick, &eltern, [&klicks] { ++klicks; });
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(weg, &runter);
    EXPECT_EQ(weg, nullptr);
    EXPECT_EQ(klicks, 0);
}

// zugaenglich sets role, name, description and menu mode. Nein offers Press and SetFocus, Ja adds
// ShowMenu, Nur drops Press; a key binding exists only for an offered action.
TEST_F(ZugangTest, NameRolleUndAktionenNachArtDesSteuerelements) {
    using A = QAccessibleActionInterface;
    ziel.setFocusPolicy(Qt::StrongFocus);
    struct Fall {
        Menue menue;
        QStringList aktionen;
    };
    // Each call replaces the interface made for the call before (a changed menu, a changed role).
    const Fall faelle[] = {
        {Menue::Nein, {A::pressAction(), A::setFocusAction()}},
        {Menue::Ja, {A::pressAction(), A::showMenuAction(), A::setFocusAction()}},
        {Menue::Nur, {A::showMenuAction(), A::setFocusAction()}},
        {Menue::Nein, {A::pressAction(), A::setFocusAction()}},
    };
    QAccessible::Role rolle = QAccessible::Button;
    for (const Fall& f : faelle) {
        // The role alternates, starting with Graphic, so each call also changes the role.
        rolle = rolle == QAccessible::Button ? QAccessible::Graphic : QAccessible::Button;
        zugaenglich(&ziel, rolle, QStringLiteral("Hexcode kopieren"), QStringLiteral("Leertaste: kopieren"),
                    f.menue);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&ziel);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), rolle);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Hexcode kopieren"));
        EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("Leertaste: kopieren"));
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_EQ(iface->actionInterface()->actionNames(), f.aktionen) << static_cast<int>(f.menue);
        const QStringList druecken = iface->actionInterface()->keyBindingsForAction(A::pressAction());
        const QStringList menue = iface->actionInterface()->keyBindingsForAction(A::showMenuAction());
        EXPECT_EQ(druecken.isEmpty(), !f.aktionen.contains(A::pressAction()));
        EXPECT_EQ(menue.isEmpty(), !f.aktionen.contains(A::showMenuAction()));
    }
    // After the loop the last call, Button with Nein, is in place; Press is bound to Space and
    // Return, the keys that give the left sequence.
    EXPECT_EQ(aktionen()->keyBindingsForAction(A::pressAction()),
              QStringList({QStringLiteral("Space"), QStringLiteral("Return")}));

    // A control that cannot take the focus offers no SetFocus.
    ziel.setFocusPolicy(Qt::NoFocus);
    // Switching the focus policy alone, with no new zugaenglich call, removes SetFocus from the
    // offered actions.
    EXPECT_FALSE(aktionen()->actionNames().contains(A::setFocusAction()));
}

// Press gives the left sequence, ShowMenu the right one, an unknown name nothing.
TEST_F(ZugangTest, AktionenGehenDenWegDerTasten) {
    using A = QAccessibleActionInterface;
    zugaenglich(&ziel, QAccessible::Button, QStringLiteral("Bildtopf 1"), {}, Menue::Ja);
    tastbar(&ziel);
    // A controller's own key filter hears the action's key too.
    int leertasten = 0;
    // Counts Space presses and returns false, so the event goes on to the other filters and the
    // control.
    struct Zaehler : QObject {
        int* n;
        explicit Zaehler(int* z) : n(z) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
                ++*n;
            return false;
        }
    } zaehler(&leertasten);
    // Qt calls the filter installed last first, so this one sees the key events ahead of the one
    // tastbar added.
    ziel.installEventFilter(&zaehler);
    struct Fall {
        QString aktion;
        Folge erwartet;
    };
    const Fall faelle[] = {
        {A::pressAction(), Links}, {A::showMenuAction(), Rechts}, {QStringLiteral("Unbekannt"), {}}};
    for (const Fall& f : faelle) {
        Protokoll p(&ziel);
        ASSERT_NE(aktionen(), nullptr);
        aktionen()->doAction(f.aktion);
        EXPECT_EQ(p.eintraege, f.erwartet) << f.aktion.toStdString();
    }
    // Only Press reached the control as a Space key press; ShowMenu and the unknown action sent
    // none.
    EXPECT_EQ(leertasten, 1);
    // Taken off before zaehler, a local, goes out of scope.
    ziel.removeEventFilter(&zaehler);
}

TEST_F(ZugangTest, NichtAngeboteneAktionenUndAbgeschaltetGeschiehtNichts) {
    using A = QAccessibleActionInterface;
    // No menu mode is given, and ShowMenu is then not offered: asking for it does nothing.
    zugaenglich(&ziel, QAccessible::Button, QStringLiteral("Hexcode kopieren"));
    tastbar(&ziel);
    Protokoll p(&ziel);
    aktionen()->doAction(A::showMenuAction());
    EXPECT_TRUE(p.eintraege.empty());
    // Another call replaces the setup: with Nur, Press is not offered and does nothing, while
    // ShowMenu gives the right sequence.
    zugaenglich(&ziel, QAccessible::StaticText, QStringLiteral("Textbeispiel"), {}, Menue::Nur);
    aktionen()->doAction(A::pressAction());
    EXPECT_TRUE(p.eintraege.empty());
    aktionen()->doAction(A::showMenuAction());
    EXPECT_EQ(p.eintraege, Rechts);
    p.eintraege.clear();
    // A disabled control runs neither action.
    ziel.setEnabled(false);
    aktionen()->doAction(A::showMenuAction());
    aktionen()->doAction(A::pressAction());
    EXPECT_TRUE(p.eintraege.empty());
}

TEST_F(ZugangTest, FokusAktion) {
    zugaenglich(&ziel, QAccessible::Button, QStringLiteral("Hexcode kopieren"));
    tastbar(&ziel);
    eltern.activateWindow();
    // Focus only lands in an active window, so the test waits for it first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&eltern));
    aktionen()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(ziel.hasFocus());
}

TEST_F(ZugangTest, BeschriftungMitQtsSchnittstelleBekommtDieNeue) {
    // A label announces its caption as soon as it has one; its interface then is Qt's, without Press.
    Bezeichnung label(&eltern);
    label.setText(QStringLiteral("Dezimal-Zahl"));
    // Qt has already made its own interface for the label, so zugaenglich must replace one that
    // exists.
    QAccessibleInterface* vorher = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(vorher, nullptr);
    zugaenglich(&label, QAccessible::Button, QStringLiteral("Dezimal-Zahl kopieren"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Dezimal-Zahl kopieren"));
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// schmuck hides a named, visible shape from screen readers: afterwards its interface reports it
// invisible and not focusable and offers no Press.
TEST_F(ZugangTest, SchmuckIstFuerVorleserUnsichtbar) {
    Figur kreis(&eltern);
    kreis.show();
    kreis.setAccessibleName(QStringLiteral("Farbprobe"));
    ASSERT_NE(QAccessible::queryAccessibleInterface(&kreis), nullptr);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&kreis)->state().invisible);
    schmuck(&kreis);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&kreis);
    ASSERT_NE(iface, nullptr);
    EXPECT_TRUE(iface->state().invisible);
    EXPECT_FALSE(iface->state().focusable);
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// Every self-painted kind shows where the keyboard is: its paint with the focus differs from the one without
// along its edge, and only there.
TEST_F(ZugangTest, SelbstGezeichneteArtenZeigenDenFokus) {
    auto* bild = new Bildelement(&eltern);
    bild->setzeSvg(symbolPfad(QStringLiteral("pfeil_ausfahren")));
    auto* leer = new Bildelement(&eltern); // no picture yet
    auto* text = new Bezeichnung(&eltern);
    text->setText(QStringLiteral("Dezimal-Zahl"));
    auto* figur = new Figur(&eltern);
    figur->setzeFuellfarbe(0xFFFFFF); // white: the frame's white part alone would not show
    auto* box = new Bildbox(&eltern);
    box->setzeHintergrund(0);
    // Five self-painted kinds, including a Bildelement with no picture and a Figur with white
    // fill.
    const std::pair<const char*, QWidget*> arten[] = {
        {"Bildelement", bild}, {"Bildelement ohne Bild", leer}, {"Bezeichnung", text}, {"Figur", figur},
        {"Bildbox", box},
    };
    eltern.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&eltern));
    // Each control gets 40 by 30 pixels, 35 apart, so none overlaps the next.
    int y = 0;
    for (const auto& [name, w] : arten) {
        w->setGeometry(0, y, 40, 30);
        y += 35;
        w->setFocusPolicy(Qt::StrongFocus);
        w->show();
        // Focus goes to the parent first, so the first picture is taken without focus.
        eltern.setFocus();
        const QImage ohne = w->grab().toImage();
        w->setFocus();
        ASSERT_TRUE(w->hasFocus()) << name;
        const QImage mit = w->grab().toImage();
        ASSERT_EQ(mit.size(), ohne.size()) << name;
        int randAnders = 0;
        int innenAnders = 0;
        for (int py = 0; py < mit.height(); ++py)
            for (int px = 0; px < mit.width(); ++px) {
                if (mit.pixel(px, py) == ohne.pixel(px, py))
                    continue;
                // Edge pixels are those in the outermost row or column.
                const bool rand = px == 0 || py == 0 || px == mit.width() - 1 || py == mit.height() - 1;
                ++(rand ? randAnders : innenAnders);
            }
        // A dotted line: at least every other pixel of the edge, nothing inside.
        EXPECT_GE(randAnders, (mit.width() + mit.height()) / 2) << name;
        // Any change inside would mean the focus mark reaches off the edge.
        EXPECT_EQ(innenAnders, 0) << name;
    }
}

} // namespace
} // namespace tintora::test

// The real window for keyboard and screen-reader users: what its accessibility tree announces, what the
// press and menu actions do, where Tab goes, the symbol pairs and the focus frame.
#include "support/form1_fixture.h"
#include "widgets/eigenschaften.h"
#include "widgets/regler.h"
#include "widgets/textfeld.h"
#include "window/hervorhebung.h"
#include "window/seitenfeld.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSizeGrip>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tintora::test {
namespace {

using Aktion = QAccessibleActionInterface;

class Tastaturzugang : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        aktivieren();
    }
    void aktivieren() {
        QGuiApplication::clipboard()->clear();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void ausfahren() {
        form->seitenfeld().ausfahrenOhneTon();
        for (int i = 0; i < 50 && s->Timer1->isActive(); ++i)
            form->seitenfeld().Timer1_Timer();
        ASSERT_FALSE(s->Timer1->isActive());
        ASSERT_TRUE(s->PfeilB->isVisible());
    }
    // Some of `w` lies inside the window's area.
    bool imFenster(const QWidget* w) const {
        if (!w->isVisible())
            return false;
        const QRect r(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        return r.intersects(form->rect());
    }
    // Every widget the accessibility tree of the window reaches, from the window down.
    std::set<QObject*> baum() const {
        std::set<QObject*> gefunden;
        std::vector<QAccessibleInterface*> offen{QAccessible::queryAccessibleInterface(form.get())};
        while (!offen.empty()) {
            QAccessibleInterface* i = offen.back();
            offen.pop_back();
            if (!i || !gefunden.insert(i->object()).second)
                continue;
            for (int k = 0; k < i->childCount(); ++k)
                offen.push_back(i->child(k));
        }
        return gefunden;
    }
    // The controls a mouse user sees as clickable: the hand, the pipette, the move cross (not the text
    // cursor of the fields).
    std::vector<QWidget*> klickbar() const {
        std::vector<QWidget*> r;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!imFenster(w) || !w->testAttribute(Qt::WA_SetCursor) ||
                w->cursor().shape() == Qt::ArrowCursor || w->cursor().shape() == Qt::IBeamCursor ||
                qobject_cast<QSizeGrip*>(w))
                continue;
            // What lies behind another control and shows nothing of its own is no control.
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w); i && i->state().invisible)
                continue;
            // The colour pots are announced by their own controller (see its tests).
            if (s->Topf.nummerVon(w) >= 0)
                continue;
            r.push_back(w);
        }
        return r;
    }
    static void aktion(QWidget* w, const QString& welche) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr);
        ASSERT_NE(i->actionInterface(), nullptr);
        ASSERT_TRUE(i->actionInterface()->actionNames().contains(welche)) << welche.toStdString();
        i->actionInterface()->doAction(welche);
    }
    // The focus walk with Tab (or Shift+Tab) from `start`, until it comes back or after `hoechstens` steps.
    std::vector<QWidget*> tabweg(QWidget* start, bool vor = true, int hoechstens = 200) {
        start->setFocus(Qt::OtherFocusReason);
        std::vector<QWidget*> weg{QApplication::focusWidget()};
        for (int i = 0; i < hoechstens; ++i) {
            QTest::keyClick(QApplication::focusWidget(), vor ? Qt::Key_Tab : Qt::Key_Backtab,
                            vor ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* jetzt = QApplication::focusWidget();
            if (!jetzt || jetzt == start)
                break;
            weg.push_back(jetzt);
        }
        return weg;
    }
    static std::string namen(const std::vector<QWidget*>& ws) {
        std::string t;
        for (const QWidget* w : ws)
            t += w->objectName().toStdString() + " ";
        return t;
    }
};

// Every control that reacts to a click is in the tree with a German name, the role of what it acts as, an
// action and a place in the Tab order: with the side panel folded and out.
TEST_F(Tastaturzugang, JedesKlickbareSteuerelementIstAngesagtUndErreichbar) {
    const std::set<QAccessible::Role> rollen{QAccessible::Button,  QAccessible::CheckBox,
                                             QAccessible::Slider,  QAccessible::EditableText,
                                             QAccessible::Graphic, QAccessible::StaticText};
    for (const bool aus : {false, true}) {
        SCOPED_TRACE(aus ? "Seitenfeld ausgefahren" : "Seitenfeld eingefahren");
        if (aus)
            ausfahren();
        const std::set<QObject*> imBaum = baum();
        const std::vector<QWidget*> ziele = klickbar();
        ASSERT_GT(ziele.size(), 25u);
        for (QWidget* w : ziele) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_TRUE(imBaum.count(w));
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(i, nullptr);
            EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty());
            EXPECT_TRUE(rollen.count(i->role())) << i->role();
            ASSERT_NE(i->actionInterface(), nullptr);
            const QStringList aktionen = i->actionInterface()->actionNames();
            EXPECT_TRUE(aktionen.contains(Aktion::pressAction()) ||
                        aktionen.contains(Aktion::showMenuAction()));
            EXPECT_EQ(w->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        }
        // The fields and sliders carry the caption beside them.
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (imFenster(w) && (qobject_cast<Textfeld*>(w) || qobject_cast<Regler*>(w))) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
                ASSERT_NE(i, nullptr);
                EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->Slider1)->text(QAccessible::Name), "Rot");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->Slider4)->text(QAccessible::Name), "Helligkeit");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->Text8)->text(QAccessible::Name), "Dezimal-Zahl");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->Image6)->text(QAccessible::Name), "Hexcode kopieren");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->PfeilB)->text(QAccessible::Name),
              "Seitenfeld einfahren");
}

// The press action does what the click does, on a fresh window each: the same observable state after both.
TEST_F(Tastaturzugang, DruckaktionWirktWieDerKlick) {
    struct Fall {
        const char* name;
        std::function<QWidget*()> ziel;
        std::function<void()> vorbereiten;
        std::function<QString()> beobachten;
    };
    const auto ablage = [] {
        return QGuiApplication::clipboard()->text();
    };
    const auto rot = [this] {
        ersetze(s->Text8, QStringLiteral("255"));
    };
    const auto hexInDerAblage = [] {
        QGuiApplication::clipboard()->setText(QStringLiteral("#1F82FF"));
    };
    const auto toene = [this] {
        return QString::number(platform.toene.size());
    };
    const Fall faelle[] = {
        {"Label1 kopiert den Hexcode", [this] { return s->Label1; }, rot, ablage},
        {"Label5 kopiert die Dezimalzahl", [this] { return s->Label5; }, rot, ablage},
        {"Image6 kopiert mit Ton", [this] { return s->Image6; }, rot,
         [&] {
             return ablage() + toene();
         }},
        {"Label3 fügt den Hexcode ein", [this] { return s->Label3; }, hexInDerAblage,
         [this] {
             return s->Text5->text();
         }},
        {"Image5 fügt mit Ton ein", [this] { return s->Image5; }, hexInDerAblage,
         [&] {
             return s->Text5->text() + toene();
         }},
        {"Label6 fügt die Dezimalzahl ein", [this] { return s->Label6; },
         [] { QGuiApplication::clipboard()->setText(QStringLiteral("1164519")); },
         [this] {
             return s->Text8->text() + s->Text6->text();
         }},
        {"Pfeil fährt das Seitenfeld aus", [this] { return s->Pfeil; }, [] {},
         [this] {
             return QString::number(s->Timer1->isActive()) + tag(s->Timer1) +
                    QString::number(s->Pfeil->isVisible());
         }},
        {"Vorgabefarbe Rot", [this] { return s->F1(1); }, [] {},
         [this] {
             return s->Text6->text();
         }},
        {"Farbverlauf", [this] { return s->W1(1); }, [] {},
         [this] {
             return QString::number(s->Frame3->isVisible());
         }},
        {"Merkfarben bearbeiten", [this] { return s->W2; }, [] {},
         [this] {
             return QString::number(s->Frame3->isVisible());
         }},
        {"Programm-Ordner", [this] { return s->StatusBar1Ordner; }, [] {},
         [this] {
             return QString::number(platform.imDateimanager.size());
         }},
        {"Bildtopf 4 groß", [this] { return s->Bild(3); }, [] {},
         [this] {
             const QImage& z = s->Picture2->zeichnung();
             return z.isNull() ? QStringLiteral("leer")
                               : QString::number(z.pixel(0, 0)) + QString::number(z.pixel(z.rect().center()));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QString vorher;
        QString nachKlick;
        for (const bool klick : {true, false}) {
            starten();
            aktivieren();
            platform.toene.clear();
            platform.imDateimanager.clear();
            f.vorbereiten();
            vorher = f.beobachten();
            QWidget* w = f.ziel();
            ASSERT_NE(w, nullptr);
            if (klick) {
                QTest::mouseClick(w, Qt::LeftButton);
                nachKlick = f.beobachten();
            } else {
                aktion(w, Aktion::pressAction());
                EXPECT_EQ(f.beobachten(), nachKlick);
            }
        }
        EXPECT_NE(nachKlick, vorher) << "the click changes something";
    }
}

// Captions that take the focus wait for the window's first paint (Qt would build each a text document
// while polishing it); after that paint they take it again, in their place in the Tab order.
TEST(TastaturzugangStart, BeschriftungenNehmenDenFokusErstNachDerErstenZeichnung) {
    FakePlatform platform;
    Form1 form(platform);
    Form1Steuerelemente& st = form.s();
    const std::vector<QWidget*> beschriftungen{st.Label6, st.Label3, st.Label2, st.LabelMerken};
    for (QWidget* w : beschriftungen)
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
    form.laden();
    // The gradient labels the start-up makes wait as well.
    ASSERT_NE(st.W1(5), nullptr);
    EXPECT_EQ(st.W1(5)->focusPolicy(), Qt::NoFocus);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return st.Label6->focusPolicy() == Qt::StrongFocus; }, 5000));
    for (QWidget* w : beschriftungen)
        EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus) << w->objectName().toStdString();
    EXPECT_EQ(st.W1(5)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(st.W1(4)->nextInFocusChain(), st.W1(5));
    EXPECT_EQ(st.PfeilB->nextInFocusChain(), st.Label6);
    EXPECT_EQ(st.Label6->nextInFocusChain(), st.Image5);
    EXPECT_EQ(st.OK1B->nextInFocusChain(), st.Label3);
}

TEST_F(Tastaturzugang, TabBleibtBeimEingefahrenenSeitenfeldImFenster) {
    ASSERT_TRUE(s->Pfeil->isVisible());
    const std::vector<QWidget*> weg = tabweg(s->Text8);
    ASSERT_EQ(QApplication::focusWidget(), s->Text8) << "the walk comes round: " << namen(weg);
    for (QWidget* w : weg) {
        EXPECT_TRUE(imFenster(w)) << w->objectName().toStdString();
        EXPECT_FALSE(s->Picture1->isAncestorOf(w)) << w->objectName().toStdString();
    }
    // Top to bottom, left to right: the entry fields and their buttons, the component rows, the pipette.
    const std::vector<QWidget*> anfang{s->Text8, s->Pfeil,   s->Label6,  s->Image5,  s->Text5,
                                       s->OK1,   s->Label3,  s->Slider1, s->Text1,   s->Slider2,
                                       s->Text2, s->Slider3, s->Text3,   s->Slider4, s->Label2};
    ASSERT_GE(weg.size(), anfang.size());
    EXPECT_EQ(std::vector<QWidget*>(weg.begin(), weg.begin() + static_cast<std::ptrdiff_t>(anfang.size())),
              anfang)
        << namen(weg);
    // Every clickable control inside the window is on the way, and the exit symbol comes after the outputs.
    for (QWidget* w : klickbar())
        EXPECT_NE(std::find(weg.begin(), weg.end(), w), weg.end()) << w->objectName().toStdString();
    const auto stelle = [&weg](QWidget* w) {
        return std::find(weg.begin(), weg.end(), w) - weg.begin();
    };
    EXPECT_LT(stelle(s->Text4), stelle(s->Text6));
    EXPECT_LT(stelle(s->Text6), stelle(s->FrameFarbeAus));

    // Shift+Tab walks the same way back.
    const std::vector<QWidget*> zurueck = tabweg(s->Text8, false);
    ASSERT_EQ(zurueck.size(), weg.size()) << namen(zurueck);
    EXPECT_TRUE(std::equal(weg.begin() + 1, weg.end(), zurueck.rbegin(), zurueck.rend() - 1));
}

TEST_F(Tastaturzugang, TabErreichtDasAusgefahreneSeitenfeld) {
    ausfahren();
    const std::vector<QWidget*> weg = tabweg(s->Text8);
    for (QWidget* w : {static_cast<QWidget*>(s->PfeilB), static_cast<QWidget*>(s->Topfschalter(0)),
                       static_cast<QWidget*>(s->Bild(0)), static_cast<QWidget*>(s->Picture2)})
        EXPECT_NE(std::find(weg.begin(), weg.end(), w), weg.end())
            << w->objectName().toStdString() << ": " << namen(weg);
    EXPECT_EQ(std::find(weg.begin(), weg.end(), s->Pfeil), weg.end()) << "the hidden arrow takes no focus";
    // The pots' column comes before the picture pots, which come before the picture view.
    const auto stelle = [&weg](QWidget* w) {
        return std::find(weg.begin(), weg.end(), w) - weg.begin();
    };
    EXPECT_LT(stelle(s->Topfschalter(0)), stelle(s->Bild(0)));
    EXPECT_LT(stelle(s->Bild(0)), stelle(s->Picture2));

    // Slid in again, the panel's control with the focus hands it to the arrow.
    s->Bild(0)->setFocus(Qt::OtherFocusReason);
    form->seitenfeld().PfeilB_Click();
    EXPECT_TRUE(s->Bild(0)->hasFocus()) << "while the panel slides in, it is still to be seen";
    for (int i = 0; i < 50 && s->Timer1->isActive(); ++i)
        form->seitenfeld().Timer1_Timer();
    EXPECT_TRUE(s->Pfeil->hasFocus());
}

// The open tools panel lies over the whole editor panel: Tab stays in the tools panel and what is to be seen.
TEST_F(Tastaturzugang, TabUebergehtWasEinOffenesPanelVerdeckt) {
    form->hervorhebung().Nullschalter();
    s->ImageW->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s->ImageW, Qt::Key_Space);
    QTest::keyClick(s->ImageWB, Qt::Key_Space);
    ASSERT_TRUE(s->FrameW->isVisible());
    ASSERT_EQ(s->FrameW->geometry(), s->Frame6Farbe->geometry());
    const std::vector<QWidget*> weg = tabweg(s->SliderW);
    EXPECT_NE(std::find(weg.begin(), weg.end(), s->CommandW(0)), weg.end()) << namen(weg);
    EXPECT_NE(std::find(weg.begin(), weg.end(), s->Label10(7)), weg.end()) << namen(weg);
    for (QWidget* w : weg)
        EXPECT_FALSE(s->Frame6Farbe->isAncestorOf(w)) << w->objectName().toStdString();
}

TEST_F(Tastaturzugang, DerPfeilGibtDenFokusAnDenAnderenWeiter) {
    s->Pfeil->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(s->Pfeil, Qt::Key_Return);
    EXPECT_FALSE(s->Pfeil->isVisible());
    EXPECT_TRUE(s->PfeilB->hasFocus());
    QTest::keyClick(s->PfeilB, Qt::Key_Space);
    EXPECT_TRUE(s->Pfeil->hasFocus());
    EXPECT_FALSE(s->PfeilB->isVisible());
}

// The idle symbol of a pair takes the focus; a press shows the active one and hands it the focus, the
// second press acts. The pair falls back to the idle one with the focus.
TEST_F(Tastaturzugang, SymbolpaareBrauchenZweiDruecke) {
    struct Paar {
        const char* name;
        QWidget* ruhend;
        QWidget* aktiv;
        std::function<void()> vorbereiten;
        std::function<bool()> gewirkt;
    };
    const Paar paare[] = {
        {"Einfügen", s->OK1, s->OK1B,
         [] { QGuiApplication::clipboard()->setText(QStringLiteral("#1F82FF")); },
         [this] {
             return s->Text5->text() == "1F82FF";
         }},
        {"Kopieren", s->OK, s->OKB, [this] { ersetze(s->Text8, QStringLiteral("255")); },
         [] {
             return QGuiApplication::clipboard()->text() == "FF0000";
         }},
        {"Werkzeuge", s->ImageW, s->ImageWB, [] {},
         [this] {
             return s->FrameW->isVisible();
         }},
        {"Beenden", s->FrameFarbeAus, s->FrameFarbeAusB, [] {},
         [this] {
             return !form->isVisible();
         }},
    };
    for (const Paar& p : paare) {
        SCOPED_TRACE(p.name);
        form->hervorhebung().Nullschalter();
        p.vorbereiten();
        ASSERT_TRUE(p.ruhend->isVisible());
        EXPECT_EQ(p.ruhend->focusPolicy(), Qt::StrongFocus);
        p.ruhend->setFocus(Qt::TabFocusReason);
        QTest::keyClick(p.ruhend, Qt::Key_Space);
        EXPECT_FALSE(p.ruhend->isVisible());
        EXPECT_TRUE(p.aktiv->isVisible());
        EXPECT_TRUE(p.aktiv->hasFocus());
        EXPECT_FALSE(p.gewirkt()) << "one press only shows the active symbol";

        // Hidden again while it has the focus, the active one gives it to the idle one.
        form->hervorhebung().Nullschalter();
        EXPECT_TRUE(p.ruhend->isVisible());
        EXPECT_TRUE(p.ruhend->hasFocus());

        QTest::keyClick(p.ruhend, Qt::Key_Return);
        ASSERT_TRUE(p.aktiv->hasFocus());
        QTest::keyClick(p.aktiv, Qt::Key_Return);
        EXPECT_TRUE(p.gewirkt());
    }
    EXPECT_TRUE(s->Label8->isVisible() || !form->isVisible());
}

// What the right button does is reached with the menu key, Shift+F10 and the ShowMenu action.
TEST_F(Tastaturzugang, MenuetasteWieDerRechteKnopf) {
    struct Fall {
        const char* name;
        std::function<QWidget*()> ziel;
        std::function<bool()> geschehen;
        std::function<void()> aufraeumen;
    };
    const auto eingabe = [this] {
        return platform.eingaben.size() == 1;
    };
    const Fall faelle[] = {
        {"Textbeispiel fragt nach dem Text", [this] { return s->Label4; }, eingabe,
         [] {
         }},
        {"Bildansicht zeigt ihr Menü", [this] { return s->Picture2; },
         [this] { return s->mnuMausMenu->isVisible(); },
         [this] {
             s->mnuMausMenu->close();
         }},
        {"Bildtopf wählt sein Bild", [this] { return s->Bild(1); },
         [this] { return platform.meldungen.size() == 1; },
         [] {
         }},
        {"M öffnet die Merkfarben", [this] { return s->LabelMerken; },
         [this] { return s->Frame3->isVisible(); },
         [] {
         }},
    };
    enum class Weg { Menuetaste, UmschaltF10, Aktion };
    for (const Fall& f : faelle) {
        for (const Weg weg : {Weg::Menuetaste, Weg::UmschaltF10, Weg::Aktion}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(static_cast<int>(weg)));
            starten();
            aktivieren();
            ausfahren();
            platform.eingaben.clear();
            platform.meldungen.clear();
            platform.meldungsAntworten = {Platform::Antwort::Abbrechen};
            QWidget* w = f.ziel();
            ASSERT_NE(w, nullptr);
            ASSERT_FALSE(f.geschehen());
            w->setFocus(Qt::TabFocusReason);
            if (weg == Weg::Menuetaste)
                QTest::keyClick(w, Qt::Key_Menu);
            else if (weg == Weg::UmschaltF10)
                QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
            else
                aktion(w, Aktion::showMenuAction());
            EXPECT_TRUE(f.geschehen());
            f.aufraeumen();
        }
    }
}

// The focus frame: the control looks different while it has the focus, and as before when it has gone.
TEST_F(Tastaturzugang, FokusrahmenIstZuSehen) {
    for (QWidget* w : {static_cast<QWidget*>(s->Pfeil), static_cast<QWidget*>(s->Label1),
                       static_cast<QWidget*>(s->F1(3)), static_cast<QWidget*>(s->Image6)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        s->Text8->setFocus(Qt::TabFocusReason);
        const QImage ohne = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
        EXPECT_NE(w->grab().toImage(), ohne);
        s->Text8->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w->grab().toImage(), ohne);
    }
}

} // namespace
} // namespace tintora::test

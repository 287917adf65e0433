// Fuzz target for the palette memories' titles: the settings file as the program reads it (system/ini_text.h)
// and the titles on their way into the menu "&Bearbeiten" and the title label Label7
// (collections/merkspeicher.h), in the real window, offscreen, on the scripted platform. The first byte picks
// the memory (1..20) and whether a pot is stored in it; the rest is the settings file. The memory's title is
// its key in the file, or, when the file has none, the rest read as UTF-8.
//
// Rules checked: the damaged lines of the file are named in order, each once, within the file; what the
// reader gives is written and read back unchanged and undamaged, and so is every title saved alone. The menu
// shows each memory's stored title in both lists; opening a memory shows its title in Label7 (whole or cut to
// its first 12 characters and "...", the whole title in the tooltip) and, when the memory is empty, says
// "Leer" and the title; saving stores the title the user confirms and asks with the stored one.
#include "collections/merkspeicher.h"
#include "collections/merkspeicher_regeln.h"
#include "system/einstellungen_schluessel.h"
#include "system/ini_text.h"
#include "widgets/qt_text.h"

#include "fuzz_fenster.h"
#include "fuzz_regel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tintora;

test::FakePlatform* platform = nullptr;
Form1* form = nullptr;
QMap<QString, QString> anfangsWerte;

const QString Abschnitt = qText(schluessel::Abschnitt);

QString titelSchluessel(int n) {
    return qText(schluessel::NameMerkspeicher(n));
}

void leserPruefen(const QByteArray& datei, const IniInhalt& gelesen) {
    // Lines end at "\n", "\r\n" or a lone "\r".
    qsizetype zeilen = 1;
    for (qsizetype i = 0; i < datei.size(); ++i)
        if (datei[i] == '\n' || (datei[i] == '\r' && (i + 1 == datei.size() || datei[i + 1] != '\n')))
            ++zeilen;
    int vorige = 0;
    for (const int zeile : gelesen.beschaedigteZeilen) {
        pruefen(zeile > vorige && zeile <= zeilen);
        vorige = zeile;
    }
    const IniInhalt wieder = iniLesen(iniSchreiben(gelesen.abschnitte));
    pruefen(wieder.beschaedigteZeilen.empty() && wieder.abschnitte == gelesen.abschnitte);
}

void gekuerztPruefen(const QString& titel, const QString& gekuerzt) {
    pruefen(gekuerzt.endsWith(QLatin1String("...")));
    const QString anfang = gekuerzt.chopped(3);
    pruefen(QStringView(titel).left(anfang.size()) == anfang);
    if (titel.size() <= 12)
        pruefen(anfang == titel);
    else if (titel[11].isHighSurrogate())
        pruefen(anfang.size() == 11);
    else
        pruefen(anfang.size() == 12);
}

bool ohneEinzelneHaelften(const QString& text) {
    return text == QString::fromStdString(text.toStdString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    (void)argv;
    FuzzFenster& fenster = fuzzFenster("tintora_merkspeicher_titel_fuzz");
    platform = &fenster.platform;
    form = &fenster.form;
    anfangsWerte = fenster.platform.einstellungen;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!form)
        LLVMFuzzerInitialize(nullptr, nullptr);
    if (size < 1)
        return 0;
    const int n = 1 + data[0] % MerkspeicherAnzahl;
    const bool mitTopf = (data[0] / MerkspeicherAnzahl) % 2 == 1;
    const QByteArray datei(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const IniInhalt gelesen = iniLesen(datei);
    leserPruefen(datei, gelesen);

    // The store holds what the file holds in the program's section.
    test::FakePlatform& p = *platform;
    p.einstellungen = anfangsWerte;
    p.meldungen.clear();
    p.eingaben.clear();
    p.eingabeAntworten.clear();
    const QMap<QString, QString> werte = gelesen.abschnitte.value(Abschnitt);
    for (auto it = werte.begin(); it != werte.end(); ++it)
        p.einstellungen.insert(it.key(), it.value());
    const QString schluessel = titelSchluessel(n);
    if (!werte.contains(schluessel))
        p.einstellungen.insert(schluessel, QString::fromUtf8(datei));
    const QString topf = qText(schluessel::MerkspeicherFarbtopf(n, 0));
    if (mitTopf)
        p.einstellungen.insert(topf, QStringLiteral("255"));
    else
        for (int i = 0; i <= HoechsteMerkTopfnummer; ++i)
            p.einstellungen.remove(qText(schluessel::MerkspeicherFarbtopf(n, i)));
    const QString titel = p.einstellungen.value(schluessel);

    // A title saved alone reads back.
    IniAbschnitte allein;
    allein[Abschnitt][schluessel] = titel;
    if (ohneEinzelneHaelften(titel))
        pruefen(iniLesen(iniSchreiben(allein)).abschnitte == allein);

    Form1Steuerelemente& s = form->s();
    Merkspeicher& merkspeicher = form->merkspeicher();
    merkspeicher.mnuBearbeiten_Click();
    for (int k = 1; k <= MerkspeicherAnzahl; ++k) {
        const QString gespeichert = p.einstellungen.value(titelSchluessel(k), QStringLiteral("\x01"));
        if (gespeichert != QStringLiteral("\x01"))
            pruefen(s.mnuMerkspeicher(k)->text() == gespeichert);
        pruefen(s.mnuMerkspeicherÖffnen(k)->text() == s.mnuMerkspeicher(k)->text());
    }

    merkspeicher.mnuMerkspeicherÖffnen_Click(n);
    pruefen(s.Label7->toolTip() == titel);
    if (s.Label7->text() != titel)
        gekuerztPruefen(titel, s.Label7->text());
    gekuerztPruefen(titel, gekuerzterTitel(titel));
    if (mitTopf) {
        pruefen(p.meldungen.empty());
    } else {
        pruefen(p.meldungen.size() == 1 && p.meldungen[0].text.startsWith(QLatin1String("Leer\r\n")));
        if (ohneEinzelneHaelften(titel))
            pruefen(p.meldungen[0].text == QLatin1String("Leer\r\n") + titel);
    }

    // Saving under a new title: the input backwards, so that it differs from the stored one.
    QString neu = titel;
    std::reverse(neu.begin(), neu.end());
    p.eingabeAntworten.push_back(neu);
    merkspeicher.mnuMerkspeicher_Click(n);
    pruefen(!p.eingaben.empty() && p.eingaben.back().vorgabe == titel);
    if (neu.isEmpty()) {
        pruefen(p.einstellungen.value(schluessel) == titel);
    } else {
        pruefen(p.einstellungen.value(schluessel) == neu);
        pruefen(s.Label7->toolTip() == neu);
    }
    return 0;
}

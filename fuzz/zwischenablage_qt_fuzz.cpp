// Fuzz target for pasting text from the clipboard into the colour editor (window/zwischenablage.h,
// colour/farbeditor.h): the real window, offscreen, on the scripted platform. The first byte picks how the
// rest reaches the clipboard (raw bytes as text/plain, UTF-16 with any surrogates, Latin-1, or repeated past
// the text box's length limit) and whether it is pasted into the hexadecimal input (Text5) or the decimal one
// (Text8).
//
// Rules checked, against a simple model of each input: the hexadecimal input keeps the pasted text without
// "#", blanks and "="; its colour (unless an empty field stays empty) is, pair by pair of characters, the
// value of exactly two hexadecimal digits and 255 otherwise. The decimal input keeps the pasted text; a
// leading number that fits in 32 bits gives its three low bytes as red, green and blue, anything else black
// (the emptied field, which a paste passes through). Afterwards every output agrees with the colour
// (components 0..255, the hexadecimal code, the colour number, the sample), nothing asks the user, and
// copying either code and pasting it back keeps the colour.
#include "colour/farbwerte.h"
#include "colour/zahlen.h"
#include "widgets/qt_text.h"
#include "window/zwischenablage.h"

#include "fuzz_fenster.h"
#include "fuzz_regel.h"

#include <QClipboard>
#include <QMimeData>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace tintora;

test::FakePlatform* platform = nullptr;
Form1* form = nullptr;

constexpr Anteile Grau{128, 128, 128};

Anteile farbe() {
    const Form1Mitglieder& m = form->m();
    return {m.RotWert, m.GruenWert, m.BlauWert};
}

int hexWert(char32_t c) {
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

// The hexadecimal input's rule on the field's characters (a lone surrogate counts as one character).
Anteile hexModell(const QString& text) {
    const QList<uint> zeichen = text.toUcs4();
    int teile[3];
    for (qsizetype i = 0; i < 3; ++i) {
        const int hoch = 2 * i < zeichen.size() ? hexWert(zeichen[2 * i]) : -1;
        const int tief = 2 * i + 1 < zeichen.size() ? hexWert(zeichen[2 * i + 1]) : -1;
        teile[i] = hoch >= 0 && tief >= 0 ? hoch * 16 + tief : 255;
    }
    return {teile[0], teile[1], teile[2]};
}

QString zweiStellen(int wert) {
    return QStringLiteral("%1").arg(wert, 2, 16, QLatin1Char('0')).toUpper();
}

// Every output shows the colour of the members.
void ausgabenPruefen() {
    const Form1Steuerelemente& s = form->s();
    const Anteile f = farbe();
    for (const int anteil : {f.rot, f.gruen, f.blau})
        pruefen(anteil >= 0 && anteil <= 255);
    pruefen(s.Text1->text() == QString::number(f.rot) && s.Text2->text() == QString::number(f.gruen) &&
            s.Text3->text() == QString::number(f.blau));
    pruefen(s.Text4->text() == zweiStellen(f.rot) + zweiStellen(f.gruen) + zweiStellen(f.blau));
    const Farbzahl zahl = f.rot + 256 * f.gruen + 65536 * f.blau;
    pruefen(s.Text7->text() == QString::number(zahl));
    pruefen(s.Farbprobe->fuellfarbe() == zahl && form->m().Pipettenfarbe == zahl);
    pruefen(platform->meldungen.empty() && platform->eingaben.empty());
}

void ablegen(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void grauSetzen() {
    ablegen(QStringLiteral("8421504"));
    form->zwischenablage().dezimalEinfuegen();
    pruefen(farbe() == Grau);
}

QString ablageFuellen(std::uint8_t art, const QByteArray& bytes) {
    switch (art % 4) {
    case 0: {
        auto* daten = new QMimeData;
        daten->setData(QStringLiteral("text/plain"), bytes);
        QGuiApplication::clipboard()->setMimeData(daten);
        break;
    }
    case 1:
        ablegen(QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2));
        break;
    case 2:
        ablegen(QString::fromLatin1(bytes));
        break;
    default: {
        QByteArray lang;
        while (!bytes.isEmpty() && lang.size() < 40000)
            lang += bytes;
        ablegen(QString::fromUtf8(lang));
        break;
    }
    }
    return QGuiApplication::clipboard()->text();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    (void)argv;
    FuzzFenster& fenster = fuzzFenster("tintora_zwischenablage_fuzz");
    platform = &fenster.platform;
    form = &fenster.form;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!form)
        LLVMFuzzerInitialize(nullptr, nullptr);
    if (size < 1)
        return 0;
    Form1Steuerelemente& s = form->s();
    Zwischenablage& ablage = form->zwischenablage();
    grauSetzen();

    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QString text = ablageFuellen(data[0], bytes);
    // A text box holds at most this many UTF-16 units.
    const QString imFeld = text.left(s.Text5->maxLength());

    if (data[0] & 4) {
        const bool warLeer = s.Text5->text().isEmpty();
        ablage.hexEinfuegen(false);
        QString gereinigt = imFeld;
        gereinigt.remove(u'#').remove(u' ').remove(u'=');
        pruefen(s.Text5->text() == gereinigt);
        // An empty field that stays empty raises no Change: the colour stays.
        pruefen(farbe() == (warLeer && imFeld.isEmpty() ? Grau : hexModell(gereinigt)));
    } else {
        ablage.dezimalEinfuegen();
        pruefen(s.Text8->text() == imFeld);
        const std::optional<std::int32_t> zahl = alsInt32(fuehrendeZahl(imFeld.toStdString()));
        // Emptying the field first reads as the colour 0, which an unreadable text leaves.
        pruefen(farbe() == (zahl ? anteileVon(*zahl) : Anteile{0, 0, 0}));
    }
    ausgabenPruefen();

    // Copy and paste back: the colour stays.
    const Anteile vorher = farbe();
    ablage.hexKopieren(false);
    pruefen(QGuiApplication::clipboard()->text() == s.Text4->text());
    ablage.hexEinfuegen(false);
    pruefen(farbe() == vorher);
    ablage.dezimalKopieren();
    pruefen(QGuiApplication::clipboard()->text() == s.Text7->text());
    ablage.dezimalEinfuegen();
    pruefen(farbe() == vorher);
    ausgabenPruefen();
    return 0;
}

# Source lists. The core holds no Qt; everything that touches a widget belongs to the window library.
set(S ${CMAKE_CURRENT_LIST_DIR}/../src)

set(TINTORA_CORE_SOURCES
  ${S}/colour/zahlen.cpp
  ${S}/colour/farbwerte.cpp
  ${S}/colour/systemfarben.cpp
  ${S}/system/einstellungen_schluessel.cpp
  ${S}/system/fensterposition_regel.cpp
  ${S}/system/ton_namen.cpp
  ${S}/window/fensterlayout.cpp
  ${S}/pictures/eingebaute_bilder.cpp
  ${S}/pictures/bmp_schreiber.cpp
  ${S}/system/eingebaute_toene.cpp
  ${S}/collections/farbtopf_regeln.cpp
  ${S}/window/zwischenablage_art.cpp
)

set(TINTORA_UI_SOURCES
  ${S}/system/platform.h
  ${S}/system/qt_platform.cpp
  ${S}/system/einstellungen.cpp
  ${S}/system/fensterposition.cpp
  ${S}/system/schaltertoene.cpp
  ${S}/system/toene.cpp
  ${S}/system/ton_spieler.cpp
  ${S}/window/steuerelemente.cpp
  ${S}/window/maus_ereignisse.cpp
  ${S}/window/form1.cpp
  ${S}/window/form1_editor_steuerelemente.cpp
  ${S}/window/form1_seite_steuerelemente.cpp
  ${S}/window/form1_menues.cpp
  ${S}/window/form1_start.cpp
  ${S}/window/beenden.cpp
  ${S}/window/fensterlayout_anwenden.cpp
  ${S}/window/seitenfeld.cpp
  ${S}/window/hervorhebung.cpp
  ${S}/pictures/bild_einpassen.cpp
  ${S}/window/ressourcen.cpp
  ${S}/colour/farbeditor.cpp
  ${S}/pictures/bilddatei.cpp
  ${S}/collections/farbtoepfe.cpp
  ${S}/window/zwischenablage.cpp
  ${S}/window/textbeispiel.cpp
)

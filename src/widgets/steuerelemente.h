#pragma once
// Every kind of control the window is made of, for code that builds or holds all of them.
#include "widgets/bezeichnung.h"
#include "widgets/bildbox.h"
#include "widgets/bildelement.h"
#include "widgets/eigenschaften.h"
#include "widgets/figur.h"
#include "widgets/rahmen.h"
#include "widgets/regler.h"
#include "widgets/schalter.h"
#include "widgets/textfeld.h"
#include "widgets/zeitgeber.h"

#pragma once
// Tallyhall's own artwork, drawn in code so it stays sharp at any size:
// balls, boards, button pictures, tickets, pattern cards, the win checks'
// lettering, the N Counter's digit wheels and the backgrounds. Each subject
// has its own header; this one brings them all.
#include "art/backgrounds.h"
#include "art/balls.h"
#include "art/boards.h"
#include "art/digit_wheels.h"
#include "art/icons.h"
#include "art/patterns.h"
#include "art/win_check.h"

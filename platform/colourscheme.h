// The program's colours: those of the desktop (the default), or a light or a
// dark scheme of its own for a desktop whose colours Qt does not pick up.
#pragma once

class QPalette;

// The stored values of the "Colours" setting.
enum class ColourScheme { desktop = 0, light = 1, dark = 2 };

// Gives the whole application the scheme's style and palette. The desktop's
// own style and palette are remembered at the first call and come back with
// ColourScheme::desktop.
void applycolourscheme(ColourScheme scheme);

// The dark palette: light text on dark grey, every colour role filled so that
// no light-palette colour is left to show through.
QPalette darkpalette();
// The light palette, with every role filled so that a dark desktop's colours
// do not show through.
QPalette lightpalette();

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures of the shell, drawn in code so the program needs no image
// files: the logo on the toolbar, the start-up picture, the six frames of the
// animated window icon and the toolbar button images.

// The program's logo, 110 × 14 pixels.
QPixmap LogoPixmap();

// The start-up picture of the splash window.
QPixmap SplashPicture();

// Frame 0..5 of the window icon animation, 32 × 32 pixels.
QIcon AnimationFrame(int frame);

// A toolbar image: a short glyph on a rounded tile of the given colour.
QIcon ToolbarGlyphIcon(const QString &glyph, const QColor &tile);

#pragma once

#include <QRect>
#include <QString>

#include <optional>

// The main window's layout in the settings: positions and sizes in twips
// (15 twips to a pixel), the state as 0 normal, 1 minimised, 2 maximised.
namespace WindowGeometry {

constexpr int kTwipsPerPixel = 15;
constexpr int kNormal = 0;
constexpr int kMinimised = 1;
constexpr int kMaximized = 2;

constexpr double toTwips(int pixels) { return double(pixels) * kTwipsPerPixel; }
int toPixels(double twips);

// 105 twips from the top and left edge, 12000 × 8600 twips.
QRect defaultGeometry();

// The stored values, each nullopt when empty or not a number.
struct Stored {
    QString topText;
    std::optional<double> top, left, width, height;
};

// The geometry the settings ask for: the default when WinTop is empty,
// otherwise each readable value replaces the default's.
QRect fromStored(const Stored &stored);

// Moves and shrinks a geometry so the whole window lies on the available
// area of a screen, and never smaller than a usable minimum.
QRect fitOnScreen(const QRect &wanted, const QRect &available);

// The window state of a stored text: the leading number rounded half to even;
// anything but maximised restores as normal (never minimised).
int stateFromText(const QString &text);

// The logo is shown when the window is at least 8200 + 200 × 15 twips wide.
bool logoFits(int widthPixels);

// The height the toolbar command gives a normal window: 8600 twips with the
// toolbar, 8180 without.
int heightWithToolbar(bool toolbarShown);

} // namespace WindowGeometry

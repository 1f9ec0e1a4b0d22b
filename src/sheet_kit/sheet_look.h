#pragma once

// The look the sheets share: the title band at the top of a sheet and the
// colours of a property box that a phase enables or disables.

#include <QWidget>

class QLabel;
class QLineEdit;

// The band "picタイトル枠" (background &HCCBBAA) with the sheet's title in
// "Century" twice: a white copy behind, one pixel up and to the left, and
// the title in front of it, so the title stands out shadowed.
class SheetTitleBand : public QWidget
{
    Q_OBJECT
public:
    // titleName and shadowName are the object names of the two labels.
    SheetTitleBand(const QString &title, const QString &titleName, const QString &shadowName,
                   QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QLabel *shadow() const { return m_shadow; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_shadow;
};

// A property box in use (white, enabled) or not for the phase (the
// button-face colour, disabled).
void SetBoxEnabled(QLineEdit *box, bool enabled);

// The check of the steam density and viscosity estimations: superheated
// steam from 270 K above the saturation temperature in °C at gPress, that is
// down to 3.15 K below saturation. A colder gTempK shows "温度が低すぎます。"
// with the title, beeps and gives false; a pressure without saturation
// temperature (its own message) gives false too.
bool SteamWarmEnoughForEstimation(const QString &title);

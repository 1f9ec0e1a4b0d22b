#pragma once

// What the Cv table picker writes into the control-valve sheet. The sheet
// implements it; each write runs the box's change handling as typing would.

#include <QString>

class CvTableTarget
{
public:
    virtual ~CvTableTarget() = default;

    virtual void setTrimSize(const QString &text) = 0;      // txtValveSize
    virtual void setRatedCv(const QString &text) = 0;       // txtCvv
    virtual void setRangeability(const QString &text) = 0;  // txtRangeability
    virtual void setCharacteristic(int position) = 0;       // cboCharact
};

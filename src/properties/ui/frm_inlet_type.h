#pragma once

// The inlet-shape picker "流入部形状選択": five drawn inlet shapes; the
// pressure-loss sheet receives the shape number with the diameter ratio and
// the cone angle of the shape. Application-modal, owned by the main window;
// its close box writes nothing.

#include "properties/ui/picker_window.h"

#include <QString>

#include <array>

class QLabel;
class QPixmap;
class QToolButton;

// What a shape writes: its number, the inlet diameter ratio, the cone angle.
struct InletShape {
    QString type;
    QString diameterRatio;
    QString coneAngle;
};

inline constexpr int kInletShapeCount = 5;
// 0 straight pipe; 1 sharp-edged, 2 rounded, 3 re-entrant entrance (180°);
// 4 reducer, whose ratio and angle the engineer enters.
const std::array<InletShape, kInletShapeCount> &InletShapes();

// A drawing of a shape, the flow from left to right.
QPixmap InletShapePicture(int shape, const QSize &size);

class frmInletType : public PickerWindow
{
    Q_OBJECT
public:
    explicit frmInletType(const PickerRequest &request, QWidget *owner = nullptr);

    // Writes the shape's number, ratio and angle in that order and closes.
    void Command1_Click(int index);

    QLabel *Label1 = nullptr;
    std::array<QToolButton *, kInletShapeCount> Command1{};
    std::array<QLabel *, kInletShapeCount> Label2{};
};

void OpenInletTypePicker(const PickerRequest &request);

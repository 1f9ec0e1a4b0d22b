#include "properties/ui/frm_inlet_type.h"

#include "sheet_kit/handler_guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QSize kPictureSize(96, 64);

// The pipe walls of a drawing: an upstream vessel or pipe on the left, the
// pipe on the right; y of the pipe's walls.
struct Walls {
    double top;
    double bottom;
};

void drawFlowArrow(QPainter &painter, double x, double y)
{
    painter.drawLine(QPointF(x, y), QPointF(x + 16, y));
    painter.drawLine(QPointF(x + 16, y), QPointF(x + 11, y - 3));
    painter.drawLine(QPointF(x + 16, y), QPointF(x + 11, y + 3));
}

} // namespace

const std::array<InletShape, kInletShapeCount> &InletShapes()
{
    static const std::array<InletShape, kInletShapeCount> shapes = {{
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")},
        {QStringLiteral("1"), QStringLiteral("0.01"), QStringLiteral("180")},
        {QStringLiteral("2"), QStringLiteral("0.01"), QStringLiteral("180")},
        {QStringLiteral("3"), QStringLiteral("0.01"), QStringLiteral("180")},
        {QStringLiteral("4"), QString(), QString()},
    }};
    return shapes;
}

QPixmap InletShapePicture(int shape, const QSize &size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    const double w = size.width();
    const double h = size.height();
    const double mid = w * 0.45;
    const Walls pipe {h * 0.38, h * 0.62};
    const Walls vessel {h * 0.1, h * 0.9};

    switch (shape) {
    case 0: // straight pipe
        painter.drawLine(QPointF(4, pipe.top), QPointF(w - 4, pipe.top));
        painter.drawLine(QPointF(4, pipe.bottom), QPointF(w - 4, pipe.bottom));
        break;
    case 1: // sharp-edged entrance from a vessel
    case 3: { // re-entrant (protruding) entrance
        const double entry = shape == 1 ? mid : mid - w * 0.2;
        painter.drawLine(QPointF(mid, vessel.top), QPointF(mid, pipe.top));
        painter.drawLine(QPointF(mid, pipe.bottom), QPointF(mid, vessel.bottom));
        painter.drawLine(QPointF(entry, pipe.top), QPointF(w - 4, pipe.top));
        painter.drawLine(QPointF(entry, pipe.bottom), QPointF(w - 4, pipe.bottom));
        break;
    }
    case 2: { // rounded (bell-mouth) entrance
        const double r = h * 0.2;
        painter.drawLine(QPointF(mid - r, vessel.top), QPointF(mid - r, pipe.top - r));
        painter.drawLine(QPointF(mid - r, pipe.bottom + r), QPointF(mid - r, vessel.bottom));
        QPainterPath upper(QPointF(mid - r, pipe.top - r));
        upper.quadTo(QPointF(mid - r, pipe.top), QPointF(mid, pipe.top));
        QPainterPath lower(QPointF(mid - r, pipe.bottom + r));
        lower.quadTo(QPointF(mid - r, pipe.bottom), QPointF(mid, pipe.bottom));
        painter.drawPath(upper);
        painter.drawPath(lower);
        painter.drawLine(QPointF(mid, pipe.top), QPointF(w - 4, pipe.top));
        painter.drawLine(QPointF(mid, pipe.bottom), QPointF(w - 4, pipe.bottom));
        break;
    }
    case 4: { // conical reducer
        const double start = w * 0.3;
        const double end = w * 0.6;
        painter.drawLine(QPointF(4, vessel.top + h * 0.1), QPointF(start, vessel.top + h * 0.1));
        painter.drawLine(QPointF(4, vessel.bottom - h * 0.1), QPointF(start, vessel.bottom - h * 0.1));
        painter.drawLine(QPointF(start, vessel.top + h * 0.1), QPointF(end, pipe.top));
        painter.drawLine(QPointF(start, vessel.bottom - h * 0.1), QPointF(end, pipe.bottom));
        painter.drawLine(QPointF(end, pipe.top), QPointF(w - 4, pipe.top));
        painter.drawLine(QPointF(end, pipe.bottom), QPointF(w - 4, pipe.bottom));
        break;
    }
    default:
        break;
    }
    painter.setPen(QPen(Qt::blue, 1));
    drawFlowArrow(painter, w - 26, h / 2);
    return picture;
}

frmInletType::frmInletType(const PickerRequest &request, QWidget *owner)
    : PickerWindow(request, owner, Qt::ApplicationModal)
{
    setObjectName(QStringLiteral("frmInletType"));
    setWindowTitle(QStringLiteral("流入部形状選択"));

    Label1 = new QLabel(QStringLiteral("流入部の配管形状を選んでクリックして下さい"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    static const QString digits[kInletShapeCount] = {
        QStringLiteral("０"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"), QStringLiteral("４"),
    };
    auto *grid = new QGridLayout;
    for (int i = 0; i < kInletShapeCount; ++i) {
        Command1[i] = new QToolButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setIcon(InletShapePicture(i, kPictureSize));
        Command1[i]->setIconSize(kPictureSize);
        Label2[i] = new QLabel(digits[i], this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        grid->addWidget(Label2[i], i / 3, (i % 3) * 2);
        grid->addWidget(Command1[i], i / 3, (i % 3) * 2 + 1);
        ConnectHandler(Command1[i], &QToolButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(grid);
}

void frmInletType::Command1_Click(int index)
{
    if (index < 0 || index >= kInletShapeCount)
        return;
    const InletShape &shape = InletShapes()[std::size_t(index)];
    writeBoxesAndClose({
        {PickedBox::kInletType, shape.type},
        {PickedBox::kInletDiameterRatio, shape.diameterRatio},
        {PickedBox::kInletConeAngle, shape.coneAngle},
    });
}

void OpenInletTypePicker(const PickerRequest &request)
{
    auto *picker = new frmInletType(request, PickerOwnerWindow());
    picker->show();
}

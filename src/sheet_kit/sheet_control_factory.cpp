#include "sheet_kit/sheet_control_factory.h"

#include <QLabel>

void ShowAsPanel(QLabel *label, int minimumWidth)
{
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(minimumWidth);
}

void ShowAsResult(QLabel *label, int minimumWidth)
{
    ShowAsPanel(label, minimumWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

SheetControlFactory::SheetControlFactory(QWidget *owner, int resultWidth)
    : m_owner(owner), m_resultWidth(resultWidth)
{
}

SheetTextBox *SheetControlFactory::box(const QString &name, KeyFilter filter) const
{
    return new SheetTextBox(name, filter, m_owner);
}

SheetComboBox *SheetControlFactory::list(const QString &name, SheetComboBox::Keys keys) const
{
    return new SheetComboBox(name, keys, m_owner);
}

QLabel *SheetControlFactory::label(const QString &name, const QString &caption) const
{
    auto *label = new QLabel(caption, m_owner);
    label->setObjectName(name);
    return label;
}

ClickLabel *SheetControlFactory::clickLabel(const QString &name, const QString &caption) const
{
    return new ClickLabel(name, caption, m_owner);
}

QLabel *SheetControlFactory::result(const QString &name) const
{
    return asResult(label(name));
}

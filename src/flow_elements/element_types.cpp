#include "flow_elements/element_types.h"

#include <array>

QString SheetElementName(std::int16_t type)
{
    static const std::array<const char16_t *, 11> names = {
        u"フランジタップオリフィス",
        u"Ｄ･Ｄ/２タップオリフィス",
        u"コーナータップオリフィス",
        u"縮流タップオリフィス",
        u"四分円オリフィス",
        u"ＩＳＡノズル",
        u"長円ノズル",
        u"鋳放し入口円すい管付きベンチュリ管",
        u"旋削入口円すい管付きベンチュリ管",
        u"板金溶接入口円すい管付きベンチュリ管",
        u"ノズル型ベンチュリ管",
    };
    if (type < 0 || type > ElementType::Last)
        return QString();
    return QString::fromUtf16(names[std::size_t(type)]);
}

QString ElementGroupTitle(std::int16_t type)
{
    if (type >= 0 && type <= 4)
        return QStringLiteral("ORIFICE PLATE CALCULATION");
    if (type >= 5 && type <= 6)
        return QStringLiteral("FLOW NOZZLE CALCULATION");
    if (type >= 7 && type <= 10)
        return QStringLiteral("VENTURI TUBE CALCULATION");
    return QString();
}

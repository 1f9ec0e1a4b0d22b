#include "issuer_name_store.h"

#include <QSettings>

namespace {

const QString kApplication = QStringLiteral("Orvelsuite");
const QString kCompanyKey = QStringLiteral("User/Company");

} // namespace

QString ReadStoredIssuerName()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication);
    return settings.value(kCompanyKey).toString();
}

void StoreIssuerName(const QString &name)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication);
    settings.setValue(kCompanyKey, name);
    settings.sync();
}

#include "shell/issuer_name_store.h"

#include "shell/settings_store.h"

QString ReadStoredIssuerName()
{
    return AppSettings().value(SettingsKeys::kUserSection, SettingsKeys::kCompany);
}

void StoreIssuerName(const QString &name)
{
    SettingsStore &settings = AppSettings();
    settings.setValue(SettingsKeys::kUserSection, SettingsKeys::kCompany, name);
    settings.sync();
}

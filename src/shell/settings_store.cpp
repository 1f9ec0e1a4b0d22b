#include "shell/settings_store.h"

#include <QSettings>

namespace {

const QString kApplication = QStringLiteral("Orvelsuite");

QString fullKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

SettingsStore *g_installed = nullptr;

} // namespace

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication))
{
}

SettingsStore::SettingsStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::value(const QString &section, const QString &key) const
{
    return m_settings->value(fullKey(section, key)).toString();
}

void SettingsStore::setValue(const QString &section, const QString &key, const QString &text)
{
    m_settings->setValue(fullKey(section, key), text);
}

bool SettingsStore::contains(const QString &section, const QString &key) const
{
    return m_settings->contains(fullKey(section, key));
}

void SettingsStore::sync()
{
    m_settings->sync();
}

SettingsStore &AppSettings()
{
    if (g_installed)
        return *g_installed;
    static SettingsStore userSettings;
    return userSettings;
}

void SetAppSettings(SettingsStore *store)
{
    g_installed = store;
}

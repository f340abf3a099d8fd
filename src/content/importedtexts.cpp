#include "importedtexts.h"

#include "platform/error/error.h"

namespace nurivox {

ImportReport ImportedTexts::Import(const TextImport& request)
{
    const ImportReport report = m_content.AddImportedText(request);
    if (m_changed)
        m_changed(); // the control page's lists name the new master
    return report;
}

QStringList ImportedTexts::Names()
{
    return m_content.NamesOfImportedTexts();
}

void ImportedTexts::Remove(const QString& name)
{
    if (!Names().contains(name))
        throw Error(Error::Kind::BadValue, QStringLiteral("no imported text is named %1").arg(name));
    if (m_ui->ShowTranslatedMessage(TranslatedText::translate("Reader", "Remove the imported text %1 and its rows?").arg(name),
            TranslatedText::translate("Reader", ".:: Nurivox ::. Remove an imported text"), MessageStyle::YesNo)
        != Ui::Answer::Yes)
        return;
    m_content.DropImportedText(name);
    if (m_changed)
        m_changed();
}

} // namespace nurivox

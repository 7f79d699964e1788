// The dispatch of configured routine names to the library's exports.
#include "frame/RotinaConfigurada.h"

namespace tulva::frame {

ErroCarregandoDll::ErroCarregandoDll() : platform::Error(QStringLiteral("erro tratado")) {}

const platform::ExportEntry& LocalizaRotinaConfigurada(platform::ExportTable tabela, const QString& nome,
                                                        platform::ExportKind tipo)
{
    // The bytes are kept in a local because the string_view passed to findExport only points into
    // them.
    const QByteArray procurado = nome.trimmed().toUtf8();
    if (procurado.isEmpty() || tabela.empty()) throw ErroCarregandoDll();
    const platform::ExportEntry* entrada =
        platform::findExport(tabela, std::string_view(procurado.constData(), size_t(procurado.size())), tipo);
    // An entry without an address counts as missing, so the callers below can cast and call the
    // address without a test of their own.
    if (!entrada || !entrada->address) throw ErroCarregandoDll();
    return *entrada;
}

void ChamaRotinaConfigurada(platform::ExportTable tabela, const QString& nome, platform::ExportKind tipo,
                            void* formulario)
{
    const platform::ExportEntry& entrada = LocalizaRotinaConfigurada(tabela, nome, tipo);
    // The cast checks nothing: the kind passed in is what ties the name to a routine with this
    // one-argument signature. A two-argument kind has to go through the overload with primeiro and
    // segundo.
    reinterpret_cast<RotinaConfigurada>(entrada.address)(formulario);
}

void ChamaRotinaConfigurada(const QString& nome, platform::ExportKind tipo, void* formulario)
{
    ChamaRotinaConfigurada(platform::exportTable(), nome, tipo, formulario);
}

void ChamaRotinaConfigurada(platform::ExportTable tabela, const QString& nome, platform::ExportKind tipo, void* primeiro,
                            void* segundo)
{
    const platform::ExportEntry& entrada = LocalizaRotinaConfigurada(tabela, nome, tipo);
    // As above, tipo must be a kind whose routines take two pointers.
    reinterpret_cast<RotinaConfigurada2>(entrada.address)(primeiro, segundo);
}

void ChamaRotinaConfigurada(const QString& nome, platform::ExportKind tipo, void* primeiro, void* segundo)
{
    ChamaRotinaConfigurada(platform::exportTable(), nome, tipo, primeiro, segundo);
}

} // namespace tulva::frame

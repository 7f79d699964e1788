#include "entry_notes/detail/ResumoTributacaoDetalhe.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

std::optional<double> CodigoCfop(const QString& texto)
{
    bool ok = false;
    const double codigo = texto.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return codigo;
}

bool ProcessarHabilitado(const QString& texto)
{
    return !texto.isEmpty() && texto != u"0"_s;
}

DecisaoCfop RegraCfop(const std::optional<NaturezaCfop>& natureza, const ContextoCfop& c)
{
    if (!natureza) return {RecusaCfop::Inexistente, u"CFOP inexistente !"_s};
    if (c.notaFrete || c.paisEmpresa == 5860) return {};
    const QString& tipo = natureza->tipo;
    if (c.ufEmpresa == c.ufParticipante && tipo != u"DE"_s)
        return {RecusaCfop::DentroEstado, u"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"_s};
    if (c.ufParticipante == u"EX"_s && tipo != u"EI"_s)
        return {RecusaCfop::ExportacaoImportacao, u"Não pode utilizar esta CFOP, pois não é Exportação/Importação !"_s};
    if (c.ufEmpresa != c.ufParticipante && c.ufParticipante != u"EX"_s && tipo != u"FE"_s)
        return {RecusaCfop::ForaEstado, u"Não pode utilizar esta CFOP, pois não é Fora do Estado!"_s};
    return {};
}

QString TipoNaturezaDaNota(const ContextoCfop& c)
{
    if (c.notaFrete) return {};
    if (c.ufEmpresa == c.ufParticipante) return u"DE"_s;
    if (c.ufParticipante == u"EX"_s) return u"EI"_s;
    return u"FE"_s;
}

} // namespace tulva::entry_notes::detail

// The series of a printed note from the company's sales parameters.
#include "layouts/base/SerieNota.h"

#include "platform/Connection.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

// Here column 0 is the numbering flag and column 1 the series; SerieInformada selects them the
// other way round, so the indexes cannot be copied between the two.
QString SerieParametros(platform::Connection& banco, const QVariant& empresa, std::optional<EtiquetaPrograma> etiqueta)
{
    const platform::Result r = banco.exec((etiqueta ? Etiqueta(*etiqueta) : QString()) + uR"(
        SELECT controla_numeracao_nota, serie FROM tulva_ven.parametros WHERE codigo_empresa = :empresa)"_s,
                                          {{u"empresa"_s, empresa}});
    // The order of the tests matters: the row must exist before its flag is read, and a Null flag
    // counts as 0.
    if (r.rowCount() == 0 || r.isNull(0, 0) || r.value(0, 0).toDouble() == 0) return u"1"_s;
    return r.value(0, 1).toString();
}

// Decides on SERIE alone, whatever the numbering flag holds. Only a Null counts as missing: a
// series stored as an empty text is returned as an empty text, not as none.
std::optional<QString> SerieInformada(platform::Connection& banco, const QVariant& empresa,
                                      std::optional<EtiquetaPrograma> etiqueta)
{
    const platform::Result r = banco.exec((etiqueta ? Etiqueta(*etiqueta) : QString()) + uR"(
        SELECT serie, controla_numeracao_nota FROM tulva_ven.parametros WHERE codigo_empresa = :empresa)"_s,
                                          {{u"empresa"_s, empresa}});
    if (r.rowCount() == 0 || r.isNull(0, 0)) return std::nullopt;
    return r.value(0, 0).toString();
}

QString MensagemSemSerie(const QVariant& empresa)
{
    // Going through a whole number drops any decimals and avoids exponent notation, so a code held
    // as 12.0 shows as "12".
    return u"É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa "_s
         + QString::number(qint64(empresa.toDouble())) + u"."_s;
}

} // namespace tulva::layouts

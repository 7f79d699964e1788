// The recipient's state registration formatted by the database.
#include "layouts/base/InscricaoFormatada.h"

#include "platform/Field.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

// Prepares one SELECT in the constructor and executes it again on each call of the operator, which
// returns the single text the database function yields.
InscricaoFormatada::InscricaoFormatada(platform::Connection& banco)
    : consulta_(banco.prepare(uR"(
        SELECT tulva.formata_rg_inscricao(CAST(:inscricao AS varchar), CAST(:tipo_pessoa AS varchar),
                                          CAST(:uf AS varchar)) AS inscricao_estadual_cliente)"_s))
{
}

InscricaoFormatada::~InscricaoFormatada() = default;

QString InscricaoFormatada::operator()(const QVariant& inscricao, const QVariant& tipoPessoa, const QVariant& uf)
{
    // Null goes on as an empty QVariant instead of an empty text, so the two stay distinct in the
    // binding.
    const auto texto = [](const QVariant& v) { return platform::isNull(v) ? QVariant() : QVariant(v.toString()); };
    const platform::Result r = consulta_->exec({{u"inscricao"_s, texto(inscricao)}, {u"tipo_pessoa"_s, texto(tipoPessoa)},
                                                {u"uf"_s, texto(uf)}});
    // No row and a Null result both end as an empty QString.
    return r.rowCount() == 0 || r.isNull(0, 0) ? QString() : r.value(0, 0).toString();
}

} // namespace tulva::layouts

#include "entry_notes/items/ConsultasItem.h"

#include "platform/Connection.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

double BuscaIdBem(platform::Connection& banco, double codigoBem, double codigoEmpresa)
{
    // The asset code is stored as text: the number is compared in its plain form ("12766").
    const QVariant id = banco.scalar(uR"(SELECT /*PRG #1755*/ b.id_bem FROM tulva_fis.bem b
         WHERE b.codigo_empresa = CAST(:empresa AS numeric) AND b.codigo_bem = CAST(:bem AS varchar)
         ORDER BY b.id_bem LIMIT 1)"_s,
                                     {{u"empresa"_s, codigoEmpresa}, {u"bem"_s, QString::number(codigoBem, 'g', 15)}});
    return id.isNull() ? 0.0 : id.toDouble();
}

QString SituacaoMaterial(platform::Connection& banco, const QString& codigoMaterial)
{
    const QVariant s = banco.scalar(uR"(SELECT /*PRG #1755*/ m.situacao FROM tulva_mat.material m
         WHERE m.codigo_material = CASE WHEN CAST(:material AS varchar) ~ '^[0-9]+$'
                                        THEN CAST(CAST(:material AS varchar) AS numeric) END)"_s,
                                    {{u"material"_s, codigoMaterial.trimmed()}});
    return s.isNull() ? QString() : s.toString();
}

} // namespace tulva::entry_notes::items

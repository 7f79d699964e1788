// The newest form's animal purchase-order box: the cattle orders the note is tied to.
#include "entry_notes/xml_import/MotorImportacao.h"
#include "platform/Connection.h"
#include "platform/Field.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// Every cattle order with a value, its property's farmer and the property, newest first. Not
// restricted by supplier, company or earlier use: the buyer picks the order the note settles.
const char* const kOrdensAnimais = R"(
SELECT o.id_ordem_compra_gado AS "Número", to_char(o.valor_total, 'FM999G999G999D90') AS "Valor",
       pe.id_pecuarista AS "Código", e.nome AS "Pecuarista", p.descricao AS "Propriedade"
  FROM tulva_pec.ordem_compra_gado o
  JOIN tulva_pec.propriedade_rural p ON p.sequencial_propriedade_rural = o.sequencial_propriedade_rural
  JOIN tulva_pec.pecuarista pe ON pe.id_entidade = p.id_entidade
  JOIN tulva_ven.entidade e ON e.id_entidade = pe.id_entidade
 WHERE COALESCE(o.valor_total, 0) > 0
 ORDER BY o.data_emissao DESC NULLS LAST, o.id_ordem_compra_gado DESC)";

const char* const kOrdemAnimais = R"(
SELECT o.id_ordem_compra_gado, e.nome AS pecuarista, p.descricao AS propriedade, o.valor_total
  FROM tulva_pec.ordem_compra_gado o
  JOIN tulva_pec.propriedade_rural p ON p.sequencial_propriedade_rural = o.sequencial_propriedade_rural
  JOIN tulva_pec.pecuarista pe ON pe.id_entidade = p.id_entidade
  JOIN tulva_ven.entidade e ON e.id_entidade = pe.id_entidade
 WHERE o.id_ordem_compra_gado = CAST(:id AS numeric)
 ORDER BY pe.id_pecuarista
 LIMIT 1)";

} // namespace

QString MotorImportacao::sqlPesquisaOcAnimais() { return QString::fromUtf8(kOrdensAnimais); }

void MotorImportacao::adicionaOcAnimais(const QVariant& id)
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kOrdemAnimais), {{u"id"_s, id.toDouble()}});
    if (r.rowCount() == 0) return;
    RxMemoryOcAnimais.append();
    RxMemoryOcAnimais[u"ID_ORDEM_COMPRA_GADO"_s].setValue(id.toDouble());
    RxMemoryOcAnimais[u"PECUARISTA"_s].setValue(r.value(0, u"pecuarista"_s).toString().left(100));
    RxMemoryOcAnimais[u"PROPRIEDADE"_s].setValue(r.value(0, u"propriedade"_s).toString().left(40));
    RxMemoryOcAnimais[u"VALOR_TOTAL"_s].setValue(r.value(0, u"valor_total"_s).toDouble());
    RxMemoryOcAnimais.post();
}

} // namespace tulva::entry_notes::xml_import

// An item's PIS/COFINS rule of its fiscal classification, in one statement, and what the item does with it.
#include "manual_notes/PisCofinsItemNotaAvulsa.h"

#include "platform/Connection.h"

namespace tulva::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// k.fisica: the customer is a final consumer or a natural person.
const QString Q_parametros_pis_cofins = uR"(
SELECT c.situacao, COALESCE(c.aliquota_pis, 0)::float8, COALESCE(c.aliquota_cofins, 0)::float8, c.id_natureza_receita,
       c.id_observacao, c.consumidor, c.regra, st.codigo_tipo_tributacao, COALESCE(e.deduz_icms_pis, 0),
       COALESCE(e.deduz_icms_cofins, 0)
  FROM (SELECT CASE WHEN COALESCE(cl.consumidor_final, 0) = 1 OR en.tipo_entidade = 'F' THEN 1 ELSE 0 END AS fisica
          FROM (SELECT 1) um
          LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = :cliente
          LEFT JOIN tulva_ven.entidade en ON en.id_entidade = cl.id_entidade) k
  JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = :classificacao
 CROSS JOIN LATERAL (
        SELECT 1 AS regra, x.codigo_situacao_pis_cofins AS situacao, x.aliquota_pis, x.aliquota_cofins,
               x.id_natureza_receita_pis_cofins AS id_natureza_receita, x.id_observacao_pis_cofins AS id_observacao, 0 AS consumidor
          FROM tulva_fis.classificacao_fiscal_cliente x
         WHERE x.sequencial_classificacao_fiscal = cf.sequencial_classificacao_fiscal AND x.codigo_cliente = :cliente
        UNION ALL
        SELECT 2, x.codigo_situacao_pis_cofins, x.aliquota_pis, x.aliquota_cofins, x.id_natureza_receita_pis_cofins,
               x.id_observacao_pis_cofins, 1
          FROM tulva_fis.classificacao_fiscal_pc_fisica x
         WHERE x.sequencial_classificacao_fiscal = cf.sequencial_classificacao_fiscal AND x.codigo_natureza_operacao = :natureza
           AND k.fisica = 1
        UNION ALL
        SELECT 3, x.codigo_situacao_pis_cofins, x.aliquota_pis, x.aliquota_cofins, x.id_natureza_receita_pis_cofins,
               x.id_observacao_pis_cofins, 0
          FROM tulva_fis.classificacao_fiscal_pc x
         WHERE x.sequencial_classificacao_fiscal = cf.sequencial_classificacao_fiscal AND x.codigo_natureza_operacao = :natureza
           AND k.fisica = 0
        UNION ALL
        SELECT 4, CASE WHEN k.fisica = 1 THEN cf.codigo_situacao_pc_fisica ELSE cf.codigo_situacao_pis_cofins END,
               CASE WHEN k.fisica = 1 THEN cf.aliquota_pis_fisica ELSE cf.aliquota_pis END,
               CASE WHEN k.fisica = 1 THEN cf.aliquota_cofins_fisica ELSE cf.aliquota_cofins END,
               CASE WHEN k.fisica = 1 THEN cf.id_natureza_receita_pc_fisica ELSE cf.id_natureza_receita_pis_cofins END,
               CASE WHEN k.fisica = 1 THEN cf.id_observacao_pc_fisica ELSE cf.id_observacao_pis_cofins END, k.fisica) c
  LEFT JOIN tulva_fis.situacao_tributaria_pis_cofins st ON st.codigo_situacao_pis_cofins = c.situacao AND st.operacao = 'S'
  LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = :empresa
 WHERE (SELECT max(t.metodo_pis_cofins) FROM tulva.config_tulva t) = 'METODO_B'
 ORDER BY c.regra
 LIMIT 1)"_s;

} // namespace

// The query offers up to four candidate rules, numbered by regra, and keeps the lowest: the
// customer's own row, the row by operation nature for final consumers and natural persons, the one
// by nature for everybody else, then the classification's own columns. A winning rule with a blank
// situation does not give way to the next; it is returned as it is, and DecideParametrosPisCofins
// turns it into a refusal naming the place to fill in. An unknown customer counts as neither final
// consumer nor natural person.
std::optional<ParametrosPisCofins> LeParametrosPisCofins(platform::Connection& banco, double empresa, const QVariant& natureza,
                                                         const QVariant& cliente, const QVariant& classificacao)
{
    // For a final consumer with no row of its own but one for the nature, rule 2 beats rule 4 and
    // its rates apply, even if they are Null and so read as 0. The classification's rates are not
    // used to fill them.
    auto r = banco.exec(Q_parametros_pis_cofins,
                        {{u"empresa"_s, empresa}, {u"natureza"_s, natureza}, {u"cliente"_s, cliente}, {u"classificacao"_s, classificacao}});
    // Rule 4 exists for any classification found, so no row means that the classification is
    // unknown or that the configured method is not METODO_B.
    if (r.rowCount() == 0) return std::nullopt;
    ParametrosPisCofins p;
    p.situacao = r.value(0, 0).toString();
    p.aliquotaPis = r.value(0, 1).toDouble();
    p.aliquotaCofins = r.value(0, 2).toDouble();
    // The two identifiers stay QVariant so that Null remains distinct from 0.
    p.idNaturezaReceita = r.value(0, 3);
    p.idObservacao = r.value(0, 4);
    // 1 under rule 2, 0 under rules 1 and 3, and under rule 4 the customer's kind. A natural
    // person matched by rule 1 therefore reads 0 here.
    p.consumidor = r.value(0, 5).toInt();
    p.regra = r.value(0, 6).toInt();
    // Null when the situation has no row for operation 'S'; the rule itself is still returned.
    p.codigoTipoTributacao = r.value(0, 7);
    p.deduzIcmsPis = r.value(0, 8).toInt();
    p.deduzIcmsCofins = r.value(0, 9).toInt();
    return p;
}

// Works only on its arguments, so the rule has to be read beforehand. The order of the tests
// matters: a usable rule is applied, then a missing classification is refused, then an absent rule
// leaves the item alone, and what remains is a rule without a situation. The texts passed in serve
// only to build messages, except tipo, which is compared with "P".
DecisaoPisCofins DecideParametrosPisCofins(const std::optional<ParametrosPisCofins>& p, bool temClassificacao, const QString& tipo,
                                           const QString& classificacao, const QString& cliente, const QString& natureza)
{
    using A = DecisaoPisCofins::Acao;
    DecisaoPisCofins d;
    // A situation made only of spaces counts as blank, so such a rule falls through to the
    // refusals.
    if (p && !p->situacao.trimmed().isEmpty() && temClassificacao) {
        d.acao = A::Aplica;
        return d;
    }
    // Comes before the test for an absent rule, because an item without a classification usually
    // has no rule either and would otherwise pass without a message.
    if (tipo == u"P" && !temClassificacao) {
        d.acao = A::Recusa;
        d.mensagem = u"Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! "
                     u"Verifique também se o almoxarifado padrão está preenchido!"_s;
        return d;
    }
    if (!p) return d; // no rule at all for a classified item: nothing changes
    d.acao = A::Recusa;
    // Set only when a rule was found but could not be applied; the refusal for a missing
    // classification above leaves it at its default.
    d.reabreNatureza = true;
    // Each message names the register tab or variation that supplied the winning rule, so these
    // cases must keep step with the regra numbers in the query. Rules 1 and 2 keep the default
    // message box type, while the others set a warning.
    switch (p->regra) {
    case 1:
        d.mensagem = u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: "_s + classificacao
                     + u"na Aba \"Clientes\" para o cliente: "_s + cliente;
        break;
    case 2:
        d.mensagem = u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: "_s + classificacao
                     + u"na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: "_s + natureza;
        break;
    case 3:
        d.tipo = QMessageBox::Warning;
        d.mensagem = u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: "_s
                     + classificacao + u" para variação por cfop: "_s + natureza;
        break;
    default:
        d.tipo = QMessageBox::Warning;
        // Rule 4 reads one of two sets of columns of the same classification, and consumidor tells
        // which set had the blank situation.
        d.mensagem = p->consumidor == 1
                         ? u"O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser preenchido no "
                           u"cadastro de classificação fiscal: "_s + classificacao
                         : u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: "_s
                               + classificacao;
    }
    return d;
}

} // namespace tulva::manual_notes

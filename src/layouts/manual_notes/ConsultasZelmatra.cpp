// The queries of Zelmatra's manual-note forms.
#include "layouts/manual_notes/ConsultasZelmatra.h"

#include "layouts/base/InscricaoFormatada.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "platform/Query.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::manual_notes {

namespace {

// %1: a rural property's address, one of the code's own texts (NotasZelmatra), never a value.
const char* const kNotas = R"(
    SELECT /*PRG #6418*/ n.sequencial_nota_saida, n.nota_saida, n.sequencial_pedido, n.codigo_fornecedor, n.especie,
           n.serie, n.data_saida, n.data_emissao, n.total_produtos, n.valor_total, n.observacoes, n.desconto, n.frete,
           n.despesas_acessorias, n.observacoes_livros_fiscais, n.observacoes_corpo, n.observacoes_adicionais,
           n.quantidade_volumes, n.especie_volumes, n.marca, n.situacao, n.prorrogacao_vencimento, n.desconto_valor,
           n.sequencial_romaneio, CASE WHEN n.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete,
           n.sequencial_lancamento, n.peso_bruto, n.peso_liquido, n.codigo_empresa, n.placa_veiculo,
           n.observacoes_corpo AS observacao_nota,
           ent.nome AS nome_cliente, cl.codigo_cliente, cl.razao_social AS razao_social_cliente, cl.nome_fantazia,
           cl.tipo_pessoa, cl.suframa,
           CASE WHEN n.id_propriedade_rural IS NOT NULL THEN %1
                ELSE concat(ent.endereco, ' ', ent.numero) END AS endereco_cliente,
           CASE WHEN n.id_propriedade_rural IS NULL THEN ent.bairro END AS bairro_cliente,
           CASE WHEN n.id_propriedade_rural IS NOT NULL THEN c.descricao ELSE ent.cidade END AS cidade_cliente,
           CASE WHEN n.id_propriedade_rural IS NOT NULL THEN c.uf
                WHEN ent.uf = 'EX' THEN NULL ELSE ent.uf END AS uf_cliente,
           CASE WHEN n.id_propriedade_rural IS NOT NULL THEN pr.cep
                WHEN ent.uf = 'EX' THEN NULL ELSE ent.cep END AS cep_cliente,
           CASE WHEN n.id_propriedade_rural IS NOT NULL THEN pr.inscricao_estadual
                WHEN ent.uf = 'EX' THEN NULL ELSE ent.rg_inscricao END AS inscricao_estadual_cliente,
           CASE WHEN ent.uf = 'EX' THEN NULL ELSE ent.fone END AS fone_cliente,
           CASE WHEN cfg.calculo_faturamento = 'METODO_C'
                THEN CASE WHEN ent.uf = 'EX' THEN NULL ELSE translate(ent.cpf_cnpj, '.-/', '') END
                ELSE CASE WHEN cl.uf = 'EX' THEN NULL ELSE cl.cgc END END AS cgc_cliente,
           n.sequencial_transportadora,
           CASE WHEN n.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE t.razao_social END AS razao_social_transportadora,
           CASE WHEN t.sequencial_transportadora IS NOT NULL THEN concat(t.endereco, ' ', t.numero) END AS endereco_transportadora,
           t.cidade AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora,
           t.inscricao_estadual AS inscricao_estadual_transp,
           cp.descricao AS descricao_categoria,
           tulva_ven.codigo_natureza(n.sequencial_nota_saida) AS codigo_natureza_operacao,
           tulva_ven.descricao_natureza(n.sequencial_nota_saida) AS descricao_natureza_operacao,
           tulva_fis.aliquota_icms(n.sequencial_nota_saida) AS aliquota_icms,
           tulva_fis.base_icms(n.sequencial_nota_saida) AS base_icms,
           tulva_fis.valor_icms(n.sequencial_nota_saida) AS imposto_icms,
           CASE WHEN coalesce(tulva_fis.valor_ipi(n.sequencial_nota_saida), 0) = 0 THEN n.valor_ipi
                ELSE tulva_fis.valor_ipi(n.sequencial_nota_saida) END AS valor_total_ipi,
           (SELECT coalesce(sum(i.valor_total * i.aliquota_issqn_nfe / 100), 0) FROM tulva_mat.item_nota_servico i
             WHERE i.sequencial_nota_saida = n.sequencial_nota_saida) AS valor_iss
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
      LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
      LEFT JOIN tulva_ven.entidade ent ON ent.id_entidade = cl.id_entidade
      LEFT JOIN tulva_agr.propriedade_rural pr ON pr.sequencial_propriedade = n.id_propriedade_rural
      LEFT JOIN tulva_fin.cep cep ON cep.cep = pr.cep
      LEFT JOIN tulva_fin.cidade c ON c.id_cidade = cep.codigo_cidade
      LEFT JOIN (SELECT g.calculo_faturamento FROM tulva.config_tulva g LIMIT 1) cfg ON true
     WHERE n.sequencial_nota_saida IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0)
       AND n.origem = 'M')";

} // namespace

// Builds the header query by putting the address expression in place of the %1 in kNotas, inside
// the CASE that makes ENDERECO_CLIENTE. The choice touches only notes with a rural property; the
// others take the entity's address and number either way. kNotas has to keep %1 as its one marker,
// since arg fills the lowest numbered marker wherever it stands in the text.
QString NotasZelmatra(bool nomeDaPropriedade)
{
    // The two forms differ on Null: concat skips a Null argument, so a property without a name and
    // with the address "KM 4" gives "-KM 4", and one with neither gives "-". The plain pr.endereco
    // stays Null when the property has no address.
    return QString::fromUtf8(kNotas).arg(nomeDaPropriedade ? QStringLiteral("concat(pr.nome, '-', pr.endereco)")
                                                           : QStringLiteral("pr.endereco"));
}

#define TULVA_ITENS_ZELMATRA(ORDEM) \
    "SELECT /*PRG #6418*/ ns.codigo_produto, ns.descricao,\n" \
    "       CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso,\n" \
    "       CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,\n" \
    "       ns.valor_total, ns.aliquota_inss AS inss, ns.aliquota_irrf AS irrf, ns.aliquota_ipi_nfe AS ipi,\n" \
    "       ns.aliquota_icms_nfe AS icms, ns.situacao_icms AS codigo_situacao_tributaria, ns.codigo_unidade_medida,\n" \
    "       p.observacao, m.utiliza_lote_validade, ns.tipo, l.descricao AS nome_linha\n" \
    "  FROM tulva_mat.item_nota_servico ns\n" \
    "  LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto\n" \
    "  LEFT JOIN tulva_mat.v_material m ON m.codigo_material = p.codigo_material\n" \
    "  LEFT JOIN tulva_ven.linha l ON l.sequencial_linha = p.sequencial_linha\n" \
    " WHERE ns.sequencial_nota_saida = :SEQ_NOTA\n" \
    " ORDER BY " ORDEM

// The item's sequence alone decides the order, so goods and services may alternate.
const char* const Q_Itens_Zelmatra = TULVA_ITENS_ZELMATRA("ns.sequencial_item_nota_servico");
// The sequence stays as the second key because rows of equal TIPO would otherwise come in an order
// the database is free to choose.
const char* const Q_Itens_Zelmatra_PorTipo = TULVA_ITENS_ZELMATRA("ns.tipo, ns.sequencial_item_nota_servico");

#undef TULVA_ITENS_ZELMATRA

// Every title of the note by due date.
const char* const Q_Titulos_Zelmatra = R"(
    SELECT /*PRG #6418*/ t.sequencial_titulo_receber, t.numero_titulo, t.data_vencimento, t.valor
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
     WHERE r.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
     ORDER BY t.data_vencimento, t.numero_titulo)";

// Takes registration, kind of person and UF from the row n.nota stands on, so it has to run for
// each note, before a block that reads the formatted text. The header query picks registration and
// UF from the same source, the property's when the note has one and the entity's otherwise, so the
// number is formatted for the UF it belongs to.
void InscricaoZelmatra(NotaAvulsa& n, InscricaoFormatada& inscricao)
{
    // The text bears the same name as the raw column in n.nota; the formatted form is the one in
    // textos.
    n.estado.textos.insert(u"INSCRICAO_ESTADUAL_CLIENTE"_s,
                           inscricao(n.nota.field(u"INSCRICAO_ESTADUAL_CLIENTE"_s).value(),
                                     n.nota.field(u"TIPO_PESSOA"_s).value(), n.nota.field(u"UF_CLIENTE"_s).value()));
}

// Runs the items query for the current note and reads it through once for the flag, before
// anything is printed. The caller gets the query still open but past its last row, so it must go
// back with first() before printing the items, and the query's text must have been set beforehand.
bool AbreItensZelmatra(const NotaAvulsa& n, platform::Query& itens)
{
    // The same query object serves note after note, so the result of the note before is closed
    // before the new number is bound and the query opened again.
    itens.close();
    itens.bind(u"SEQ_NOTA"_s, n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    itens.open();
    // Stays false for a note without items.
    bool lote = false;
    // Both conditions must hold on the same item: an observation on one item and a lot-kept
    // material on another do not raise the flag. One matching item is enough for the whole note.
    for (itens.first(); !itens.eof(); itens.next())
        if (!itens.field(u"OBSERVACAO"_s).asString().isEmpty() && itens.field(u"UTILIZA_LOTE_VALIDADE"_s).asString() == u"S")
            lote = true;
    return lote;
}

} // namespace tulva::layouts::manual_notes

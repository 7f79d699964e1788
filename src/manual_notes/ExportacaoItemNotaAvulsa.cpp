// An export item's references: the exported-quantity check, the balances and the page's statements.
#include "manual_notes/ExportacaoItemNotaAvulsa.h"

#include "frame/Recusa.h"
#include "platform/Connection.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Checks and reserves the quantities an export item takes from entry notes or shipments, and holds
// the SQL its lookups run. An item's own figure is weight or quantity depending on its unit, and
// ValidaQuantidadeExportada compares it with the stored total that TotalExportadoItem can supply.
// ChecaReferencia tests one reference in memory, while ReservaSaldoExportacao goes to the
// database, locks the purchase line and compares with the balance left. The shipment lookups take
// their natures from NaturezasRemessaLote, turned into array text by NaturezasComoArray.
double QuantidadeComparada(const QuantidadeExportadaItem& item)
{
    return item.unidade == u"KG" ? item.peso : item.quantidade;
}

// The sign of the rounded difference decides the outcome: zero passes, positive means too much is
// exported, negative too little. An item with no references has 0 exported, so it gets the "menor"
// text as soon as its own figure is above zero.
std::optional<QString> ValidaQuantidadeExportada(const QuantidadeExportadaItem& item)
{
    const double q = QuantidadeComparada(item);
    // The stored total is read rounded to three decimals; the item's figure to the same places.
    const double diferenca = std::round((item.exportado - q) * 1000) / 1000;
    // The exact comparison with zero works because the difference was just rounded to thousandths.
    // For 12.5 exported against 12.4996, 0.0004 becomes 0 and passes; against 12.499 it stays
    // 0.001 and is refused.
    if (diferenca == 0) return std::nullopt;
    const QString inicio = diferenca > 0
                               ? u"Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da Nota! Quantidade exportada:"_s
                               : u"Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item da Nota! Quantidade exportada:"_s;
    // The item's figure is inserted as the text its field shows, while the exported total is
    // formatted here from the number.
    return inicio + QString::number(item.exportado) + u", Quantidade do item:"_s + item.quantidadeMostrada + u".  Por Favor verifique!"_s;
}

// A sum over no rows is Null in SQL, so COALESCE turns an item without references into 0. The sum
// is rounded in the database, which is why ValidaQuantidadeExportada rounds its difference to the
// same three places.
double TotalExportadoItem(platform::Connection& banco, const QVariant& item)
{
    return banco
        .scalar(u"SELECT /*PRG# 4489*/ COALESCE(round(sum(x.quantidade_exportada), 3), 0) FROM tulva_mat.item_nota_exportacao x "
                u"WHERE x.sequencial_item_nota_servico = :item"_s,
                {{u"item"_s, item}})
        .toDouble();
}

// Codes are written as plain integers with no grouping signs, since the text becomes part of an
// array literal. Natures 5504 and 5505 give "5504,5505".
QString NaturezasRemessaLote(platform::Connection& banco)
{
    const platform::Result r = banco.exec(
        u"SELECT /*PRG# 4489*/ n.codigo_natureza_operacao FROM tulva_mat.natureza_operacao n "
        u"WHERE COALESCE(n.remessa_formacao_lote, 0) = 1 ORDER BY n.codigo_natureza_operacao"_s);
    QStringList codigos;
    for (int i = 0; i < r.rowCount(); ++i) codigos << QString::number(r.value(i, 0).toLongLong());
    // The "0" keeps the list from being empty, so the array built from it always has an element to
    // compare with the item's cfop.
    return codigos.isEmpty() ? u"0"_s : codigos.join(u',');
}

// Builds PostgreSQL array text, "5504,5505" becoming "{5504,5505}", which the shipment queries
// cast to numeric[] for their ANY test. Binding it as one parameter keeps the SQL the same however
// many natures there are. The list is not checked here, so it must already be comma-separated
// numbers.
QString NaturezasComoArray(const QString& lista) { return u'{' + lista + u'}'; }

// The first failing check wins: a blank R.E. together with a quantity of 0 reports only the R.E.
// An empty quantidadeLote skips the lot check, which is how a reference without a lot passes
// through the same method.
std::optional<RecusaReferencia> ChecaReferencia(const QVariant& numeroRe, double quantidadeExportada,
                                                std::optional<double> quantidadeLote)
{
    // A number made only of spaces counts as missing.
    if (numeroRe.isNull() || numeroRe.toString().trimmed().isEmpty())
        return RecusaReferencia{u"Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"_s,
                                u"NUMERO_RE"_s};
    if (quantidadeExportada <= 0)
        return RecusaReferencia{u"Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"_s,
                                u"QUANTIDADE_EXPORTADA"_s};
    // The limit is inclusive: with 100 left in the lot, 100 passes and 100.5 is refused.
    if (quantidadeLote && quantidadeExportada > *quantidadeLote)
        return RecusaReferencia{
            u"Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!"_s, {}};
    return std::nullopt;
}

QString MensagemSaldoEsgotado()
{
    return u"Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"_s;
}

// Must run inside an open transaction, before the reference is stored. Outside one, the row lock
// would end with its own statement and another session could use the same balance before this
// reference is written.
void ReservaSaldoExportacao(platform::Connection& banco, const QVariant& notaEntrada, const QVariant& material, double quantidade,
                            const QVariant& referencia)
{
    // One parameter set serves both statements, so the locked lines and the balance read concern
    // the same note and material.
    const platform::Params p{{u"nota"_s, notaEntrada}, {u"material"_s, material}, {u"id"_s, referencia}};
    // Run only for its locks, so the rows it returns are ignored. It has to come before the
    // balance is read: a second session then waits here and, under PostgreSQL's default isolation,
    // its next statement sees the references the first one committed. Reading the balance first
    // would let both sessions accept the same remainder.
    banco.exec(u"SELECT /*PRG# 4489*/ 1 FROM tulva_mat.item_entrada ie "
               u"WHERE ie.sequencial_nota_entrada = :nota AND ie.codigo_material = :material FOR UPDATE"_s,
               p);
    // Passing the reference's own id matters when a stored one is edited. With 100 bought, 70 used
    // by others and 20 already stored here, the balance is 30, so raising this row to 30 is
    // accepted; counting its old 20 would leave only 10. A Null balance reads as 0 and refuses any
    // quantity that rounds above zero.
    const QVariant saldo = banco.scalar(
        u"SELECT /*PRG# 4489*/ tulva_mat_pkg_nota_saida.saldo_exportacao_nota_entrada(:nota, :material, true, :id)"_s, p);
    // Compared in thousandths, as the quantities are kept.
    if (notaEntrada.isNull() || std::round(quantidade * 1000) > std::round(saldo.toDouble() * 1000))
        frame::LevantaRecusa({MensagemSaldoEsgotado(), {}, {}, QMessageBox::Warning, {}});
}

// The inner join to nota_entrada is what limits the list to entry-note references, as a row
// without an entry note finds no partner. The purchased quantity is summed in a subquery because
// one note may hold several lines of the same material; joining those lines directly would repeat
// the reference. A missing supplier leaves fornecedor Null but keeps the row.
const char* const kSqlItemExportacao = R"(
SELECT /*PRG# 4489*/ x.id_item_nota_exportacao, x.sequencial_item_nota_servico, x.sequencial_nota_entrada, x.codigo_material,
       x.quantidade_exportada, ne.nota_entrada, ne.especie, ne.serie, ne.data_entrada,
       f.codigo_fornecedor || '-' || f.razao_social AS fornecedor, x.numero_re,
       (SELECT sum(ie.quantidade) FROM tulva_mat.item_entrada ie
         WHERE ie.sequencial_nota_entrada = x.sequencial_nota_entrada AND ie.codigo_material = x.codigo_material) AS quantidade,
       ne.data_emissao
  FROM tulva_mat.item_nota_exportacao x
  JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = x.sequencial_nota_entrada
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
 WHERE x.sequencial_item_nota_servico = :item
 ORDER BY x.id_item_nota_exportacao)";

// The counterpart for shipments, limited by the inner join to nota_saida. Here quantidade is that
// of the item being exported, not of the shipment. The lot balance is asked for with the row's own
// id, whereas the lookups for a new reference pass 0.
const char* const kSqlItemExportacaoSaida = R"(
SELECT /*PRG# 4489*/ x.id_item_nota_exportacao, x.sequencial_item_nota_servico, x.sequencial_nota_entrada, x.codigo_material,
       x.quantidade_exportada, n.nota_saida, n.especie, n.serie, n.data_saida, c.codigo_cliente || '-' || c.razao_social AS cliente,
       x.numero_re, i.quantidade, x.sequencial_nota_saida,
       tulva_mat_pkg_nota_saida.saldo_produto_ns_exp_lote(x.sequencial_nota_saida, x.codigo_material, x.id_item_nota_exportacao)
         AS quantidade_lote,
       n.data_emissao
  FROM tulva_mat.item_nota_exportacao x
  JOIN tulva_mat.item_nota_servico i ON i.sequencial_item_nota_servico = x.sequencial_item_nota_servico
  JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = x.sequencial_nota_saida
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
 WHERE x.sequencial_item_nota_servico = :item
 ORDER BY n.data_emissao, x.id_item_nota_exportacao)";

// Entry notes bought for export (natures 1501 and 2501) of the item's material with a balance,
// not yet referenced by this item for it, newest first.
const char* const kSqlPesquisaNotaEntrada = R"(
SELECT * FROM (
SELECT /*PRG# 4489*/ ne.sequencial_nota_entrada AS "Código", ne.data_entrada AS "Data Entrada", ne.especie AS "Espécie",
       ne.serie AS "Série", ne.nota_entrada AS "Documento", f.codigo_fornecedor || '-' || f.razao_social AS "Fornecedor",
       ie.quantidade AS "Quantidade Compra", ie.unidade AS "Unidade Medida",
       tulva_mat_pkg_nota_saida.saldo_exportacao_nota_entrada(ne.sequencial_nota_entrada, ie.codigo_material) AS "Saldo"
  FROM tulva_mat.nota_entrada ne
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal
  JOIN (SELECT e.sequencial_nota_entrada, e.codigo_material, sum(e.quantidade) AS quantidade, max(e.codigo_unidade_medida) AS unidade
          FROM tulva_mat.item_entrada e
         WHERE trunc(e.codigo_natureza_operacao) IN (1501, 2501) AND e.codigo_material = :material
         GROUP BY e.sequencial_nota_entrada, e.codigo_material) ie ON ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
 WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.item_nota_exportacao x
                    WHERE x.sequencial_item_nota_servico = :item AND x.sequencial_nota_entrada = ne.sequencial_nota_entrada
                      AND x.codigo_material = ie.codigo_material)) n
 WHERE n."Saldo" > 0
 ORDER BY n."Data Entrada" DESC, n."Código" DESC)";

// The entry note's key typed or chosen: its data, when a line of the material still has a balance.
const char* const kSqlSaidaNotaEntrada = R"(
SELECT /*PRG# 4489*/ ne.nota_entrada, ne.data_entrada, ne.serie, f.codigo_fornecedor || '-' || f.razao_social AS fornecedor
  FROM tulva_mat.nota_entrada ne
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
 WHERE ne.sequencial_nota_entrada = :nota_entrada
   AND tulva_mat_pkg_nota_saida.saldo_exportacao_nota_entrada(ne.sequencial_nota_entrada, :material) > 0)";

// Authorised shipments of the lot-formation natures whose NF-e no export row references yet, with
// their lot balance of the material; one row a note with the sum of its balances, newest first.
const char* const kSqlPesquisaRemessa = R"(
SELECT * FROM (
SELECT /*PRG# 4489*/ n.sequencial_nota_saida AS "Chave", nf.data_emissao AS "Data Emissão", n.especie AS "Espécie", nf.serie AS "Série",
       nf.numero_documento AS "Documento", nf.nome_dest AS "Cliente",
       sum(tulva_mat_pkg_nota_saida.saldo_produto_ns_exp_lote(n.sequencial_nota_saida, p.codigo_material, 0)) AS "Qtde Lote",
       max(it.unidade_medida) AS "Unidade Medida"
  FROM tulva_mat.nota_saida n
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal AND nf.situacao = 'A'
  JOIN tulva_nfe.item_nota it ON it.id_nota_fiscal = nf.id_nota_fiscal
  JOIN tulva_ven.produto p ON p.codigo_produto = it.codigo_produto
 WHERE it.cfop = ANY(CAST(:naturezas AS numeric[])) AND p.codigo_material = :material
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.item_nota_exportacao x JOIN tulva_mat.nota_saida r ON r.sequencial_nota_saida = x.sequencial_nota_saida
                    WHERE r.id_nota_fiscal = nf.id_nota_fiscal)
   AND tulva_mat_pkg_nota_saida.saldo_produto_ns_exp_lote(n.sequencial_nota_saida, p.codigo_material, 0) > 0
 GROUP BY n.sequencial_nota_saida, nf.data_emissao, n.especie, nf.serie, nf.numero_documento, nf.nome_dest) s
 ORDER BY s."Data Emissão" DESC, s."Chave" DESC)";

// The shipment's key typed or chosen: the same conditions for that note, not grouped.
const char* const kSqlSaidaRemessa = R"(
SELECT /*PRG# 4489*/ nf.numero_documento, nf.data_emissao, nf.serie, nf.nome_dest,
       tulva_mat_pkg_nota_saida.saldo_produto_ns_exp_lote(n.sequencial_nota_saida, p.codigo_material, 0) AS quantidade_lote
  FROM tulva_mat.nota_saida n
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal AND nf.situacao = 'A'
  JOIN tulva_nfe.item_nota it ON it.id_nota_fiscal = nf.id_nota_fiscal
  JOIN tulva_ven.produto p ON p.codigo_produto = it.codigo_produto
 WHERE n.sequencial_nota_saida = :nota_saida AND it.cfop = ANY(CAST(:naturezas AS numeric[])) AND p.codigo_material = :material
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.item_nota_exportacao x JOIN tulva_mat.nota_saida r ON r.sequencial_nota_saida = x.sequencial_nota_saida
                    WHERE r.id_nota_fiscal = nf.id_nota_fiscal)
   AND tulva_mat_pkg_nota_saida.saldo_produto_ns_exp_lote(n.sequencial_nota_saida, p.codigo_material, 0) > 0)";

} // namespace tulva::manual_notes

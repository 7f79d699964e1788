// What the conference reports share: the notes' items and instalments, the amounts' forms.
#include "fiscal_docs/printing/LinhasConferencia.h"

#include <QLocale>

namespace tulva::fiscal_docs::printing {

namespace {

// Both queries take their notes from the ids stored in tulva.clausula_in under key 5, so that
// selection must be filled before either runs. Item rows go out as read, while instalments are
// folded into one text a note, their amounts written by the same formatter the reports use. ICMS
// figures come out net of FCP: a rate of 20 with an FCP of 2 gives 18. A tipo_devolucao of 'V'
// zeroes the quantity but leaves the unit value and total.
const char* const kSqlItens = R"(
    SELECT i.id_nota_fiscal AS nota_do_item, i.nitem, i.codigo_produto, concat_ws(' ', i.descricao, i.informacoes_adicionais) AS descricao,
           i.ncm, i.tag_icms AS cst_icms, i.cfop, coalesce(i.unidade_comercial, i.unidade) AS unidade_medida,
           CASE WHEN i.tipo_devolucao = 'V' THEN 0 ELSE coalesce(i.quantidade_comercial, i.quantidade) END AS quantidade,
           coalesce(i.valor_unitario_comercial, i.valor_unitario) AS valor_unitario,
           i.valor_total AS total_item, i.base_icms AS base_icms_item,
           coalesce(i.valor_icms, 0) - coalesce(i.valor_fcp, 0) AS valor_icms_item,
           coalesce(i.aliquota_icms, 0) - coalesce(i.aliquota_fcp, 0) AS aliquota_icms_item,
           i.valor_ipi AS valor_ipi_item
      FROM tulva_nfe.vw_item_nfe2 i
     WHERE i.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 5)
     ORDER BY i.id_nota_fiscal, i.nitem)";

// Instalments of a value above 0 only.
const char* const kSqlFaturas = R"(
    SELECT f.id_nota_fiscal, f.numero, to_char(f.vencimento, 'DD/MM/YYYY') AS vencimento, f.valor
      FROM tulva_nfe.vw_fatura2 f
     WHERE f.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 5)
       AND f.valor > 0
     ORDER BY f.id_nota_fiscal, f.numero)";

} // namespace

// LinhasConferencia keeps one first-to-last row range a note, so the query's order by note id must
// stay, as must the id in column 0.
platform::Result ItensConferencia(platform::Connection& banco) { return banco.exec(QString::fromUtf8(kSqlItens)); }

// A note without instalments has no entry in the hash.
QHash<qint64, QString> FaturasConferencia(platform::Connection& banco)
{
    QHash<qint64, QString> faturas;
    const platform::Result f = banco.exec(QString::fromUtf8(kSqlFaturas));
    for (int i = 0; i < f.rowCount(); ++i) {
        // The first access inserts an empty text; later rows of the same note append to it.
        QString& t = faturas[f.value(i, QStringLiteral("id_nota_fiscal")).toLongLong()];
        if (!t.isEmpty()) t += QStringLiteral("   ");
        // The three-argument arg substitutes in one pass, so a percent sign in the number is not
        // taken for a placeholder.
        t += QStringLiteral("%1  %2  %3").arg(f.value(i, QStringLiteral("numero")).toString(),
                                              f.value(i, QStringLiteral("vencimento")).toString(),
                                              DinheiroConferencia(f.value(i, QStringLiteral("valor"))));
    }
    return faturas;
}

QString DinheiroConferencia(const QVariant& v)
{
    // A fixed locale keeps the separators independent of the machine's settings.
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return v.isNull() ? QString() : brasil.toString(v.toDouble(), 'f', 2);
}

// Zero is not blank: it prints "0,0000", and 2.5 prints "2,5000".
QString QuantidadeConferencia(const QVariant& v)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return v.isNull() ? QString() : brasil.toString(v.toDouble(), 'f', 4);
}

} // namespace tulva::fiscal_docs::printing

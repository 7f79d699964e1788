/*
 * Builds the two SELECT statements behind a duplicata print, one for notes with titles and one for
 * notes without. Each wraps a text from SqlDuplicata in a derived table x, continues that text's
 * open WHERE with a note filter and adds the customer's billing columns from kCobranca. The notes
 * come from TULVA.CLAUSULA_IN, so the caller must store them there, under key 1 or key 0, before
 * running the statement.
 */
#include "invoicing/SqlDuplicataZelmatra.h"

#include "fiscal_docs/outputs/ExecucaoDocumentos.h"

using namespace Qt::StringLiterals;

namespace tulva::invoicing {

namespace {

using fiscal_docs::outputs::SqlDuplicata;
using fiscal_docs::outputs::TextoDuplicata;

// The billing columns the form reads, over the customer c.
const char16_t* const kCobranca =
    u"c.tipo_pessoa,"
    u" CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN concat_ws(' ', c.endereco_cobranca, c.numero_cobranca)"
    u" ELSE concat_ws(' ', c.endereco, c.numero) END AS endereco_cobranca,"
    u" coalesce(c.cidade_cobranca, '') AS praca_pagamento, coalesce(c.uf_cobranca, '') AS uf_cobranca,"
    u" coalesce(c.cep_cobranca, '') AS cep_cobranca";

} // namespace

// valor_indexado multiplies by 1 when the LEFT JOIN finds no index row: 200 stays 200, while an
// index value of 1.5 gives 300. The other joins are inner, so a row lacking its title, note or
// customer drops out.
QString SqlDuplicataZelmatra()
{
    // The rows of the duplicata text of every species (MetodoC) for the notes of key 1; no join
    // on the collection species, which would drop titles without one.
    return u"SELECT x.*, x.valor AS valor_duplicata, ns.valor_total_nota AS valor_nota_saida, t.mora_diaria, "_s
           + QString::fromUtf16(kCobranca)
           + u",\n       x.valor * CASE WHEN i.codigo_indice IS NULL THEN 1"
             u" ELSE tulva_fin.valor_indice(t.codigo_indice, CAST(x.data_emissao AS timestamp)) END AS valor_indexado"
             u"\n  FROM (\n"_s
           + SqlDuplicata(TextoDuplicata::MetodoC)
           + u"\n   AND nf.sequencial_nota_saida in ( SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 1)\n) x"
             u"\n  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = x.sequencial_titulo_receber"
             u"\n  JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = x.sequencial_nota_saida"
             u"\n  JOIN tulva_fin.cliente c ON c.codigo_cliente = x.codigo_cliente"
             u"\n  LEFT JOIN tulva_fin.indice i ON i.codigo_indice = t.codigo_indice"
             u"\n ORDER BY x.nota_saida, x.numero_titulo"_s;
}

QString SqlDuplicataZelmatraSemTitulo()
{
    // With no title to join, x.valor fills the three value columns and the daily interest is a
    // constant 0, which keeps the added columns in the same order as in the statement above.
    return u"SELECT x.*, x.valor AS valor_duplicata, x.valor AS valor_nota_saida, CAST(0 AS numeric) AS mora_diaria, "_s
           + QString::fromUtf16(kCobranca) + u", x.valor AS valor_indexado\n  FROM (\n"_s + SqlDuplicata(TextoDuplicata::SemTitulo)
           + u"\n and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 0) \n) x"
             u"\n  JOIN tulva_fin.cliente c ON c.codigo_cliente = x.codigo_cliente"
             u"\n ORDER BY x.nota_saida, x.data_vencimento"_s;
}

} // namespace tulva::invoicing

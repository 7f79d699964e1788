// The requested-note query the entry kinds "ES" and "EC" share.
#include "fiscal_docs/emitter_text/TiposNota.h"

namespace tulva::fiscal_docs::emitter_text {

// The customer is joined only when the note names no supplier, so code and name cannot come from
// different parties. A note with neither still gives its row, with both null. Key 1 must hold the
// requested notes beforehand.
QString SolicitadasNotaEntrada()
{
    return QStringLiteral(R"(
    SELECT n.sequencial_nota_entrada AS sequencial_nota, n.nota_entrada AS numero, n.serie,
           coalesce(f.codigo_fornecedor, c.codigo_cliente) AS codigo, coalesce(f.razao_social, c.razao_social) AS nome
      FROM tulva_mat.nota_entrada n
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente AND n.codigo_fornecedor IS NULL
     WHERE n.sequencial_nota_entrada IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1))");
}

} // namespace tulva::fiscal_docs::emitter_text

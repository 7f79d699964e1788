#pragma once

namespace tulva::platform {
class UpdateSql;
}

namespace tulva::payables::titles {

// The list's update statements (UpdateSQL1), made once from a table of the title's columns:
// the insert writes them all; the update, by the old key, all but the key, CODIGO_USUARIO,
// SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_FORNECEDOR and SEQUENCIAL_ROMANEIO; the delete removes
// the row by the old key. DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO and
// DATA_DESCONTO are cut to the day; a Null MULTA, MORA_DIARIA, ABATIMENTO, DESPESAS,
// DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA or VALOR_JUROS is stored as 0 and a Null
// NUMERO_TITULO_BANCO as "."; only the insert stores a Null VALOR_DOCUMENTO as 0, only the update
// a Null VALOR_FECHAMENTO_CAMBIO. The row carries the whole OBSERVACAO, so a change never cuts it.
void DefineAtualizacaoTitulosPagar(platform::UpdateSql& atualizacao);

} // namespace tulva::payables::titles

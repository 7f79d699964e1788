#pragma once

#include <QString>

namespace tulva::platform {
class UpdateSql;
}

namespace tulva::receivables {

// The statements of the list's update object (Upd_Titulo_Receber), which write the list's cached
// changes to TULVA_FIN.TITULO_RECEBER. Insert: the title's columns from the row's fields of the
// same names, the key from CHAVE, MANUAL 1 when ORIGEM is "D" (else 0). Update, by the key the row
// was read with (OLD_CHAVE): the same columns but DATA_BAIXA, VALOR_RECEBIDO, CODIGO_TIPO_BAIXA and
// USUARIO_BAIXA (the settlement rule's), ABATIMENTO, ID_CONTRATO, SEQUENCIAL_ROMANEIO and MANUAL,
// which are written by their own statements. Delete: the row read.
// Amounts stored as 0 when Null are written so; DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,
// DATA_VENCIMENTO, DATA_DESCONTO and DATA_LUCRO_PERDA are cut to the day; DATA_BAIXA is written as
// it stands. Neither statement writes NUMERO_TITULO_BANCO, the approval columns, the creation
// columns, RETORNADO_CARTEIRA_COBRANCA, CODIGO_EMPRESA_ORIGEM or ID_INTEGRACAO_PLUGBOLETO.
void DefineAtualizacaoTitulos(platform::UpdateSql& atualizacao);

} // namespace tulva::receivables

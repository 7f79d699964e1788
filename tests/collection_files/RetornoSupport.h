#pragma once

// The rows the return tests start from, shared by the return program's test files.
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <QString>

namespace tulva::test {

// Statements one by one: a prepared statement takes one command.
inline void Roda(platform::Connection& banco, const QString& sql)
{
    for (const QString& comando : sql.split(u';'))
        if (!comando.trimmed().isEmpty()) banco.execute(comando);
}

// The rows every test starts from, the seeds baixa_cobranca and retorno: two banks, accounts of
// companies 1 and 2, titles, instructions, returns 1 and 2.
inline void Semeia(platform::Connection& banco)
{
    // Each test starts from the same rows.
    Roda(banco, QStringLiteral("DELETE FROM tulva_fin.arquivo_retorno; DELETE FROM tulva_fin.retorno; DELETE FROM tulva_fin.log_retorno; DELETE FROM tulva_fin.log_retorno_item; DELETE FROM tulva_fin.log_retorno_erro; DELETE FROM tulva_fin.movimento_bancario; DELETE FROM tulva_fin.recebimento_titulo; DELETE FROM tulva_fin.recebimento_fatura; DELETE FROM tulva_fin.relac_abatimento_cobranca; DELETE FROM tulva_fin.instrucao_titulo; DELETE FROM tulva_fin.titulo_receber; DELETE FROM tulva_fin.conta_corrente; DELETE FROM tulva_fin.agencia; DELETE FROM tulva_fin.banco; DELETE FROM tulva_fin.parametros; DELETE FROM tulva_fin.instrucao_banco; DELETE FROM tulva_fin.instrucao_cobranca; DELETE FROM tulva_fin.historico_bancario; DELETE FROM tulva_fin.conta_corrente_retorno; DELETE FROM tulva_fin.bordero; DELETE FROM tulva_fin.factoring; DELETE FROM tulva_fin.desconto_duplicata_factoring; DELETE FROM tulva_fin.tipo_baixa; DELETE FROM tulva_fin.especie_cobranca; DELETE FROM tulva_fin.carteira; DELETE FROM tulva.log_tulva; DELETE FROM tulva_rh.funcionario;"));
    Semeia(banco, {"baixa_cobranca", "retorno"});
}

} // namespace tulva::test

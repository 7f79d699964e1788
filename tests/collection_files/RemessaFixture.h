#pragma once

#include "CobTestSupport.h"
#include "frame/Sessao.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QString>

#include <memory>

namespace tulva::test {

inline std::unique_ptr<platform::Connection> SessaoRemessa(double empresa = 1)
{
    auto conexao = TestDatabase::instance().connect();
    frame::PreparaSessao(*conexao, empresa);
    return conexao;
}

// Runs a script of several statements, each ended by ";" at the end of a line.
inline void ExecutaScript(platform::Connection& banco, const QString& script, const platform::Params& params = {})
{
    for (const QString& comando : script.split(QStringLiteral(";\n")))
        if (!comando.trimmed().isEmpty()) banco.execute(comando, params);
}

// The collection set-up every remittance test starts from, stored once per test program: the
// seeds empresa (company 1), contas_cobranca (banks 237 and 1, accounts 100, 101 and 102, wallets
// 9 and 10, charge species 1 and 2, title species "DM" and "CH"), sacados (payers 1 and 2) and
// instrucoes_remessa (instruction kinds 1 to 9 and bank 237's codes for them).
inline void CriaCadastrosRemessa(platform::Connection& banco)
{
    if (banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.banco")).toInt() > 0) return;
    Semeia(banco, {"empresa", "contas_cobranca", "sacados", "instrucoes_remessa"});
}

// The boleto web service's instruction kinds 20 to 25 and its accounts 110 ("PM") and 111 ("PA")
// of the seed plugboleto, stored once per test program.
inline void SemeiaPlugBoleto(platform::Connection& banco)
{
    if (banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca = 25")).toInt() == 0)
        Semeia(banco, "plugboleto");
}

// A receivable title of company 1, bank 237, account 100, species DM, charge species 1.
inline void CriaTitulo(platform::Connection& banco, int titulo, double valor = 100, const QString& extra = {})
{
    banco.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
               codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, desconto,
               codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice,
               numero_titulo_banco)
      VALUES (:t, 1, 1, :numero, 1, 1, '2026-03-01', '2026-04-01', '2026-04-01', :valor, 2, 0.1, 0, 237, 100, 1, 1, 1, NULL))"),
        {{QStringLiteral("t"), titulo}, {QStringLiteral("numero"), QStringLiteral("T%1-1").arg(titulo, 3, 10, QChar(u'0'))},
         {QStringLiteral("valor"), valor}});
    if (!extra.isEmpty())
        banco.execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET ") + extra
                      + QStringLiteral(" WHERE sequencial_titulo_receber = :t"), {{QStringLiteral("t"), titulo}});
}

inline void CriaInstrucao(platform::Connection& banco, int instrucao, int titulo, int tipo, const QVariant& remessa = {},
                          const QString& data = QStringLiteral("2026-03-02 10:00:00"), const QString& complemento = {})
{
    banco.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                              data, usuario, complemento, sequencial_remessa, situacao_aprovacao)
      VALUES (:i, :t, :tipo, CAST(:data AS timestamp), 'TESTE', :complemento, :remessa, 'A'))"),
        {{QStringLiteral("i"), instrucao}, {QStringLiteral("t"), titulo}, {QStringLiteral("tipo"), tipo},
         {QStringLiteral("data"), data}, {QStringLiteral("complemento"), complemento.isEmpty() ? QVariant() : QVariant(complemento)},
         {QStringLiteral("remessa"), remessa}});
}

inline void CriaRemessa(platform::Connection& banco, int remessa, int numero = 1,
                        const QString& data = QStringLiteral("2026-03-05 08:30:00"), int conta = 100)
{
    banco.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
      VALUES (:r, 1, 237, :conta, CAST(:data AS timestamp), :numero))"),
        {{QStringLiteral("r"), remessa}, {QStringLiteral("conta"), conta}, {QStringLiteral("data"), data},
         {QStringLiteral("numero"), numero}});
}

} // namespace tulva::test

// The demo's collection parameters road: a collection account made through the host in tulvafin's windows.
#include "host/DemoParametros.h"

#include "host/DemoCobranca.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

namespace tulva::host {

namespace {

// Key of the road's account row. The INSERT into conta_corrente spells the same 9007 as a literal,
// while the removal and the final query bind it from here, so the two must change together. The
// window is given the account's number, 7794, and not this key.
constexpr int kConta = 9007;

// The road's account at the sample agency of bank 1, of an account type, and the commitment its
// agreement names; made once. The title species and the registration instruction are the
// collection roads' (9001).
void CadastrosParametros(platform::Connection& banco)
{
    // The account type comes first because the account row names it in id_tipo_conta; agency 9001
    // and company 1 must already be there. With ON CONFLICT DO NOTHING a row that exists keeps its
    // values, so a change made here does not reach a database where the road has already run.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_fin.tipo_conta_corrente (id_tipo_conta, descricao) VALUES (9001, 'Cobrança (demonstração)')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                  digito_conta, nome, ativa, id_tipo_conta)
           VALUES (9007, 9001, 1, '7794', '5', 'Cobrança registrada (demonstração)', 'S', 9001) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro)
           VALUES (9001, 'Clientes (demonstração)', 1, 1) ON CONFLICT DO NOTHING)",
    };
    // The texts hold accented letters such as "Cobrança", so they are read as UTF-8; reading them
    // as Latin-1 would store garbled names.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// The account rows an earlier run made on the road's account, with their wallets, species and
// links, in one statement.
void RemoveContaAnterior(platform::Connection& banco)
{
    // The account rows hold the only keys used here to find their wallets and species, so
    // RETURNING passes them on as the rows go; after a separate DELETE they would be lost.
    // PostgreSQL runs each DELETE of the WITH list to its end even when nothing reads its result,
    // and checks ordinary NO ACTION foreign keys when the whole statement is over, so the order of
    // the parts does not matter. With no earlier account row, linhas is empty and only links of
    // the account can be deleted.
    banco.execute(QStringLiteral(R"(
        WITH linhas AS (DELETE FROM tulva_fin.parametros_cobranca WHERE sequencial_conta_corrente = :conta
                         RETURNING codigo_carteira, id_especie_cobranca),
             ligacoes AS (DELETE FROM tulva_fin.conta_corrente_especie WHERE sequencial_conta_corrente = :conta),
             bancos AS (DELETE FROM tulva_fin.carteira_banco WHERE codigo_carteira IN (SELECT codigo_carteira FROM linhas)),
             especies AS (DELETE FROM tulva_fin.especie_cobranca
                           WHERE id_especie_cobranca IN (SELECT id_especie_cobranca FROM linhas))
        DELETE FROM tulva_fin.carteira WHERE codigo_carteira IN (SELECT codigo_carteira FROM linhas))"),
                  {{QStringLiteral("conta"), kConta}});
}

} // namespace

// One session prepares the data and later reads the result, while the row itself is made by the
// window that RodaNoHost plays. A failure leaves as an exception with nothing undone here; the
// next run's removal clears what was left.
void DemoParametros(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosParametros(*banco);
    // Must come before the window is played: "Novo" adds a row, so a second run without this
    // removal would leave two and fail the row count below.
    RemoveContaAnterior(*banco);
    out << "Collection account of account 7794 (bank 1) created through the host in \"Parâmetros de Cobrança\":" << Qt::endl;
    // The range's start asks about the counter of the row not saved yet; the essential values the
    // road leaves empty are accepted.
    RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("Ex_F_ParametrosCobranca"),
               QStringLiteral("wait F_ParametrosCobranca\n"
                              "click B_Novo\n"
                              "wait F_ParametrosCobrancaDetalhe\n"
                              "type EDT_ContaCorrente 7794\n"
                              "type DBEDescricao COBRANCA REGISTRADA\n"
                              "type DBECarteiraBoleto 17\n"
                              "type DBEEspecie 9001\n"
                              "type DBEContaContabil 9001\n"
                              "type DBEInstrucaoRegistro 9001\n"
                              "type PGC_Main Boleto\n"
                              "type DBEInicioFaixa 1\n"
                              "type DBEFimFaixa 99999\n"
                              "answer Yes O Início da Faixa dos Boletos foi alterado. Deseja atualizar o Número Boleto?\n"
                              "type DBEBeneficiario 1234567\n"
                              "type DBEBeneficiarioDigito 0\n"
                              "type DBENomeBeneficiario FRIGORIFICO DEMONSTRACAO LTDA\n"
                              "type PGC_Main Remessa\n"
                              "type DBEPrefixoRemessa CB\n"
                              "type DBEExtensaoRemessa REM\n"
                              "click B_Grava\n"
                              "answer Yes Alguns campos considerados como essenciais não foram preenchidos.\n"
                              "gone F_ParametrosCobrancaDetalhe\n"
                              "click F_ParametrosCobranca/B_Sair\n"),
               out);
    // The wallet and the species are inner joins, so an account row lacking either one is not
    // returned and counts as not recorded. The links are read in subqueries to keep one line per
    // account row: two linked companies come back as one text such as "1,2", where a join would
    // give two lines and fail the count.
    const auto r = banco->exec(QStringLiteral(R"(
        SELECT p.sequencial_parametro_cobranca, p.descricao, p.nosso_numero_ini, p.nosso_numero_fim, p.numero_boleto,
               p.codigo_cedente || '-' || p.digito_cedente AS beneficiario, p.tipo_remessa, p.prefixo_remessa,
               p.extensao_remessa, p.codigo_carteira, c.carteira_impressao, p.id_especie_cobranca, e.codigo_banco,
               (SELECT count(*) FROM tulva_fin.carteira_banco b
                 WHERE b.codigo_banco = e.codigo_banco AND b.codigo_carteira = p.codigo_carteira) AS carteiras_banco,
               (SELECT string_agg(x.codigo_empresa::text, ',') FROM tulva_fin.conta_corrente_especie x
                 WHERE x.sequencial_conta_corrente = p.sequencial_conta_corrente
                   AND x.id_especie_cobranca = p.id_especie_cobranca) AS empresas
          FROM tulva_fin.parametros_cobranca p
          JOIN tulva_fin.carteira c ON c.codigo_carteira = p.codigo_carteira
          JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
         WHERE p.sequencial_conta_corrente = :conta)"),
                               {{QStringLiteral("conta"), kConta}});
    // Row 0 is read without another test below, so this check also guards the printing. Zero means
    // nothing complete was saved, more than one that the account has several rows.
    if (r.rowCount() != 1)
        throw platform::Error(QStringLiteral("A conta de cobrança da conta 7794 não foi gravada (%1 linhas)").arg(r.rowCount()));
    // Reads by column name, so the SELECT's order is free but its aliases, such as beneficiario
    // and empresas, must match the names used below.
    const auto v = [&](const char* coluna) { return r.value(0, coluna).toString(); };
    out << "  recorded: account row " << v("sequencial_parametro_cobranca") << " \"" << v("descricao") << "\", nosso número "
        << v("nosso_numero_ini") << " to " << v("nosso_numero_fim") << " (boleto counter " << v("numero_boleto")
        << "), beneficiary " << v("beneficiario") << ", remittance " << v("tipo_remessa") << " files " << v("prefixo_remessa")
        << "*." << v("extensao_remessa") << Qt::endl
        << "  wallet " << v("codigo_carteira") << " (boleto wallet " << v("carteira_impressao") << "), charge species "
        << v("id_especie_cobranca") << " of bank " << v("codigo_banco") << ", bank-wallet links " << v("carteiras_banco")
        << ", account-species link of company " << v("empresas") << Qt::endl;
}

} // namespace tulva::host

// The titles list's boleto run and a complementary boleto through the host program: tulva-host
// opens "Títulos a Receber" on the boleto seed's titles, a roteiro marks three titles and runs
// "&Boleto" (one dialog, the other title replayed, the settled one's inconsistency shown behind
// "Gerado"), then issues a complementary boleto from the detail's "Boleto" tab.
#include "HostRun.h"
#include "TitulosHost.h"
#include "platform/Connection.h"
#include "support/Programas.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Statements ended by ";", one at a time (a prepared statement holds one).
void Executa(platform::Connection& banco, const QString& sql)
{
    // The split takes every semicolon, even one inside quotes, so no literal in the text may hold
    // one. The statement after the last semicolon still runs, and the trim check drops a piece
    // made only of line breaks or blanks, such as the one a closing semicolon leaves.
    for (const QString& comando : sql.split(u';', Qt::SkipEmptyParts))
        if (!comando.trimmed().isEmpty()) banco.execute(comando);
}

// The boleto seed's titles as the list reads them, none with a boleto yet; their accounts and
// species in homologation (issued without a stored key, each with its warning).
std::unique_ptr<platform::Connection> BancoComBoletos()
{
    auto banco = test::BancoComTitulos();
    // Title 6001 stands for the whole seed: when it is already there the seed is not loaded again,
    // so both tests can call this on the same database.
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6001")).toInt() == 0)
        test::Semeia(*banco, {"boleto_titulos"});
    // Runs on every call, seeded or not, because earlier runs leave boletos and numbers behind.
    // The coalesce calls fill only what is null and keep the seed's own values. Clearing the
    // boletos, inconsistencies and digit lines lets the tests count exact rows and know that a
    // value found later came from their own run. The last insert takes each account and species
    // pair once, however many of the three titles share it, and leaves a pair that already has a
    // row as it is.
    Executa(*banco, QStringLiteral(R"(
        UPDATE tulva_fin.titulo_receber SET codigo_empenho = coalesce(codigo_empenho, 1),
               sequencial_especie_titulo = coalesce(sequencial_especie_titulo, 31),
               codigo_empresa_local = coalesce(codigo_empresa_local, codigo_empresa)
         WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013;
        DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013;
        DELETE FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013;
        UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL, situacao_aprovacao = NULL
         WHERE sequencial_titulo_receber IN (6003, 6004, 6006);
        UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = NULL WHERE sequencial_conta_corrente = 614;
        UPDATE tulva_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1;
        UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (601, 602, 603);
        INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado)
        SELECT 96100 + row_number() OVER (), p.conta, p.especie, '0'
          FROM (SELECT DISTINCT sequencial_conta_corrente AS conta, id_especie_cobranca AS especie
                  FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (6003, 6004, 6006)) p
         WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto h
                            WHERE h.sequencial_conta_corrente = p.conta AND h.id_especie_cobranca = p.especie))"));
    return banco;
}

// Counts the rows instead of testing for one, so that a title issued twice fails as clearly as one
// never issued.
int Boletos(platform::Connection& banco, int titulo)
{
    return banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :t"),
                        {{QStringLiteral("t"), titulo}})
        .toInt();
}

// Runs three titles through one dialog: 6003 and 6006 are open and must be issued, 6010 is settled
// and must be refused without stopping the other two. The database is then checked for both
// outcomes.
TEST(BoletosHost, TheListsBoletoRunIssuesTheMarkedTitlesAndShowsARefusalBehindGerado)
{
    auto banco = BancoComBoletos();
    // The shared prefix is what confines the run: the script filters on titles starting with
    // "RODADA-" and then selects all that are listed, so just RODADA-6003, RODADA-6006 and
    // RODADA-6010 are marked.
    banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'RODADA-' || sequencial_titulo_receber"
                                  " WHERE sequencial_titulo_receber IN (6003, 6006, 6010)"));
    test::Programas programas;
    // The steps follow the order in which the windows appear. cbLiquidados is clicked here, unlike
    // in the other test, because the settled title must be in the list. Three titles are marked
    // but just two homologation warnings are answered: one each for 6003 and 6006, none for the
    // refused 6010.
    const test::HostRun run = test::RodaNaListaDeTitulos(QStringLiteral(
        "wait F_Titulo_Receber_Novo\n"
        "type DBLKEmpresa Frigorífico Teste\n"
        "click cbLiquidados\n"
        "click cbVencidos\n"
        "type cbCampo Numero Titulo\n"
        "type cbOperador Iniciado\n"
        "type edConteudo RODADA-\n"
        "click B_Pesquisa\n"
        "click B_SelecionarTodos\n"
        "click B_Boleto\n"
        "answer Yes Confirma a geração dos boletos dos Títulos selecionados?\n"
        // One dialog for the run: its choices replayed for the other new title.
        "wait F_Titulo_Receber_Novo_Detalhe_Boleto\n"
        "type mmJustificativa Rodada pela estrada\n"
        "click F_Titulo_Receber_Novo_Detalhe_Boleto/B_Imprime\n"
        // Each issued title's account is in homologation: its warning, the dialog's title first.
        "answer Ok ATENÇÃO! Conta Corrente em Homologação!\n"
        "answer Ok ATENÇÃO! Conta Corrente em Homologação!\n"
        "gone F_Titulo_Receber_Novo_Detalhe_Boleto\n"
        // The settled title's refusal, behind its "Gerado" button.
        "push grd_TituloReceber Gerado@Número=RODADA-6010\n"
        "wait F_Titulo_Receber_Inconsistencias\n"
        "pick grdInconsistencias Inconsistência=Não é permitido gerar boleto de títulos liquidados!\n"
        "close F_Titulo_Receber_Inconsistencias\n"
        "click F_Titulo_Receber_Novo/B_Sair\n"));
    // Stops the test here if the script did not finish, as the checks below would then only report
    // its consequences; both output streams are printed to show the step that failed.
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("message: Confirma a geração dos boletos dos Títulos selecionados? -> Yes")))
        << run.out.toStdString();

    // A boleto each for the two open titles, with the dialog's justification, and their numbers.
    for (int titulo : {6003, 6006}) {
        SCOPED_TRACE(titulo);
        EXPECT_EQ(Boletos(*banco, titulo), 1);
        // The text was typed once, so finding it on both titles shows that the dialog's choices
        // were replayed and not just its click.
        EXPECT_EQ(banco->scalar(QStringLiteral("SELECT justificativa FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :t"),
                                {{QStringLiteral("t"), titulo}})
                      .toString(),
                  QStringLiteral("Rodada pela estrada"));
        EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT boleto_impresso FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :t"),
                                  {{QStringLiteral("t"), titulo}})
                        .toByteArray()
                        .startsWith("%PDF"));
        // The setup set this column to null, and a null reads as an empty string here, so text in
        // it can only come from this run.
        EXPECT_FALSE(banco->scalar(QStringLiteral("SELECT linha_digitavel_boleto FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :t"),
                                   {{QStringLiteral("t"), titulo}})
                         .toString()
                         .isEmpty());
    }
    EXPECT_EQ(Boletos(*banco, 6010), 0);
    // Aggregating over all three titles checks two things at once: 6010 has its message exactly
    // once, and 6003 and 6006 have none. Any extra row would add a "|" and another text to the
    // result.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT string_agg(mensagem, '|') FROM tulva_fin.titulo_receb_inconsistencia"
                                           " WHERE sequencial_titulo_receber IN (6003, 6006, 6010)"))
                  .toString(),
              QStringLiteral("Não é permitido gerar boleto de títulos liquidados!"));
    // "Imprime": the run's boletos went to the spooler.
    EXPECT_FALSE(programas.dados("imprime_arquivo", 1).isEmpty());
}

// Saves a complement of title 6004 from its detail, then issues the boleto of the new title from
// the same window. The new title's key is known only after the run, so it is looked up through the
// conversion record and used for the remaining checks.
TEST(BoletosHost, AComplementaryBoletoIsMadeFromTheDetailAndIssued)
{
    auto banco = BancoComBoletos();
    // Title 6004 with a boleto recorded, a receipt and the withdrawal instruction: the complement
    // is offered on its "Boleto" tab.
    Executa(*banco, QStringLiteral(R"(
        UPDATE tulva_fin.titulo_receber SET numero_titulo = 'COMPL-2-X' WHERE sequencial_titulo_receber = 6004;
        UPDATE tulva_fin.parametros SET separador_sufixo_parcela = '-' WHERE codigo_empresa = 1;
        INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso)
        VALUES (6004, 'b6004.pdf', '%PDF-1.4 6004');
        INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto, valor_liquido)
        VALUES (6004, 6004, '2026-05-02', 100, 100) ON CONFLICT DO NOTHING;
        INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, atualiza_titulo, campo_modificacao, tipo_complemento)
        VALUES (96001, 'RETIRADA DO BANCO', 0, NULL, NULL) ON CONFLICT DO NOTHING;
        INSERT INTO tulva_ven.parametros (codigo_empresa) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.parametros WHERE codigo_empresa = 1);
        UPDATE tulva_ven.parametros SET codigo_instrucao_cancelamento = 96001 WHERE codigo_empresa = 1;
        INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca)
        VALUES (nextval('tulva_fin.sq_instrucao_titulo'), 6004, 96001))"));
    // Taken after the setup and before the host runs, so the difference of one measured later is
    // the complement alone.
    const int titulosAntes = banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber")).toInt();
    test::Programas programas;
    // B_Gravar comes before b_imprime because the complement must be stored as a title before a
    // boleto can be issued for it. B_Visualiza leaves the boleto dialog open, so the script closes
    // it itself, where the other test's B_Imprime is followed by a wait for it to go.
    const test::HostRun run = test::RodaNaListaDeTitulos(QStringLiteral(
        "wait F_Titulo_Receber_Novo\n"
        "type DBLKEmpresa Frigorífico Teste\n"
        "click cbVencidos\n"
        "type cbCampo Numero Titulo\n"
        "type edConteudo COMPL-2-X\n"
        "click B_Pesquisa\n"
        "click B_Altera\n"
        "wait F_Titulo_Receber_Novo_Detalhe\n"
        "type PageControl1 Boleto\n"
        "click B_Complementar\n"
        "wait F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar\n"
        "click F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar/B_Gravar\n"
        "answer Ok Conversão realizada com sucesso!\n"
        "click F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar/b_imprime\n"
        "wait F_Titulo_Receber_Novo_Detalhe_Boleto\n"
        "type mmJustificativa Complemento pela estrada\n"
        "click F_Titulo_Receber_Novo_Detalhe_Boleto/B_Visualiza\n"
        "answer Ok ATENÇÃO! Conta Corrente em Homologação!\n"
        "close F_Titulo_Receber_Novo_Detalhe_Boleto\n"
        "close F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar\n"
        "click F_Titulo_Receber_Novo_Detalhe/B_Sair\n"
        "click F_Titulo_Receber_Novo/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    // The complement: one new title of the next instalment, converted from 6004 (origin "B"),
    // with its boleto issued and shown.
    ASSERT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber")).toInt(), titulosAntes + 1);
    const platform::Result novo = banco->exec(QStringLiteral(
        "SELECT t.sequencial_titulo_receber, t.numero_titulo FROM tulva_fin.titulo_receber t"
        "  JOIN tulva_fin.item_conversao_receber i ON i.sequencial_titulo_destino = t.sequencial_titulo_receber"
        " WHERE i.origem = 'B' AND t.numero_titulo LIKE 'COMPL-%' AND t.sequencial_titulo_receber <> 6004"));
    // Must hold before the row is read: no row would leave nothing to read, and two would make the
    // key ambiguous.
    ASSERT_EQ(novo.rowCount(), 1) << run.out.toStdString();
    // From COMPL-2-X the instalment 2 becomes 3 and the suffix X is kept, now after a slash.
    EXPECT_EQ(novo.value(0, 1).toString(), QStringLiteral("COMPL-3/X"));
    const int chave = novo.value(0, 0).toInt();
    // The script matched just the start of this message, since the key did not exist yet when it
    // was written; the full text is checked here with the key found in the database.
    EXPECT_TRUE(run.out.contains(QStringLiteral("message: Conversão realizada com sucesso! Gerado a Chave %1 -> Ok").arg(chave)))
        << run.out.toStdString();
    // Counted on the new title, because 6004 already had a boleto inserted by the setup.
    EXPECT_EQ(Boletos(*banco, chave), 1);
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT justificativa FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :t"),
                            {{QStringLiteral("t"), chave}})
                  .toString(),
              QStringLiteral("Complemento pela estrada"));
    // Viewing hands the file to the opener, not to the print program the other test checks, and
    // must do so once.
    EXPECT_EQ(programas.dados("abre_arquivo", 1).size(), 1);
}

} // namespace

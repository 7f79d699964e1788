// The title detail's instructions and approval through the host program: tulva-host opens
// "Títulos a Receber", a roteiro finds a manual title, adds a collection instruction to it on the
// "Instruções" tab and sends the title for approval.
#include "HostRun.h"
#include "TitulosHost.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>


using namespace tulva;

namespace {

// Prepares one manual title that awaits approval, lets a single host run edit it, then reads three
// tables to see what the run left. The title is found on screen by its number, ABAS-ESTRADA, and
// in the database by its key, 8101, so the insert and the roteiro must agree on both.
TEST(TituloAbasHost, AnInstructionIsAddedAndTheManualTitleIsSentForApproval)
{
    auto banco = test::BancoComTitulos();
    // Plain inserts, so keys 9501 and 8101 must be free when the test starts. The title uses
    // customer 31, which BancoComTitulos ties to an active entity, and starts with
    // situacao_aprovacao 'P', so the later 'N' shows a real change. Its due date is relative to
    // current_date, so it is 20 days ahead whenever the test runs.
    for (const char* comando : {
             "UPDATE tulva_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 1",
             "INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, visivel_titulo_receber)"
             " VALUES (9501, 'PROTESTO DA ESTRADA', 0, 1)",
             "INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,"
             " codigo_cliente, codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, abatimento,"
             " origem, manual, situacao_aprovacao, data_emissao, data_vencimento, data_vencimento_original, multa, mora_diaria)"
             " VALUES (8101, 1, 1, 'ABAS-ESTRADA', 31, 1, 31, 31, 1, 75, 0, 'D', 1, 'P', current_date, current_date + 20,"
             " current_date + 20, 0, 0)"})
        banco->execute(QString::fromUtf8(comando));

    // The "gone" step holds the roteiro until the instruction window has closed, before the
    // approval button of the window behind it is clicked. Only the instruction's code is typed;
    // its complement is left alone.
    const test::HostRun run = test::RodaNaListaDeTitulos(
        QStringLiteral("wait F_Titulo_Receber_Novo\n"
                       "type cbCampo Numero Titulo\n"
                       "type edConteudo ABAS-ESTRADA\n"
                       "click B_Pesquisa\n"
                       "click B_Altera\n"
                       "wait F_Titulo_Receber_Novo_Detalhe\n"
                       "type PageControl1 Instruções\n"
                       "click B_AdicionaInstrucao\n"
                       "wait F_Titulo_Receber_Novo_Detalhe_Instrucao\n"
                       "type DBEdit1 9501\n"
                       "click F_Titulo_Receber_Novo_Detalhe_Instrucao/B_Grava\n"
                       "gone F_Titulo_Receber_Novo_Detalhe_Instrucao\n"
                       "click B_EnviarAprovacao\n"
                       "answer Yes Deseja Enviar para Aprovação o Título à Receber?\n"
                       "click F_Titulo_Receber_Novo_Detalhe/B_Sair\n"
                       "click F_Titulo_Receber_Novo/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    // The aggregate checks content and count together: two rows would give "9501:.,9501:." and
    // none would give NULL, read as an empty string. The "." is the complement stored though the
    // roteiro typed none.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT string_agg(codigo_instrucao_cobranca || ':' || complemento, ',')"
                                           " FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber = 8101"))
                  .toString(),
              QStringLiteral("9501:."));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT situacao_aprovacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 8101"))
                  .toString(),
              QStringLiteral("N"));
    // Neither the setup nor a roteiro step adds an attachment, so this one row comes from the
    // run's own handling of the title.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = 8101"))
                  .toInt(),
              1);
}

} // namespace

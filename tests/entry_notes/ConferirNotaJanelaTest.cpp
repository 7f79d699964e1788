// The close and reopen command headless on real PostgreSQL through the detail window, seed
// conferir_nota_entrada: a note closed to "F" (stock, the manifest, the items' text in its
// payable's observations, its return lot finished) and reopened (all of it taken back, only its
// own supplier's reception reopened), closed to "D" and "V", a SEFAZ refusal, a failing save and a failing webhook
// leaving nothing written, a key confirmed as "CO" getting no second manifest, and a note another
// session closed meanwhile refused as a lost update; the save closing through those checks, and a
// note's divergences sent to analysis and brought back; an import getting the refusal as an error
// and the close inside its unit.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/detail/ConferirNota.h"
#include "entry_notes/detail/FechamentoDetalhe.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "support/IntegracoesRoteirizadas.h"
#include "support/TestDatabase.h"

#include <QDateEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class ConferirNotaJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), {"postagem_itens_entrada", "totais_nota_entrada", "conferir_nota_entrada"},
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12731"_s);
    }
    void SetUp() override
    {
        JanelaItemEntrada::SetUp();
        banco().execute(u"UPDATE tulva.config_tulva SET valida_situacao_ne_fechamento = 1"_s);
        // The seed's notes entered before the company's closed assessments, in the list's period.
        console->DataInicialEd->setDate(QDate::currentDate().addDays(-120));
        console->btnLocalizaClick();
    }
    void TearDown() override
    {
        ApagaFalhaNota();
        for (const char* sql : {
                 "UPDATE tulva.config_tulva SET valida_situacao_ne_fechamento = 0, aprovacao_pagamento = 0",
                 "UPDATE tulva_fin.titulo_pagar SET situacao_aprovacao = 'N' WHERE sequencial_titulo_pagar = 12731",
                 "DELETE FROM tulva_ger.alcada_hierarquia WHERE id_alcada_hierarquia = 12731",
                 "UPDATE tulva_mat.nota_entrada SET situacao = 'A', situacao_anterior = NULL, usuario_baixa_divergencia = NULL, "
                 "data_baixa_divergencia = NULL, justificativa_baixa_divergen = NULL WHERE sequencial_nota_entrada IN (12731, 12732, 12733)",
                 "DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (12731, 12732, 12733)",
                 "DELETE FROM tulva_nfe.historico_manifesto WHERE chave_acesso IN "
                 "(SELECT chave_acesso_nfe FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada IN (12731, 12732, 12733))",
                 "UPDATE tulva_fis.mde_consultaretorno SET situacao_nfe = 'AUTORIZADA' WHERE id_mdeconsultaretorno = 12731",
                 "UPDATE tulva_fin.titulo_pagar SET observacao = 'Compra de insumos' WHERE sequencial_titulo_pagar = 12731",
                 "UPDATE tulva_ven.lote_devolucao SET data_fim_processo = NULL, usuario_fim_processo = NULL WHERE id_lote_devolucao = 12731",
                 "UPDATE tulva_ven.recepcao_produto SET data_fim_processo = timestamp '2026-12-02 09:00:00', usuario_fim_processo = "
                 "'recepcao' WHERE id_recepcao_produto IN (12731, 12732)"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    static void FalhaNota()
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"CREATE FUNCTION tulva_mat.falha_teste() RETURNS trigger LANGUAGE plpgsql AS "
                      u"$$ BEGIN RAISE EXCEPTION 'falha planejada'; END $$"_s);
        dono->execute(u"CREATE TRIGGER falha_teste BEFORE UPDATE ON tulva_mat.nota_entrada FOR EACH ROW "
                      u"WHEN (NEW.situacao IS DISTINCT FROM OLD.situacao) EXECUTE FUNCTION tulva_mat.falha_teste()"_s);
    }
    static void ApagaFalhaNota()
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"DROP TRIGGER IF EXISTS falha_teste ON tulva_mat.nota_entrada"_s);
        dono->execute(u"DROP FUNCTION IF EXISTS tulva_mat.falha_teste()"_s);
    }

    // What the close and reopen write, as one line per note: situation, stock rows, manifests,
    // open divergences by type, the payable's observation, the lot's and the receptions' marks.
    QString Estado(int nota)
    {
        return banco()
            .scalar(uR"(
            SELECT n.situacao
                   || '|estoque=' || (SELECT count(*) FROM tulva_mat.conta_corrente_estoque e WHERE e.sequencial_nota_entrada = n.sequencial_nota_entrada)
                   || '|manifestos=' || (SELECT count(*) FROM tulva_nfe.historico_manifesto h WHERE h.chave_acesso = n.chave_acesso_nfe)
                   || '|div=' || COALESCE((SELECT string_agg(d.tipo, '' ORDER BY d.tipo) FROM tulva_mat.nota_entrada_divergencia d
                                            WHERE d.sequencial_nota_entrada = n.sequencial_nota_entrada), '')
                   || '|obs=' || COALESCE((SELECT t.observacao FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 12731), '')
                   || '|lote=' || (SELECT CASE WHEN l.data_fim_processo IS NULL THEN 'aberto' ELSE 'fim' END
                                     FROM tulva_ven.lote_devolucao l WHERE l.id_lote_devolucao = 12731)
                   || '|recepcoes=' || (SELECT string_agg(CASE WHEN r.data_fim_processo IS NULL THEN 'aberta' ELSE 'fim' END, ','
                                                          ORDER BY r.id_recepcao_produto)
                                          FROM tulva_ven.recepcao_produto r WHERE r.id_recepcao_produto IN (12731, 12732))
              FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :nota)"_s,
                    {{u"nota"_s, nota}})
            .toString();
    }
    // The command clicked, its refusal (a silent abort after the message) caught.
    void Clica()
    {
        try {
            detalhe->b_conferir_nota->click();
        } catch (const platform::Abort&) {
        }
    }
    // The messages shown, without the window's own closing questions (the invoices, the divergences).
    QStringList Mensagens() const
    {
        QStringList l = roteiro.texts();
        l.removeAll(entry_notes::detail::TextoPerguntaInvoices());
        l.removeAll(entry_notes::detail::TextoPerguntaDivergencias());
        return l;
    }
    const QString itens = u"Compra de insumos Itens: 12703 2; 12708 1"_s;
};

TEST_F(ConferirNotaJanela, AClosedNoteIsFThenReopensWithAllItsEffectsTakenBack)
{
    const QString antes = Estado(12731);
    EXPECT_EQ(antes, u"A|estoque=0|manifestos=0|div=|obs=Compra de insumos|lote=aberto|recepcoes=fim,fim"_s);
    NoDetalhe(12731, [&] {
        ASSERT_EQ(detalhe->b_conferir_nota->text(), u"&Fechar Nota"_s);
        Clica();
        EXPECT_EQ(Estado(12731), u"F|estoque=2|manifestos=1|div=|obs="_s + itens + u"|lote=fim|recepcoes=fim,fim"_s);
        EXPECT_EQ(detalhe->Tipo_Operacao, u"I"_s);
        EXPECT_EQ(console->Q_Nota_Entrada().field(u"DESCRICAO_SITUACAO"_s).asString(), u"FECHADA"_s);
        EXPECT_EQ(detalhe->b_conferir_nota->text(), u"&Reabrir Nota"_s);
        EXPECT_FALSE(detalhe->b_baixar->isEnabled());
        // The reopening: the stock, the observation and the lot back; only this supplier's
        // reception open again, the other supplier's of the same number and series untouched.
        Clica();
        EXPECT_EQ(Estado(12731), u"A|estoque=0|manifestos=1|div=|obs=Compra de insumos|lote=aberto|recepcoes=aberta,fim"_s);
        EXPECT_EQ(detalhe->Tipo_Operacao, u"D"_s);
        EXPECT_EQ(console->Q_Nota_Entrada().field(u"DESCRICAO_SITUACAO"_s).asString(), u"Aberta"_s);
        EXPECT_EQ(detalhe->b_conferir_nota->text(), u"&Fechar Nota"_s);
    });
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

TEST_F(ConferirNotaJanela, OpenDivergencesCloseToDAndWarningsToV)
{
    const struct {
        int nota;
        const char* estado;
    } casos[] = {
        {12732, "D|estoque=0|manifestos=1|div=O"},
        {12733, "V|estoque=0|manifestos=1|div=A"},
    };
    for (const auto& c : casos) {
        NoDetalhe(c.nota, [&] {
            Clica();
            EXPECT_TRUE(Estado(c.nota).startsWith(QString::fromUtf8(c.estado))) << Estado(c.nota).toStdString();
            // The form stays editable, to mend the divergences and close again.
            EXPECT_EQ(detalhe->b_conferir_nota->text(), u"&Fechar Nota"_s) << c.nota;
            EXPECT_TRUE(detalhe->b_baixar->isEnabled()) << c.nota;
        });
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
}

// A refusal before the unit and a failure inside it write nothing: no manifest, no lot mark, no
// divergence, no observation, no stock, and the window's row keeps its situation.
TEST_F(ConferirNotaJanela, ARefusalOrAFailingSaveLeavesTheNoteAsItWas)
{
    const QString antes = Estado(12731);
    banco().execute(u"UPDATE tulva_fis.mde_consultaretorno SET situacao_nfe = 'CANCELADA' WHERE id_mdeconsultaretorno = 12731"_s);
    NoDetalhe(12731, [&] { Clica(); });
    EXPECT_EQ(Estado(12731), antes);
    ASSERT_EQ(Mensagens().size(), 1) << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(Mensagens().first().endsWith(u"não pode ser fechada, pois encontra-se com a situação na sefaz de: CANCELADA!"_s))
        << Mensagens().first().toStdString();

    banco().execute(u"UPDATE tulva_fis.mde_consultaretorno SET situacao_nfe = 'AUTORIZADA' WHERE id_mdeconsultaretorno = 12731"_s);
    FalhaNota();
    NoDetalhe(12731, [&] {
        try {
            detalhe->b_conferir_notaClick();
            ADD_FAILURE() << "no failure";
        } catch (const platform::Abort&) {
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("falha planejada"), std::string::npos) << e.what();
        }
        EXPECT_EQ(console->Q_Nota_Entrada().field(u"SITUACAO"_s).asString(), u"A"_s);
        EXPECT_EQ(detalhe->EnviaWebHooks, u"N"_s);
    });
    EXPECT_EQ(Estado(12731), antes);
}

TEST_F(ConferirNotaJanela, AKeyConfirmedAsCOGetsNoSecondManifest)
{
    banco().execute(uR"(
        INSERT INTO tulva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario)
        SELECT 12731, chave_acesso_nfe, 'CO', timestamp '2026-12-02 10:00:00', 'fiscal'
          FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12731)"_s);
    NoDetalhe(12731, [&] { detalhe->b_conferir_notaClick(); });
    EXPECT_TRUE(Estado(12731).startsWith(u"F|estoque=2|manifestos=1|"_s)) << Estado(12731).toStdString();
}

// Another session closes the note while this window has it open: this window's close is refused
// as a lost update and writes nothing a second time (its stock once, no manifest of its own).
TEST_F(ConferirNotaJanela, ANoteAnotherSessionClosedIsRefusedAsALostUpdate)
{
    NoDetalhe(12731, [&] {
        auto outra = TestDatabase::instance().connectAdmin();
        outra->execute(u"UPDATE tulva_mat.nota_entrada SET situacao = 'F' "
                       u"WHERE sequencial_nota_entrada = 12731"_s);
        Clica();
        EXPECT_EQ(Estado(12731), u"F|estoque=2|manifestos=0|div=|obs=Compra de insumos|lote=aberto|recepcoes=fim,fim"_s);
    });
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens().first(), entry_notes::detail::kRecusaNotaAlterada);
}

// The save closes a note through the close command's checks: refused by the key's SEFAZ
// situation it stores nothing; authorised it stores "F" with the close's effects.
TEST_F(ConferirNotaJanela, TheSaveClosesTheNoteThroughTheCloseChecks)
{
    const QString antes = Estado(12731);
    banco().execute(u"UPDATE tulva_fis.mde_consultaretorno SET situacao_nfe = 'DENEGADA' WHERE id_mdeconsultaretorno = 12731"_s);
    NoDetalhe(12731, [&] {
        try {
            detalhe->B_Grava->click();
        } catch (const platform::Abort&) {
        }
    });
    EXPECT_EQ(Estado(12731), antes);
    ASSERT_EQ(Mensagens().size(), 1) << Mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(Mensagens().first().endsWith(u"situação na sefaz de: DENEGADA!"_s)) << Mensagens().first().toStdString();

    banco().execute(u"UPDATE tulva_fis.mde_consultaretorno SET situacao_nfe = 'AUTORIZADA' WHERE id_mdeconsultaretorno = 12731"_s);
    NoDetalhe(12731, [&] { detalhe->B_Grava->click(); });
    EXPECT_EQ(Estado(12731), u"F|estoque=2|manifestos=1|div=|obs="_s + itens + u"|lote=fim|recepcoes=fim,fim"_s);
}

// A note with divergences sent to analysis ("O", its "D" kept) and brought back; undoing is
// refused once the purchasing console resolved one of its divergences.
TEST_F(ConferirNotaJanela, DivergencesGoToAnalysisAndComeBackWhileAllArePending)
{
    const auto situacoes = [&] {
        return banco()
            .scalar(u"SELECT situacao || '/' || COALESCE(situacao_anterior, '-') FROM tulva_mat.nota_entrada "
                    u"WHERE sequencial_nota_entrada = 12732"_s)
            .toString();
    };
    NoDetalhe(12732, [&] { detalhe->b_conferir_notaClick(); });
    ASSERT_EQ(situacoes(), u"D/-"_s);
    NoDetalhe(12732, [&] {
        ASSERT_EQ(detalhe->b_EnviarAnalise->text(), u"Enviar para Análise"_s);
        roteiro.answer(QMessageBox::No);
        detalhe->b_EnviarAnalise->click();
        EXPECT_EQ(situacoes(), u"D/-"_s);
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_EnviarAnalise->click();
        EXPECT_EQ(situacoes(), u"O/D"_s);
        EXPECT_EQ(detalhe->b_EnviarAnalise->text(), u"Desfazer Envio"_s);
        EXPECT_EQ(console->Q_Nota_Entrada().field(u"SITUACAO"_s).asString(), u"O"_s);

        // The command itself: the enable rule leaves the conference tab off for a note awaiting
        // analysis, so its button cannot be pressed.
        banco().execute(u"UPDATE tulva_mat.nota_entrada_divergencia SET situacao = 'R' WHERE sequencial_nota_entrada = 12732"_s);
        roteiro.answer(QMessageBox::Yes);
        try {
            detalhe->b_EnviarAnaliseClick();
            ADD_FAILURE() << "undone";
        } catch (const platform::Abort&) {
        }
        EXPECT_EQ(situacoes(), u"O/D"_s);
        EXPECT_EQ(Mensagens().last(),
                  u"É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o Envio!"_s);

        banco().execute(u"UPDATE tulva_mat.nota_entrada_divergencia SET situacao = 'P' WHERE sequencial_nota_entrada = 12732"_s);
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_EnviarAnaliseClick();
        EXPECT_EQ(situacoes(), u"D/-"_s);
        EXPECT_EQ(detalhe->b_EnviarAnalise->text(), u"Enviar para Análise"_s);
        EXPECT_EQ(detalhe->b_conferir_nota->text(), u"&Fechar Nota"_s);
    });
}

// With payment approval on, company 81 lets the creator approve (PERMITE_APROVACAO_CRIADOR 1,
// APROVA_TITULO_FECHAMENTO_NOTA 0): an approved title of a species that needs approval refuses
// the reopening to a user outside the approval type's hierarchy, and allows it to one inside.
TEST_F(ConferirNotaJanela, ApprovedTitlesRefuseTheReopeningToAUserOutsideTheHierarchy)
{
    banco().execute(u"UPDATE tulva.config_tulva SET aprovacao_pagamento = 1"_s);
    NoDetalhe(12731, [&] {
        detalhe->b_conferir_notaClick();
        ASSERT_TRUE(Estado(12731).startsWith(u"F|"_s));
        banco().execute(u"UPDATE tulva_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 12731"_s);
        Clica();
        EXPECT_TRUE(Estado(12731).startsWith(u"F|estoque=2|"_s)) << Estado(12731).toStdString();
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_EQ(Mensagens().first(), entry_notes::detail::kRecusaTitulosAprovados);

        banco().execute(u"INSERT INTO tulva_ger.alcada_hierarquia (id_alcada_hierarquia, codigo_alcada, codigo_funcionario, tipo) "
                        u"VALUES (12731, 12731, 12731, 'A')"_s);
        Clica();
        EXPECT_TRUE(Estado(12731).startsWith(u"A|estoque=0|"_s)) << Estado(12731).toStdString();
        EXPECT_EQ(Mensagens().size(), 1);
    });
}

// The close's commit hook posts the reclassification of a note with a composed item; a webhook
// that answers anything but OK undoes the whole close: no manifest, stock, observation, lot mark
// or divergence stays, and the window's row keeps its situation without a webhook to send.
TEST_F(ConferirNotaJanela, AFailingWebhookLeavesTheNoteAsItWas)
{
    for (const char* sql : {
             "INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url) VALUES (81241, 'TelvarroWebhooks', 'http://127.0.0.1:9')",
             "INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES (81241, 81241, 'Reclassificacao')",
             "INSERT INTO tulva_fis.tipo_item_efd VALUES ('04', 'Produto Acabado') ON CONFLICT DO NOTHING",
             "INSERT INTO tulva_mat.material (codigo_material, nome, codigo_tipo_item_efd) VALUES (81911, 'Dianteiro bovino', '00'), "
             "(81912, 'Acém', '04')",
             "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES "
             "(819110, 819110, 'Dianteiro bovino', 81911), (819120, 819120, 'Acém', 81912)",
             "INSERT INTO tulva_mat.conta_corrente_estoque (sequencial_material, codigo_material, codigo_almoxarifado, operacao, quantidade) "
             "VALUES (81913, 81912, 1, 'E', 12)",
             "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, "
             "sequencial_item_entrada) VALUES (12731, 81911, 2, 1, 127319)",
             "INSERT INTO tulva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material, "
             "quantidade, sequencial_estoque) VALUES (127319, 127319, 81912, 12, 81913)"})
        banco().execute(QString::fromUtf8(sql));
    auto pares = std::make_shared<IntegracoesRoteirizadas>();
    fiscal_docs::integrations::DefineIntegracoes(pares);
    pares->respostasReclassificacao = QStringList{u"Nota sem composição"_s};
    const QString antes = Estado(12731);
    QString erro;
    NoDetalhe(12731, [&] {
        try {
            detalhe->b_conferir_notaClick();
            ADD_FAILURE() << "closed";
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(console->Q_Nota_Entrada().field(u"SITUACAO"_s).asString(), u"A"_s);
        EXPECT_EQ(detalhe->EnviaWebHooks, u"N"_s);
    });
    ASSERT_EQ(pares->chamadas.size(), 1);
    EXPECT_TRUE(pares->chamadas.first().startsWith(u"reclassificacao:12731:I:"_s)) << pares->chamadas.first().toStdString();
    EXPECT_TRUE(erro.contains(u"Nota sem composição"_s)) << erro.toStdString();
    EXPECT_EQ(Estado(12731), antes);
    for (const char* sql : {"DELETE FROM tulva_mat.item_entrada_composto WHERE id_item_entrada_composto = 127319",
                            "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127319",
                            "DELETE FROM tulva_mat.conta_corrente_estoque WHERE sequencial_material = 81913",
                            "DELETE FROM tulva_ven.produto WHERE sequencial_produto IN (819110, 819120)",
                            "DELETE FROM tulva_mat.material WHERE codigo_material IN (81911, 81912)",
                            "DELETE FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 81241",
                            "DELETE FROM tulva_mat.integracao_api WHERE id_integracao_api = 81241"})
        banco().execute(QString::fromUtf8(sql));
}

// Driven by an import: the SEFAZ refusal reaches the import as an error with no message shown,
// and the close is a savepoint of the import's unit, so the import's rollback takes it all back.
TEST_F(ConferirNotaJanela, AnImportGetsTheRefusalAsAnErrorAndTheCloseInsideItsUnit)
{
    const QString antes = Estado(12731);
    NoDetalhe(12731, [&] {
        entry_notes::NotaGeradaPorXML = true;
        detalhe->defineNotaImportacao(12731);
        banco().execute(u"UPDATE tulva_fis.mde_consultaretorno SET situacao_nfe = 'CANCELADA' WHERE id_mdeconsultaretorno = 12731"_s);
        EXPECT_THROW(detalhe->b_conferir_notaClick(), platform::Error);
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(u'\n').toStdString();
        banco().execute(u"UPDATE tulva_fis.mde_consultaretorno SET situacao_nfe = 'AUTORIZADA' WHERE id_mdeconsultaretorno = 12731"_s);
        {
            platform::Transaction importacao(banco());
            detalhe->b_conferir_notaClick();
            EXPECT_TRUE(Estado(12731).startsWith(u"F|estoque=2|manifestos=1|"_s)) << Estado(12731).toStdString();
            importacao.rollback();
        }
        entry_notes::NotaGeradaPorXML = false;
    });
    entry_notes::NotaGeradaPorXML = false;
    EXPECT_EQ(Estado(12731), antes);
}

} // namespace
} // namespace tulva::test

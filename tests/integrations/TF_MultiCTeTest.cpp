// The Multi CTe window, real widgets offscreen on real PostgreSQL against the platform's stand-in,
// over romaneio 1771 of seed `multicte`: a load never sent (header, grid, "Envia", the buttons of
// the later operations disabled), the tick box and the selection buttons, and the three notes
// sent through "Envia" with the progress pane's lines and the refresh after it, then "Reenvia"
// with only the resend's lines left in the pane; a load of 60
// notes whose "Selecionar Todos" asks whether to tick only the first 50, answered Yes and No; and
// "Resolve" after a send, then "Cancela" through the reason dialog.
#include "integrations/tms_console/TF_MultiCTe.h"
#include "integrations/tms_console/CancelamentoMultiCTe.h"
#include "integrations/tms_console/TF_MultiCTeMotivoCancelamento.h"

#include "frame/Sessao.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/MemDataset.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::tms_console;

namespace {

class JanelaMultiCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 177"),
                       {{QStringLiteral("url"), servico.urlTms()}});
        servico.defineToken(QStringLiteral("token-multicte-teste"));
        janela = std::make_unique<TF_MultiCTe>(*banco);
        janela->SequencialRomaneio = 1771;
    }
    QList<int> ticks() const
    {
        QList<int> s;
        const auto& sel = janela->Q_NotasFiscais->field(QStringLiteral("SEL"));
        for (int i = 0; i < janela->Q_NotasFiscais->recordCount(); ++i) s << janela->Q_NotasFiscais->valueAt(i, sel).toInt();
        return s;
    }
    int valor(const QString& sql) { return banco->scalar(sql).toInt(); }

    std::unique_ptr<platform::Connection> banco;
    host::ServicoSoapLocal servico;
    test::ScriptedUi ui;
    std::unique_ptr<TF_MultiCTe> janela;
};

TEST_F(JanelaMultiCTe, ALoadNeverSentAndTheSelectionButtons)
{
    janela->show();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Multi CTe"));
    EXPECT_EQ(janela->lblRomaneio->text(), QStringLiteral("1771"));
    EXPECT_EQ(janela->lblSituacaoCarga->text(), QStringLiteral("Aguardando Envio"));
    EXPECT_EQ(janela->lblMDFeSituacao->text(), QStringLiteral("Não Emitido"));
    EXPECT_EQ(janela->btnEnviarNFe->text(), QStringLiteral("Envia"));
    EXPECT_TRUE(janela->btnEnviarNFe->isEnabled());
    // "Resolve" and "Cancela" wait for a sent load, without a hint: their operations are here.
    for (QPushButton* b : {janela->btnResolveNFe, janela->btnCancelaNFe}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }
    // No CT-e and no MDF-e authorised: their PDF buttons disabled.
    for (QPushButton* b : {janela->btnVisualizaCTe, janela->btnImprimeCTe, janela->btnVisualizaMDFe, janela->btnImprimeMDFe})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The grid: the load's three notes by number, in two bands, only the tick box editable.
    ASSERT_EQ(janela->Q_NotasFiscais->recordCount(), 3);
    const auto& documento = janela->Q_NotasFiscais->field(QStringLiteral("NUMERO_DOCUMENTO"));
    const auto& integrado = janela->Q_NotasFiscais->field(QStringLiteral("CTE_INTEGRADO"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(janela->Q_NotasFiscais->valueAt(i, documento).toInt(), 501 + i);
        EXPECT_EQ(janela->Q_NotasFiscais->valueAt(i, integrado).toString(), QStringLiteral("NÃO"));
    }
    const auto bandas = janela->grdNotasFiscais->bands();
    ASSERT_EQ(bandas.size(), 2);
    EXPECT_EQ(bandas[0].caption, QStringLiteral("Notas Fiscais Emitidas"));
    EXPECT_EQ(bandas[1].caption, QStringLiteral("MultiCTe"));
    for (const auto& c : janela->grdNotasFiscais->columns())
        EXPECT_EQ(c.readOnly, c.fieldName != u"SEL") << c.fieldName.toStdString();

    // Authorised notes open unticked; the buttons tick, invert twice and untick, the database
    // untouched (three notes: no question).
    EXPECT_EQ(ticks(), QList<int>({0, 0, 0}));
    janela->b_SelecionarTodos->click();
    EXPECT_EQ(ticks(), QList<int>({1, 1, 1}));
    EXPECT_EQ(janela->QuantidadeSelecionados(), 3);
    janela->Q_NotasFiscais->first();
    janela->Q_NotasFiscais->next();
    janela->Q_NotasFiscais->edit();
    janela->Q_NotasFiscais->field(QStringLiteral("SEL")).setValue(0);
    janela->Q_NotasFiscais->post();
    janela->b_InverterSelecao->click();
    EXPECT_EQ(ticks(), QList<int>({0, 1, 0}));
    janela->b_InverterSelecao->click();
    EXPECT_EQ(ticks(), QList<int>({1, 0, 1}));
    janela->b_DesmarcarTodos->click();
    EXPECT_EQ(ticks(), QList<int>({0, 0, 0}));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(servico.chamadas().size(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")), 0);
}

TEST_F(JanelaMultiCTe, ThreeNotesSentThroughEnvia)
{
    janela->show();
    janela->btnEnviarNFe->click();
    QStringList operacoes;
    for (const auto& c : servico.chamadas()) operacoes << c.operacao;
    const QString texto = janela->RichProgresso->toPlainText();
    EXPECT_EQ(operacoes, QStringList({"AdicionarCarga", "AdicionarCarga", "AdicionarCarga", "BuscarSituacaoCarga"})) << texto.toStdString();
    const auto cargas = servico.cargasTms();
    ASSERT_EQ(cargas.size(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771")), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT protocolo_integracao FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")),
              cargas[0].protocolo);
    // The progress pane's lines, the token never among them, and the refresh after the send.
    EXPECT_TRUE(texto.contains(QStringLiteral("Validação das configurações da API concluído."))) << texto.toStdString();
    for (const char* nota : {"501", "502", "503"})
        EXPECT_TRUE(texto.contains(QStringLiteral("NFe: %1 adicionada a carga com sucesso!").arg(QLatin1String(nota)))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("token-multicte-teste")));
    EXPECT_EQ(janela->lblSituacaoCarga->text(), QStringLiteral("Aguardando NFe"));
    EXPECT_EQ(janela->btnEnviarNFe->text(), QStringLiteral("Reenvia"));
    EXPECT_TRUE(janela->btnResolveNFe->isEnabled());
    EXPECT_TRUE(janela->btnCancelaNFe->isEnabled());
    ASSERT_EQ(janela->Q_NotasFiscais->recordCount(), 3);
    const auto& item = janela->Q_NotasFiscais->field(QStringLiteral("ID_ITEM_MULTICTE"));
    for (int i = 0; i < 3; ++i) EXPECT_GT(janela->Q_NotasFiscais->valueAt(i, item).toDouble(), 0);
    test::SalvaRetrato(*janela, QStringLiteral("multicte_envio.png"));

    // "Reenvia" starts a new run (the stand-in refuses the closed load); the pane shows only its
    // lines, none of the first run's.
    janela->btnEnviarNFe->click();
    const QString reenvio = janela->RichProgresso->toPlainText();
    EXPECT_EQ(reenvio.count(QStringLiteral("Iniciando Validação das configurações da API.")), 1) << reenvio.toStdString();
    EXPECT_TRUE(reenvio.contains(QStringLiteral("Preparando o reenvio da NFe: 501"))) << reenvio.toStdString();
    EXPECT_FALSE(reenvio.contains(QStringLiteral("Preparando o envio da NFe"))) << reenvio.toStdString();
    EXPECT_FALSE(reenvio.contains(QStringLiteral("adicionada a carga com sucesso!"))) << reenvio.toStdString();
    EXPECT_FALSE(reenvio.contains(QStringLiteral("token-multicte-teste")));
}

// Romaneio 1779 of company 177: 60 orders and notes 701 to 760 in three situations, every
// fourth "P" (in processing: ticked by the query), the next "T" (transmitted), the rest "A".
QString SituacaoSessenta(int n) { return n % 4 == 0 ? QStringLiteral("P") : n % 4 == 1 ? QStringLiteral("T") : QStringLiteral("A"); }

TEST_F(JanelaMultiCTe, SixtyNotesAskWhetherToTickOnlyTheFirstFifty)
{
    banco->execute(QStringLiteral(R"(DO $t$ BEGIN
        IF NOT EXISTS (SELECT 1 FROM tulva_ven.romaneio WHERE sequencial_romaneio = 1779) THEN
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, sequencial_transportadora,
                                            placa_veiculo, uf_placa, tipo_transporte, codigo_motorista, id_tipo_operacao_transp)
            VALUES (1779, 177, '2026-12-28', 1771, 'ABC 1D23', 'SC', 'PR', 1771, 1771);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
                                          sequencial_romaneio, ordem_carregamento, reentrega)
            SELECT 1779000 + n, 1779000 + n, 177, 17721, 'F', 1779, n, 0 FROM generate_series(1, 60) n;
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie, codigo_empresa, modelo, especie,
                                               id_entidade_dest, codigo_entidade_dest, nome_dest, tipo_dest, valor_total,
                                               sequencial_romaneio, sequencial_pedido, data_emissao)
            SELECT 1779000 + n, CASE n % 4 WHEN 0 THEN 'P' WHEN 1 THEN 'T' ELSE 'A' END, 700 + n, '1', 177, '55', 'NFE',
                   17721, 17721, 'Mercado Central Ltda', 'J', 100 + n, 1779, 1779000 + n, '2026-12-28'
              FROM generate_series(1, 60) n;
            INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                              sequencial_romaneio, codigo_empresa, especie, valor_total_nota, codigo_cliente, data_emissao)
            SELECT 1779000 + n, 700 + n, '1', 'A', 1779000 + n, 1779000 + n, 1779, 177, 'NFE', 100 + n, 17721, '2026-12-28'
              FROM generate_series(1, 60) n;
        END IF;
    END $t$)"));
    janela->SequencialRomaneio = 1779;
    janela->show();
    ASSERT_EQ(janela->Q_NotasFiscais->recordCount(), 60);
    QList<int> padrao, cinquenta, todas;
    for (int n = 1; n <= 60; ++n) {
        padrao << (SituacaoSessenta(n) == u"P" ? 1 : 0);
        cinquenta << (n <= 50 || SituacaoSessenta(n) == u"P" ? 1 : 0);
        todas << 1;
    }
    EXPECT_EQ(ticks(), padrao);

    // Yes: the first 50 rows ticked; beyond them "A" and "T" unticked, "P" as the query gives it.
    ui.answer(QMessageBox::Yes);
    janela->b_SelecionarTodos->click();
    ASSERT_EQ(ui.messages().size(), 1);
    const platform::MessageRequest pergunta = ui.messages()[0];
    EXPECT_EQ(pergunta.text, QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"));
    EXPECT_EQ(pergunta.title(), QStringLiteral("Atenção"));
    EXPECT_EQ(pergunta.icon, QMessageBox::Question);
    EXPECT_EQ(pergunta.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(ticks(), cinquenta);
    EXPECT_EQ(janela->QuantidadeSelecionados(), 50 + 3);
    // Inverted twice, the ticks come back.
    janela->b_InverterSelecao->click();
    janela->b_InverterSelecao->click();
    EXPECT_EQ(ticks(), cinquenta);

    // No: all 60 ticked, from the query's defaults again.
    ui.answer(QMessageBox::No);
    janela->b_SelecionarTodos->click();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[1].text, pergunta.text);
    EXPECT_EQ(ticks(), todas);
    EXPECT_EQ(janela->QuantidadeSelecionados(), 60);

    // Unticking asks nothing; the ticks were never written.
    janela->b_DesmarcarTodos->click();
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ticks(), QList<int>(60, 0));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1779")), 0);
    EXPECT_EQ(servico.chamadas().size(), 0);
}

// "Resolve" after the send: the pane's lines, the load ready for transport with its MDF-e, the
// grid's CT-e; then "Cancela": the dialog left with "&Sair" (nothing sent, the state still asked),
// then a reason of 19 characters refused with the dialog open and one of 20 (a line break
// counting two) sent with the database user.
TEST_F(JanelaMultiCTe, ResolveThenCancelThroughTheReasonDialog)
{
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc/>' WHERE sequencial_romaneio = 1771"));
    const auto operacoes = [&] {
        QStringList s;
        for (const auto& c : servico.chamadas()) s << c.operacao;
        return s;
    };
    janela->show();
    janela->btnEnviarNFe->click();
    ASSERT_TRUE(janela->btnResolveNFe->isEnabled());
    janela->btnResolveNFe->click();
    const QString texto = janela->RichProgresso->toPlainText();
    for (const char* nota : {"501", "502", "503"})
        EXPECT_TRUE(texto.contains(QStringLiteral("Envio do XML da NFe: %1 realizado com sucesso!").arg(QLatin1String(nota)))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Token NFe integrado com sucesso!")), 3) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Busca de CTEs por Carga realizada com sucesso!"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Erro"))) << texto.toStdString();
    const auto cargas = servico.cargasTms();
    ASSERT_EQ(cargas.size(), 1);
    EXPECT_EQ(janela->lblSituacaoCarga->text(), DescricaoSituacaoCarga(QStringLiteral("ProntoTransporte")));
    EXPECT_EQ(janela->lblMDFeSituacao->text(), DescricaoSituacaoMDFe(QStringLiteral("A")));
    EXPECT_EQ(janela->lblMDFeNumero->text(), QStringLiteral("%1 - 1").arg(cargas[0].chaveMDFe.mid(25, 9).toInt()));
    ASSERT_EQ(janela->Q_NotasFiscais->recordCount(), 3);
    const auto& numero = janela->Q_NotasFiscais->field(QStringLiteral("CTE_NUMERO"));
    const auto& situacao = janela->Q_NotasFiscais->field(QStringLiteral("DESCRICAO_CTE_SITUACAO"));
    const auto& integrado = janela->Q_NotasFiscais->field(QStringLiteral("CTE_INTEGRADO"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(janela->Q_NotasFiscais->valueAt(i, numero).toInt(), cargas[0].pedidos[i].chaveCTe.mid(25, 9).toInt()) << i;
        EXPECT_EQ(janela->Q_NotasFiscais->valueAt(i, situacao).toString(), DescricaoSituacaoCTe(QStringLiteral("A"))) << i;
        EXPECT_EQ(janela->Q_NotasFiscais->valueAt(i, integrado).toString(), QStringLiteral("SIM")) << i;
    }
    test::SalvaRetrato(*janela, QStringLiteral("multicte_resolve.png"));

    // "&Sair": nothing sent, the load's state still asked.
    ui.onModal([](QDialog& d) -> int {
        auto& m = static_cast<TF_MultiCTeMotivoCancelamento&>(d);
        m.B_Sair->click();
        return m.result();
    });
    servico.limpaChamadas();
    janela->btnCancelaNFe->click();
    EXPECT_EQ(operacoes(), QStringList({"BuscarSituacaoCarga"}));

    ui.onModal([&](QDialog& d) -> int {
        auto& m = static_cast<TF_MultiCTeMotivoCancelamento&>(d);
        // Shown again, the box opens empty.
        m.hide();
        m.edtMotivo->setPlainText(QStringLiteral("de uma vez anterior"));
        m.show();
        EXPECT_TRUE(m.edtMotivo->toPlainText().isEmpty());
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Motivo Cancelamento Carga MultiCTe"));
        EXPECT_EQ(m.lblMotivo->text(), QStringLiteral("Motivo Cancelamento"));
        EXPECT_EQ(m.B_Confirmar->text(), QStringLiteral("&Confirmar"));
        EXPECT_EQ(m.B_Confirmar->toolTip(), QStringLiteral("Fechar a tela"));
        m.edtMotivo->setPlainText(QStringLiteral("Carga\nremontada ho")); // 5 + 2 + 12 = 19
        m.B_Confirmar->click();
        EXPECT_EQ(ui.texts(), QStringList({QString::fromUtf8(kMotivoCancelamentoCurto)}));
        EXPECT_NE(m.result(), int(QDialog::Accepted));
        EXPECT_TRUE(m.isVisible());
        m.edtMotivo->setPlainText(QStringLiteral("Carga\nremontada hoj")); // 20
        test::SalvaRetrato(m, QStringLiteral("multicte_cancelamento.png"));
        m.B_Confirmar->click();
        return m.result();
    });
    servico.limpaChamadas();
    janela->btnCancelaNFe->click();
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(operacoes(), QStringList({"SolicitarCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDaCarga", "BuscarSituacaoCarga"}));
    EXPECT_EQ(servico.cargasTms()[0].motivoCancelamento, QStringLiteral("Carga\r\nremontada hoj"));
    EXPECT_EQ(servico.cargasTms()[0].usuarioCancelamento, banco->scalar(QStringLiteral("SELECT upper(session_user)")).toString());
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT situacao_cancelamento FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")).toString(),
              QStringLiteral("E"));
    const QString depois = janela->RichProgresso->toPlainText();
    EXPECT_TRUE(depois.contains(QStringLiteral("Cancelamento de Carga realizada com sucesso!"))) << depois.toStdString();
    EXPECT_TRUE(depois.contains(QStringLiteral("Consulta do Cancelamento de Carga realizada com sucesso!"))) << depois.toStdString();
}

} // namespace

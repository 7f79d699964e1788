// The Multi CTe window, real widgets offscreen on real PostgreSQL against the platform's stand-in,
// over romaneio 1771 of seed `multicte`: a load never sent (header, grid, "Envia", the buttons of
// the later operations disabled), the tick box and the selection buttons, and the three notes
// sent through "Envia" with the progress pane's lines and the refresh after it.
#include "integrations/tms_console/TF_MultiCTe.h"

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
    for (QPushButton* b : {janela->btnResolveNFe, janela->btnCancelaNFe, janela->btnVisualizaCTe, janela->btnImprimeCTe,
                           janela->btnVisualizaMDFe, janela->btnImprimeMDFe}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }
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
    EXPECT_FALSE(janela->btnResolveNFe->isEnabled());
    ASSERT_EQ(janela->Q_NotasFiscais->recordCount(), 3);
    const auto& item = janela->Q_NotasFiscais->field(QStringLiteral("ID_ITEM_MULTICTE"));
    for (int i = 0; i < 3; ++i) EXPECT_GT(janela->Q_NotasFiscais->valueAt(i, item).toDouble(), 0);
    test::SalvaRetrato(*janela, QStringLiteral("multicte_envio.png"));
}

} // namespace

// The console's emission modes headless against the stand-in: the mode change per family as the
// server records it, FS-DA forbidden (refused, drawn grey), the certificate strip by days left,
// and a failed probe with its refusals.
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

class ModosConsole : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        frame::GravaClausulaIn(banco(), 14, 71);
        janela = std::make_unique<TF_eDoc>(nullptr, [] { ConfiguracaoEdoc k; k.tempoLimiteMs = 20000; return k; }());
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    void noConsole(const std::function<void(TF_eDoc&)>& passo)
    {
        ui.onModal([passo](QDialog& d) {
            passo(static_cast<TF_eDoc&>(d));
            return int(QDialog::Accepted);
        });
        janela->gerenciarRomaneio();
    }
    QStringList modosPedidos(const QString& familia) const
    {
        QStringList v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == QStringLiteral("/ManagerAPIWeb/%1/modo").arg(familia) && !c.campo("Modo").isEmpty()) v << c.campo("Modo");
        return v;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

TEST_F(ModosConsole, ModeChangesPerFamily)
{
    noConsole([&](TF_eDoc& j) {
        // Company 1 is in MS: its SVC is SVC-RS.
        ASSERT_EQ(j.comboModo->itemText(2).toStdString(), "SVC-RS");
        ui.answer(QMessageBox::Yes);
        j.comboModo->setCurrentIndex(2);
        emit j.comboModo->activated(2);
        EXPECT_TRUE(j.GroupBoxMotivoContingencia->isVisibleTo(&j));
        ui.answer(QMessageBox::No);
        j.comboModo->setCurrentIndex(0);
        emit j.comboModo->activated(0);
        ui.answer(QMessageBox::Yes);
        emit j.comboModo->activated(0);
        EXPECT_FALSE(j.GroupBoxMotivoContingencia->isVisibleTo(&j));
        j.alterarModo(FamiliaModo::CTe, "SVC-SP");
        j.alterarModo(FamiliaModo::MDFe, "CONTINGENCIA");
    });
    EXPECT_EQ(modosPedidos("nfe"), (QStringList{"SVCRS", "Normal"})) << "No asks nothing";
    EXPECT_EQ(modosPedidos("cte"), QStringList{"SVCSP"});
    EXPECT_EQ(modosPedidos("mdfe"), QStringList{"CONTINGENCIA"});
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência SVC-RS\rInforme o Motivo da Contingência.")));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Modo de Emissão alterado com sucesso para Normal")));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.")));
}

TEST_F(ModosConsole, AFailedChangeShowsTheErrorAndReadsTheStatusAgain)
{
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/modo"), {200, "EXCEPTION|EModo|Modo recusado", 0});
    int status = 0;
    noConsole([&](TF_eDoc& j) {
        servidor.limpaChamadas();
        ui.answer(QMessageBox::Yes);
        j.comboModo->setCurrentIndex(3);
        emit j.comboModo->activated(3);
        for (const auto& c : servidor.chamadas()) status += c.caminho == u"/ManagerAPIWeb/nfe/status";
        EXPECT_EQ(j.comboModo->currentIndex(), 0) << "the server's mode shown again";
    });
    EXPECT_EQ(status, 1);
    bool erro = false;
    for (const QString& t : ui.texts()) erro |= t.startsWith("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r");
    EXPECT_TRUE(erro) << ui.texts().join('|').toStdString();
}

TEST_F(ModosConsole, ForbiddenFsdaIsRefused)
{
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 1"));
    noConsole([&](TF_eDoc& j) {
        EXPECT_FALSE(j.vPermiteContigenciaFSDA);
        servidor.limpaChamadas();
        j.comboModo->setCurrentIndex(1);
        emit j.comboModo->activated(1);
        EXPECT_EQ(j.comboModo->currentIndex(), 0);
        // The second item of the MDF-e list is refused the same way.
        j.comboModo->clear();
        j.comboModo->addItems(ItensModo(FamiliaModo::MDFe, {}));
        j.comboModo->setCurrentIndex(1);
        emit j.comboModo->activated(1);
        EXPECT_EQ(j.comboModo->currentIndex(), 0);
        j.comboModo->clear();
        j.comboModo->addItems(ItensModo(FamiliaModo::NFe, "SVC-AN"));
        j.comboModo->showPopup();
        test::SalvaRetrato(*j.comboModo->view()->window(), QStringLiteral("modo-fsda.png"));
        j.comboModo->hidePopup();
    });
    EXPECT_EQ(ui.texts().count(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.")), 2);
    EXPECT_EQ(modosPedidos("nfe"), QStringList{});
}

TEST_F(ModosConsole, CertificateStripByDaysLeft)
{
    struct Caso {
        int dias; // none below -100: an empty reply
        const char* texto;
        bool vermelha;
    };
    const Caso casos[] = {
        {50, "", false},
        {49, "Faltam 49 Dia(s) para vencer o Certificado Digital!", true},
        {0, "O Certificado Digital Vence Hoje!", true},
        {-1, "O Certificado Digital expirou!", true},
        {-1000, "Data de Validade do Certificado não encontrada!", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        const QString data = c.dias < -100 ? QString() : QDate::currentDate().addDays(c.dias).toString("dd/MM/yyyy") + " 23:59:59";
        servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/modo"), {200, data.toUtf8(), 0});
        servidor.limpaChamadas();
        QString faixa, dataMostrada, estilo;
        janela = std::make_unique<TF_eDoc>(nullptr, [] { ConfiguracaoEdoc k; k.tempoLimiteMs = 20000; return k; }());
        frame::GravaClausulaIn(banco(), 14, 71);
        noConsole([&](TF_eDoc& j) {
            faixa = j.lblInfoCertificado->text();
            dataMostrada = j.lblInfoDataCertificado->text();
            estilo = j.lblInfoDataCertificado->styleSheet();
        });
        EXPECT_EQ(faixa, QString::fromUtf8(c.texto));
        EXPECT_EQ(estilo.contains("red"), c.vermelha);
        if (!data.isEmpty()) {
            EXPECT_EQ(dataMostrada, data);
        }
        bool pedido = false;
        for (const auto& ch : servidor.chamadas())
            if (ch.consulta.startsWith("GETVENCIMENTOCERTIFICADO&")) {
                pedido = true;
                EXPECT_EQ(ch.consulta, "GETVENCIMENTOCERTIFICADO&Grupo=grupo%201&CNPJ=12345678000190") << "values encoded";
            }
        EXPECT_TRUE(pedido);
    }
}

TEST_F(ModosConsole, AFailedProbeLeavesTheConsoleWithoutControl)
{
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/modo"), {503, "fora", 0});
    noConsole([&](TF_eDoc& j) {
        EXPECT_TRUE(j.FSemControle);
        EXPECT_TRUE(j.pnlStatusComunicacaoManager->isVisibleTo(&j));
        j.btnEnvia->setEnabled(true);
        j.btnEnvia->click();
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.")));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.")));
    for (const auto& c : servidor.chamadas()) EXPECT_NE(c.caminho, "/ManagerAPIWeb/nfe/status") << "no status after a failed probe";
}

// Back on the romaneio tab the print caption is the NF-e's, whatever another tab left there.
TEST_F(ModosConsole, TheRomaneioTabShowsItsButtonsAndTheDanfeCaption)
{
    noConsole([&](TF_eDoc& j) {
        j.lblImprime->setText("DAMDFE");
        j.btnEncerra->show();
        j.btnTermoCompromisso->hide();
        servidor.limpaChamadas();
        j.configurarAbaAtiva();
        EXPECT_EQ(j.lblImprime->text().toStdString(), "DANFE");
        EXPECT_FALSE(j.btnEncerra->isVisibleTo(&j));
        EXPECT_TRUE(j.btnTermoCompromisso->isVisibleTo(&j));
        EXPECT_EQ(j.comboModo->count(), 4);
    });
}

// The NF-e and NFS-e inutilization dialog headless on real PostgreSQL against the stand-in: the
// request as the stand-in recorded it (fields in order and encoded, the company's CNPJ in the
// cookie), the row stored only after acceptance with its company and protocol, a refusal and a
// validation failure storing nothing, the NFS-e path and history, and the console's MDF-e branch.
#include "fiscal_docs/console/TF_Inutilizacao_eDoc.h"
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

// Holds the characters that break a form body when sent raw: "&" ends a field, "=" parts name from
// value and "%" starts an escape. The accented letters add two-byte UTF-8 sequences.
const QString kMotivo = QStringLiteral("Pulo de numeração & série = 100% ok");
const QString kCaminho = QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");

// The console, its dialogs and the checks work inside one transaction that is never committed, so
// each test starts from the seeds alone.
class Inutilizacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the seeds, so the rollback in TearDown removes them along with whatever the
        // dialog stored.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        // The server's port is known only once it is running, so the seeded parameters of
        // companies 1 and 3 are pointed at it here, before the console is built.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa IN (1, 3)"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        frame::GravaClausulaIn(banco(), 14, 71);
        janela = std::make_unique<TF_eDoc>(nullptr, [] { ConfiguracaoEdoc k; k.tempoLimiteMs = 20000; return k; }());
    }
    void TearDown() override
    {
        // Destroyed while the transaction is still open, so that any write it makes on this
        // session is undone too.
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // The console opened on romaneio 71 (company 1); `passo` runs inside the inutilization dialog
    // its "Inutiliza" opens.
    void noDialogo(const std::function<void(TF_Inutilizacao_eDoc&)>& passo)
    {
        // The handler must be in place before gerenciarRomaneio() opens the console, which blocks
        // until closed. Inside it, the handler for the inner dialog is registered before the click
        // for the same reason. Swapping the two would hand a window to the wrong static_cast.
        ui.onModal([this, passo](QDialog& d) {
            auto& j = static_cast<TF_eDoc&>(d);
            ui.onModal([passo](QDialog& i) {
                passo(static_cast<TF_Inutilizacao_eDoc&>(i));
                return int(QDialog::Accepted);
            });
            // Calls made while the console was opening are dropped, so the tests count only what
            // the dialog sends.
            servidor.limpaChamadas();
            j.btnInutiliza->click();
            return int(QDialog::Accepted);
        });
        frame::GravaClausulaIn(banco(), 14, 71);
        janela->gerenciarRomaneio();
    }
    // The motive is a parameter here because the tests also need one that is too short.
    static void digita(TF_Inutilizacao_eDoc& d, const QString& serie, const QString& inicial, const QString& final_,
                       const QString& motivo)
    {
        d.edSerie->setText(serie);
        d.edFaixaInicial->setText(inicial);
        d.edFaixaFinal->setText(final_);
        d.edMotivo->setText(motivo);
    }
    // Counts the whole table without a filter, so expecting 0 means that no company got a row.
    qint64 linhas() { return banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.inutilizacao_nfe")).toLongLong(); }
    // Takes the path because the NF-e and NFS-e modes send to different ones, and a test may need
    // to show that one of them stayed unused.
    QList<host::ServicoEmissaoLocal::Chamada> chamadas(const QString& caminho) const
    {
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == caminho) v << c;
        return v;
    }

    // The order matters on destruction, which runs backwards: the console first, then the server
    // it calls, and the connection at the end.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

TEST_F(Inutilizacao, AcceptedRangeIsSentEncodedAndStoredWithItsCompany)
{
    // A reply without commas: the text is what follows the protocol, "102 " first.
    servidor.substitui(kCaminho, {200, "135260000012345|102|Inutilizacao de numero homologado", 0});
    // Read from the database clock, so the expected "Ano" follows the calendar; 2026 gives
    // "Ano=26".
    const int ano = banco().scalar(QStringLiteral("SELECT CAST(to_char(localtimestamp, 'YY') AS int)")).toInt();
    noDialogo([&](TF_Inutilizacao_eDoc& d) {
        EXPECT_EQ(d.cbOperacao->currentText().toStdString(), "1 - Saída");
        digita(d, "1", "10", "10", kMotivo);
        // Index 0 differs from the default "1 - Saída", so the 0 found later in indicador_operacao
        // comes from this choice and not from the default.
        d.cbOperacao->setCurrentIndex(0);
        // The answer has to wait in the queue, since the confirmation appears while click() is
        // running.
        ui.answer(QMessageBox::Yes);
        d.B_Grava->click();
        // The protocol is the part of the reply before the first bar.
        EXPECT_EQ(d.protocolo().toStdString(), "135260000012345");
        EXPECT_EQ(d.Q_Historico->recordCount(), 1);
        EXPECT_TRUE(d.edSerie->text().isEmpty()) << "the entry is emptied for the next range";
        // Typed only to fill the form for the picture. It is not sent, which is why one call is
        // expected below.
        digita(d, "1", "20", "25", QStringLiteral("Faixa pulada pelo sistema"));
        test::SalvaRetrato(d, QStringLiteral("inutilizacao-nfe.png"));
    });
    const auto enviados = chamadas(kCaminho);
    ASSERT_EQ(enviados.size(), 1);
    const auto& c = enviados[0];
    EXPECT_EQ(c.metodo.toStdString(), "POST");
    EXPECT_TRUE(c.loginAceito);
    EXPECT_EQ(c.cookieCnpj.toStdString(), "12345678000190");
    QStringList campos;
    for (const auto& [n, v] : c.campos) campos << n + u'=' + v;
    // Compared as a list, so a field out of place fails as well as a wrong value. These are
    // decoded fields; the raw body is checked next.
    EXPECT_EQ(campos, (QStringList{"Grupo=grupo 1", "CNPJ=12345678000190", QStringLiteral("Ano=%1").arg(ano), "Serie=1",
                                   "NFIni=10", "NFFin=10", QStringLiteral("Justificativa=") + kMotivo}));
    // A space may be written as %20 or as "+", and both decode to a space in a form body, so
    // either is accepted. The other characters have one expected form: "ç" is %C3%A7, "&" is %26
    // and "%" is %25.
    EXPECT_TRUE(c.corpo.contains("Justificativa=Pulo%20de%20numera%C3%A7%C3%A3o%20%26%20s%C3%A9rie%20%3D%20100%25%20ok")
                || c.corpo.contains("Justificativa=Pulo+de+numera%C3%A7%C3%A3o+%26+s%C3%A9rie+%3D+100%25+ok"))
        << c.corpo.toStdString();
    // The bar between code and text comes out as a space: "102|Inutilizacao" is shown as "102
    // Inutilizacao".
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("102 Inutilizacao de numero homologado")));
    // The last column joins two checks into one boolean: the creator is the database user of this
    // session and the creation date is filled.
    const platform::Result r = banco().exec(QStringLiteral(
        "SELECT serie, numero_inicial, numero_final, motivo, codigo_empresa, numero_protocolo, indicador_operacao, "
        "usuario_criacao = tulva.usuario_banco() AND data_criacao IS NOT NULL FROM tulva_mat.inutilizacao_nfe"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 1);
    EXPECT_EQ(r.value(0, 1).toInt(), 10);
    EXPECT_EQ(r.value(0, 2).toInt(), 10);
    EXPECT_EQ(r.value(0, 3).toString(), kMotivo);
    EXPECT_EQ(r.value(0, 4).toInt(), 1);
    EXPECT_EQ(r.value(0, 5).toString().toStdString(), "135260000012345");
    EXPECT_EQ(r.value(0, 6).toInt(), 0);
    EXPECT_TRUE(r.value(0, 7).toBool());
}

TEST_F(Inutilizacao, RefusalsAndValidationStoreNothingAndKeepTheEntry)
{
    struct Caso {
        const char* resposta;
        const char* motivo; // the reason after the second comma
    };
    // Neither the code 102 nor a protocol is enough for acceptance, as the first reply has both
    // and is refused. Its reason is what follows the second comma, leading space included. The
    // second reply also has two commas, and the bars after them are kept. The third has none, so
    // the whole reply is shown.
    const Caso casos[] = {
        {"135260000012345|102|Rejeicao, cStat 563, Faixa ja inutilizada", " Faixa ja inutilizada"},
        {"EXCEPTION,EInutiliza,Certificado vencido |102|", "Certificado vencido |102|"},
        {"135260000012345|241|Um numero da faixa ja foi utilizado", "135260000012345|241|Um numero da faixa ja foi utilizado"},
    };
    for (const Caso& caso : casos) {
        // Replaces the reply of the previous case on the same path.
        servidor.substitui(kCaminho, {200, caso.resposta, 0});
        noDialogo([&](TF_Inutilizacao_eDoc& d) {
            digita(d, "1", "30", "31", kMotivo);
            ui.answer(QMessageBox::Yes);
            d.inutiliza();
            EXPECT_EQ(d.edFaixaInicial->text().toStdString(), "30");
            EXPECT_EQ(d.edMotivo->text(), kMotivo);
        });
        // An entry of the list must match the whole message, heading, carriage return and reason.
        // Messages pile up over the cases, but the reasons differ, so an earlier case cannot
        // satisfy a later one.
        EXPECT_TRUE(ui.texts().contains(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + QString::fromUtf8(caso.motivo)))
            << caso.resposta << " | " << ui.texts().join('|').toStdString();
        EXPECT_EQ(linhas(), 0) << caso.resposta;
    }
    // An HTTP failure and a validation failure: nothing stored; the validation sends nothing.
    servidor.substitui(kCaminho, {500, "erro", 0});
    noDialogo([&](TF_Inutilizacao_eDoc& d) {
        digita(d, "1", "30", "31", kMotivo);
        ui.answer(QMessageBox::Yes);
        d.inutiliza();
        // Forgets the request that met the 500, so the empty log checked at the end speaks for the
        // three attempts that follow.
        servidor.limpaChamadas();
        // First number above the last: 11 to 10.
        digita(d, "1", "11", "10", kMotivo);
        ui.answer(QMessageBox::Yes);
        d.inutiliza();
        // Cut to 14 characters, "Pulo de numera", which is below the minimum length.
        digita(d, "1", "10", "10", kMotivo.left(14));
        ui.answer(QMessageBox::Yes);
        d.inutiliza();
        digita(d, "1", "10", "10", kMotivo);
        ui.answer(QMessageBox::No); // the question answered No ends it
        d.inutiliza();
    });
    EXPECT_EQ(linhas(), 0);
    EXPECT_TRUE(chamadas(kCaminho).isEmpty());
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!")));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!")));
}

TEST_F(Inutilizacao, NfseModeGoesToItsPathAndListsItsSeries)
{
    // One comma only, unlike the refusals with two; the text shown is what follows it, " NFSe
    // inutilizada" with its space.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfse/inutiliza"), {200, "77|102|Lote processado, NFSe inutilizada", 0});
    // Both kinds share one table, so the configured series 5 is what picks out the NFS-e rows.
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET serie_nfse = '5' WHERE codigo_empresa = 1"));
    // Chosen so that each filter has a row to drop. For the NFS-e history of company 1, row -1 has
    // another series, -3 has no protocol and -4 belongs to company 3, which leaves -2. The NF-e
    // dialog expects two rows, which fits -1 and -2, the rows of company 1 with a protocol.
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo,
                                                codigo_empresa, numero_protocolo, data_criacao)
        VALUES (-1, 1, 1, 2, 'nfe da empresa 1', 1, 'P1', '2026-01-01'), (-2, 5, 1, 2, 'nfse da empresa 1', 1, 'P2', '2026-01-02'),
               (-3, 5, 3, 4, 'nfse sem protocolo', 1, NULL, '2026-01-03'), (-4, 5, 1, 2, 'nfse da empresa 3', 3, 'P4', '2026-01-04'))"));
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        // Built directly on the console's client instead of through the button, so the mode can be
        // set before the dialog opens.
        TF_Inutilizacao_eDoc nfe(j.cliente(), 1, &j);
        ui.onModal([](QDialog& i) {
            EXPECT_EQ(static_cast<TF_Inutilizacao_eDoc&>(i).Q_Historico->recordCount(), 2);
            return int(QDialog::Accepted);
        });
        platform::Dialogs::exec(nfe);
        TF_Inutilizacao_eDoc nfse(j.cliente(), 1, &j);
        // Set before exec, so the history is already that of the NFS-e series when the handler
        // looks at it.
        nfse.setarTipoInutilizacao(1);
        ui.onModal([&](QDialog& i) {
            auto& n = static_cast<TF_Inutilizacao_eDoc&>(i);
            EXPECT_EQ(n.Q_Historico->recordCount(), 1);
            EXPECT_EQ(n.Q_Historico->field(QStringLiteral("MOTIVO")).asString().toStdString(), "nfse da empresa 1");
            digita(n, "5", "7", "9", kMotivo);
            ui.answer(QMessageBox::Yes);
            n.inutiliza();
            // One row before, two after: the accepted range is stored under series 5 and the
            // history is read again.
            EXPECT_EQ(n.Q_Historico->recordCount(), 2);
            return int(QDialog::Accepted);
        });
        platform::Dialogs::exec(nfse);
        return int(QDialog::Accepted);
    });
    // The log is not cleared in this test, so the two counts below cover everything since the
    // server started.
    janela->gerenciarRomaneio();
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfse/inutiliza")).size(), 1);
    EXPECT_TRUE(chamadas(kCaminho).isEmpty());
    EXPECT_TRUE(ui.texts().contains(QStringLiteral(" NFSe inutilizada")));
}

TEST_F(Inutilizacao, MdfeIsNotBuilt)
{
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        j.PageControl->setTabVisible(j.PageControl->indexOf(j.TabSheetMDFe), true);
        j.PageControl->setCurrentWidget(j.TabSheetMDFe);
        // Counted inside the console's own run, so only a window opened by the click could change
        // it. The message is found in texts() and does not add to this count.
        const int modais = ui.modalRuns();
        j.btnInutiliza->click();
        EXPECT_EQ(ui.modalRuns(), modais);
        return int(QDialog::Accepted);
    });
    janela->gerenciarRomaneio();
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Falta Desenvolver!")));
}

// The CT-e inutilization dialog headless on real PostgreSQL against the stand-in: the default
// emitter of the company's CNPJ, another carrier typed, the request as recorded (fields in order,
// the six lines in "arquivo", the emitter's CNPJ in the cookie) and the row stored with the
// chosen company and the emitter; a company without default emitter still stores its code; a
// code that is no carrier refused; missing parameters; the console's CT-e branch.
#include "fiscal_docs/console/TF_Inutilizacao_CTe.h"
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Dialogs.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

// The "&" is deliberate: sent raw it would end the form field there, so the test can tell an
// encoded body from a plain one.
const QString kMotivo = QStringLiteral("Numeros de CTe pulados & perdidos");
const QString kCaminho = QStringLiteral("/ManagerAPIWeb/cte/inutiliza");

// Both the seeds and the row the dialog stores live in one open transaction, which is rolled back
// after the test, so tests can count rows from zero and leave nothing behind.
class InutilizacaoCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opened before the seeds, because uncommitted rows are visible only to the session that
        // wrote them; the test reads its results through this same connection.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        // The local server's port is known only at run time, so it is written over the seeded one
        // for companies 1 and 3. Company 4 is left out on purpose.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa IN (1, 3)"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        // The codes 77, 78 and 79 are what a user types; the ids 501, 502 and 503 are what the
        // table stores. Entity 503 does have a carrier row, but with gerar_conhecimento_transporte
        // 0, so it is the flag that refuses it and not a missing row. The CNPJs keep their
        // punctuation here, while the request must carry digits only.
        for (const char* sql : {
                 "INSERT INTO tulva.empresas_permitidas (username, codigo_empresa) SELECT tulva.usuario_banco(), c FROM unnest(ARRAY[1, 3, 4]) c "
                 "ON CONFLICT DO NOTHING",
                 // 501 the carrier of company 1's CNPJ, 502 another carrier, 503 an entity that is no CT-e carrier.
                 "INSERT INTO tulva_ven.entidade (id_entidade, nome, codigo_entidade, cpf_cnpj) VALUES "
                 "(501, 'Frota Própria', 77, '12.345.678/0001-90'), (502, 'Transportes Ligeiro', 78, '55.666.777/0001-88'), "
                 "(503, 'Cliente Comum', 79, '11.111.111/0001-11')",
                 "INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, gerar_conhecimento_transporte) "
                 "VALUES (51, 501, 1), (52, 502, 1), (53, 503, 0)"})
            banco().execute(QString::fromUtf8(sql));
        // Three parts between bars: the protocol that must reach numero_protocolo, the code 102,
        // and the text shown to the user.
        servidor.substitui(kCaminho, {200, "135260000054321|102|Inutilizacao de numero homologado", 0});
        frame::GravaClausulaIn(banco(), 14, 71);
        janela = std::make_unique<TF_eDoc>(nullptr, [] { ConfiguracaoEdoc k; k.tempoLimiteMs = 20000; return k; }());
    }
    void TearDown() override
    {
        // The console was built inside the transaction and goes before the rollback, so nothing
        // its destruction does on this session can outlive the test.
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // `passo` inside the CT-e dialog the console's "Inutiliza" opens on the CT-e tab.
    void noDialogo(const std::function<void(TF_Inutilizacao_CTe&)>& passo)
    {
        // Handlers are registered before the window they serve opens, since opening a modal blocks
        // until it is closed. The outer one receives the console and the inner one the dialog
        // opened by the click; the static_casts rely on exactly that nesting.
        ui.onModal([this, passo](QDialog& d) {
            auto& j = static_cast<TF_eDoc&>(d);
            ui.onModal([passo](QDialog& i) {
                passo(static_cast<TF_Inutilizacao_CTe&>(i));
                return int(QDialog::Accepted);
            });
            // The button acts on the current tab, so the CT-e page must be shown and selected
            // before the click; on another page a different dialog would open and the cast above
            // would be wrong.
            j.PageControl->setTabVisible(j.PageControl->indexOf(j.TabSheetCTe), true);
            j.PageControl->setCurrentWidget(j.TabSheetCTe);
            // Cleared just before the click, so the log holds only what happens from the opening
            // of the dialog onwards.
            servidor.limpaChamadas();
            j.btnInutiliza->click();
            return int(QDialog::Accepted);
        });
        frame::GravaClausulaIn(banco(), 14, 71);
        janela->gerenciarRomaneio();
    }
    static void digita(TF_Inutilizacao_CTe& d, const QString& serie, const QString& inicial, const QString& final_)
    {
        // Fills the widgets only. The emitter is not touched, so a test that wants another one
        // sets it and resolves it first.
        d.edSerie->setText(serie);
        d.edFaixaInicial->setText(inicial);
        d.edFaixaFinal->setText(final_);
        d.edMotivo->setText(kMotivo);
    }
    QList<host::ServicoEmissaoLocal::Chamada> enviados() const
    {
        // Filtered by path because the console can call the server for other things; the order of
        // arrival is kept.
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == kCaminho) v << c;
        return v;
    }

    // Members are destroyed in reverse order, so the console goes before the server it talks to,
    // and the connection goes last.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

TEST_F(InutilizacaoCTe, AnotherCarrierIsSentInItsNameAndStoredWithTheCompany)
{
    // Taken from the database clock, so the expectation holds in whatever year the test runs; 2026
    // gives 26.
    const int ano = banco().scalar(QStringLiteral("SELECT CAST(to_char(localtimestamp, 'YY') AS int)")).toInt();
    noDialogo([&](TF_Inutilizacao_CTe& d) {
        EXPECT_EQ(d.cbEmpresa->currentText().toStdString(), "(01) Frigorífico Teste Ltda");
        EXPECT_EQ(d.edEmitente->text().toStdString(), "77") << "the default emitter of the company's CNPJ";
        EXPECT_EQ(d.lblNomeEmitente->text().toStdString(), "Frota Própria");
        // setText does not emit editingFinished as a typing user would, so the lookup is called by
        // hand.
        d.edEmitente->setText(QStringLiteral("78"));
        d.resolveEmitente();
        digita(d, "2", "40", "45");
        // Queued before the click, because the question is asked while click() is still running.
        ui.answer(QMessageBox::Yes);
        d.B_Grava->click();
        EXPECT_TRUE(d.edSerie->text().isEmpty());
        EXPECT_TRUE(d.edMotivo->text().isEmpty());
        EXPECT_EQ(d.Q_Historico->recordCount(), 1) << "the emitter's history";
    });
    const auto c = enviados();
    ASSERT_EQ(c.size(), 1);
    // Entity 502 is stored as 55.666.777/0001-88; the cookie carries the same number without
    // punctuation.
    EXPECT_EQ(c[0].cookieCnpj.toStdString(), "55666777000188");
    QStringList campos;
    for (const auto& [n, v] : c[0].campos) campos << n + u'=' + v;
    const QStringList seis{QStringLiteral("Ano=%1").arg(ano), "cnpj=55666777000188", "Serie=2", "CTIni=40", "CTFin=45",
                           QStringLiteral("Justificativa=") + kMotivo};
    // List equality also checks the order. "arquivo" repeats the six lines joined by CR LF, with
    // none after the last.
    EXPECT_EQ(campos, QStringList(seis) << QStringLiteral("arquivo=") + seis.join(QStringLiteral("\r\n")));
    // The recorded fields are already decoded, so the encoding itself is checked on the raw body.
    EXPECT_TRUE(c[0].corpo.contains("%26")) << "the motive encoded";
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Inutilizacao de numero homologado"))) << ui.texts().join(u'|').toStdString();
    // The creator is compared inside the query, which makes column 7 a plain boolean.
    const platform::Result r = banco().exec(QStringLiteral(
        "SELECT codigo_empresa, id_entidade_emit, numero_protocolo, serie, numero_inicial, numero_final, motivo, "
        "usuario_criacao = tulva.usuario_banco() FROM tulva_fis.cte_inutilizacao"));
    ASSERT_EQ(r.rowCount(), 1);
    // The company stays the one chosen in the combo, although the emitter's CNPJ is not its own.
    EXPECT_EQ(r.value(0, 0).toInt(), 1);
    EXPECT_EQ(r.value(0, 1).toInt(), 502);
    EXPECT_EQ(r.value(0, 2).toString().toStdString(), "135260000054321");
    EXPECT_EQ(r.value(0, 4).toInt(), 40);
    EXPECT_EQ(r.value(0, 6).toString(), kMotivo);
    EXPECT_TRUE(r.value(0, 7).toBool()) << "the login that asked, not the session's role";
    // The console's client speaks for its company again.
    servidor.limpaChamadas();
    // The request above went out under the carrier's CNPJ, and this shows the change does not
    // stick to the console's client. With an empty log value(0) gives a default call, so the
    // comparison fails instead of crashing.
    janela->cliente().get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    EXPECT_EQ(servidor.chamadas().value(0).cookieCnpj.toStdString(), "12345678000190");
}

TEST_F(InutilizacaoCTe, ACompanyWithoutDefaultEmitterStoresItsCode)
{
    noDialogo([&](TF_Inutilizacao_CTe& d) {
        d.cbEmpresa->setCurrentIndex(d.cbEmpresa->findData(3));
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // test emits it.
        emit d.cbEmpresa->activated(d.cbEmpresa->currentIndex());
        d.edEmitente->setText(QStringLiteral("78"));
        d.resolveEmitente();
        // First and last number are equal: a range of one number is accepted.
        digita(d, "1", "7", "7");
        ui.answer(QMessageBox::Yes);
        d.inutiliza();
    });
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT codigo_empresa FROM tulva_fis.cte_inutilizacao")).toInt(), 3);
}

TEST_F(InutilizacaoCTe, NoCarrierAndNoParametersSendNothing)
{
    noDialogo([&](TF_Inutilizacao_CTe& d) {
        d.edEmitente->setText(QStringLiteral("79"));
        d.resolveEmitente();
        // The dialog opened with 77 resolved, so a null here shows that a failed lookup also drops
        // the earlier emitter.
        EXPECT_TRUE(d.emitente().isNull());
        EXPECT_TRUE(d.lblNomeEmitente->text().isEmpty());
        digita(d, "1", "7", "8");
        // With Yes ready, the question cannot be what stops the request.
        ui.answer(QMessageBox::Yes);
        d.inutiliza();
        // Company 4 has no emission-server parameters.
        d.cbEmpresa->setCurrentIndex(d.cbEmpresa->findData(4));
        d.edEmitente->setText(QStringLiteral("78"));
        d.resolveEmitente();
        digita(d, "1", "7", "8");
        ui.answer(QMessageBox::Yes);
        d.inutiliza();
        EXPECT_EQ(d.edFaixaInicial->text().toStdString(), "7") << "the entry stays";
    });
    // The log was cleared once, before the dialog opened, so this covers both attempts.
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.cte_inutilizacao")).toInt(), 0);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("O Emitente deve ser preenchido!")));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Parâmetros não cadastrados para empresa 4! Por Favor verifique!")))
        << ui.texts().join('|').toStdString();
}

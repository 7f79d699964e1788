// The console's trip tab on seeds cte_tx2 and cte_viagem: the trip's CT-e by either link and the
// emitter's CNPJ, the romaneio's CT-e, the MDF-e tab of the trip and of the master romaneio, the
// button states by the last ticked CT-e, and the undo of invoicing in both modes, stopping at the
// first failure with the CT-e before it committed; picture docs/edoc/viagem.png.
#include "fiscal_docs/console/RegrasViagem.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/cte/InstalaCTe.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Abort.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Soap.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "SeguradoraFake.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using console::TF_eDoc;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class AbaViagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"cte_tx2", "cte_viagem"});
        banco().execute(QStringLiteral(R"(
            UPDATE tulva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta, edoc_grupo = 'grupo cte',
                   edoc_usuario = 'fretes', edoc_senha = 'senha-cte', edoc_delimitador = '|'
             WHERE codigo_empresa = 921)"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        console::ConfiguracaoEdoc c;
        c.tempoLimiteMs = 20000;
        janela = std::make_unique<TF_eDoc>(nullptr, c);
        cte::InstalaCTe(*janela);
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    static QList<qint64> ids(platform::Query& q, const char* campo = "ID_CTE")
    {
        QList<qint64> l;
        const platform::Field& f = q.field(QString::fromLatin1(campo));
        for (int i = 0; i < q.recordCount(); ++i) l << q.valueAt(i, f).toLongLong();
        return l;
    }
    static void marca(platform::Query& q, const QList<qint64>& marcados)
    {
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(marcados.contains(q.field(QStringLiteral("ID_CTE")).asInteger()) ? 1 : 0);
            q.post();
        }
    }
    static bool visivel(TF_eDoc& j, QWidget* aba) { return j.PageControl->isTabVisible(j.PageControl->indexOf(aba)); }
    // What the tab shows ticked after an operation on `selecao`, of the CT-e it lists: those its
    // query ticks by itself (in P or D, of a category not manual) and the selection again.
    QList<qint64> marcadosDepoisDe(const QList<qint64>& listados, const QList<qint64>& selecao)
    {
        QList<qint64> l;
        for (qint64 id : listados) {
            const bool porSi = banco().scalar(QStringLiteral(R"(
                SELECT c.situacao IN ('P', 'D') AND coalesce(k.documento_manual, 0) = 0
                  FROM tulva_fis.cte c LEFT JOIN tulva_fis.categoria_cte k ON k.id_categoria_cte = c.id_categoria_cte
                 WHERE c.id_cte = :id)"), {{QStringLiteral("id"), id}}).toBool();
            if (porSi || selecao.contains(id)) l << id;
        }
        return l;
    }
    // The undo's calls as the stand-ins recorded them: procedure, trip (or 0), CT-e.
    QStringList desfaturados()
    {
        QStringList l;
        auto r = banco().exec(QStringLiteral(
            "SELECT procedimento || ' ' || id_cte_viagem || ' ' || id_cte FROM tulva_fis_pkg_cte.chamada_desfaturar ORDER BY id_chamada"));
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000195"), QStringLiteral("grupo cte"),
                                        QStringLiteral("fretes"), QStringLiteral("senha-cte")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

TEST(RegrasViagemTest, ButtonsByTheLastCTesSpecies)
{
    using console::BotoesCTe;
    struct Caso {
        const char* especie;
        bool fora;
        BotoesCTe botoes;
        bool cancela;
    };
    const Caso casos[] = {
        {"CTe", false, BotoesCTe::Todos, true},      {"CTE", true, BotoesCTe::Todos, true},
        {"CT", false, BotoesCTe::SoImpressao, false}, {"CT", true, BotoesCTe::SoImpressao, true},
        {"NFS", false, BotoesCTe::Nenhum, false},    {"NFS", true, BotoesCTe::Nenhum, true},
        {"", true, BotoesCTe::Nenhum, false},
    };
    for (const Caso& c : casos) {
        const auto e = console::BotoesPorEspecie(QString::fromLatin1(c.especie), c.fora);
        EXPECT_EQ(e.botoes, c.botoes) << c.especie << ' ' << c.fora;
        EXPECT_EQ(e.cancela, c.cancela) << c.especie << ' ' << c.fora;
    }
}

TEST_F(AbaViagemTest, TripModeListsTheTripsCTeItsManifestsAndUndoesByTrip)
{
    frame::GravaClausulaInNumeros(banco(), 14, {81});
    QList<qint64> lista, manifestos;
    bool abaMDFe = false;
    QString rotulo;
    int testes = 0;
    janela->verificaSelecaoFaturamento = [&](platform::Query& q) {
        ++testes;
        EXPECT_EQ(&q, janela->Q_Viagem);
    };
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        EXPECT_EQ(j.PageControl->currentWidget(), j.TabSheetViagem);
        lista = ids(*j.Q_Viagem);
        abaMDFe = visivel(j, j.TabSheetMDFe);
        manifestos = ids(*j.Q_MDFe, "ID_MDFE");
        rotulo = j.lblImprime->text();
        test::SalvaRetrato(j, QStringLiteral("viagem.png"));
        marca(*j.Q_Viagem, {701, 702});
        ui.answer(QMessageBox::Yes);
        j.btnDesfazerFaturamentoCTe->click();
        return int(QDialog::Accepted);
    });
    janela->gerenciarViagem();
    ASSERT_EQ(ui.modalRuns(), 1);
    // The paper CT sorts before the CT-e; 705 is named by a trip order of 81 but its own order is
    // trip 82's; 704 belongs to no trip.
    EXPECT_EQ(lista, (QList<qint64>{703, 701, 702, 706}));
    EXPECT_TRUE(abaMDFe);
    // Trip mode: the trip's closed manifests only (romaneio 0).
    EXPECT_EQ(manifestos, QList<qint64>{602});
    EXPECT_EQ(rotulo, U("DACTE"));
    EXPECT_EQ(testes, 1);
    EXPECT_EQ(desfaturados(), (QStringList{U("DESFATURAR_CTE 81 701"), U("DESFATURAR_CTE 81 702")}));
    EXPECT_TRUE(ui.texts().contains(U("Processamento Concluído!"))) << ui.texts().join(u'\n').toStdString();
}

TEST_F(AbaViagemTest, TripOfAnotherEmitterOpensNoWindow)
{
    frame::GravaClausulaInNumeros(banco(), 14, {82});
    janela->gerenciarViagem();
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_TRUE(ui.texts().contains(U("Nenhum documento eletrônico a ser gerenciado")));
}

TEST_F(AbaViagemTest, ButtonStatesFollowTheLastTickedCTe)
{
    // 706 turned into a paper CT and 702 into another species of a category issued outside the
    // system; the grid lists CT 703, CT 706, CTE 701, CTX 702.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET especie = 'CT' WHERE id_cte = 706"));
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET especie = 'CTX', id_categoria_cte = 2 WHERE id_cte = 702"));
    frame::GravaClausulaInNumeros(banco(), 14, {81});
    struct Caso {
        QList<qint64> marcados;
        bool envia, imprime, cancela;
    };
    const QList<Caso> casos = {
        {{701}, true, true, true},
        {{703}, false, true, false},
        {{706}, false, true, false},
        {{703, 701}, true, true, true},
        {{701, 702}, false, false, true},
        {{702}, false, false, true},
        {{}, false, false, false},
    };
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        for (const Caso& c : casos) {
            marca(*j.Q_Viagem, c.marcados);
            QList<qint64> chave;
            auto r = banco().exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = 1 ORDER BY numero"));
            for (int i = 0; i < r.rowCount(); ++i) chave << r.value(i, 0).toLongLong();
            QList<qint64> esperado = c.marcados;
            std::sort(esperado.begin(), esperado.end());
            EXPECT_EQ(chave, esperado);
            EXPECT_EQ(j.btnEnvia->isEnabled(), c.envia) << c.marcados.size();
            EXPECT_EQ(j.btnImprime->isEnabled(), c.imprime) << c.marcados.size();
            EXPECT_EQ(j.btnPreview->isEnabled(), c.imprime) << c.marcados.size();
            EXPECT_EQ(j.btnCancela->isEnabled(), c.cancela) << c.marcados.size();
            EXPECT_FALSE(j.btnExporta->isEnabled() && !c.envia);
        }
        return int(QDialog::Accepted);
    });
    janela->gerenciarViagem();
    ASSERT_EQ(ui.modalRuns(), 1);
}

TEST_F(AbaViagemTest, RomaneioModeListsItsCTeAndUndoStopsAtTheFirstFailure)
{
    // A romaneio without CT-e keeps the tab hidden and the trip-mode text.
    const QString textoViagem = janela->Q_Viagem->sql();
    janela->PageControl->setTabVisible(janela->PageControl->indexOf(janela->TabSheetViagem), false);
    janela->carregarViagemRomaneio(4999);
    EXPECT_FALSE(visivel(*janela, janela->TabSheetViagem));
    EXPECT_EQ(janela->Q_Viagem->sql(), textoViagem);
    EXPECT_EQ(janela->v_id_viagem_romaneio, 0);

    janela->carregarViagemRomaneio(5001);
    EXPECT_EQ(janela->v_id_viagem_romaneio, 81);
    EXPECT_EQ(janela->v_sequencial_romaneio_viagem, 5001);
    EXPECT_TRUE(visivel(*janela, janela->TabSheetViagem));
    EXPECT_EQ(ids(*janela->Q_Viagem), (QList<qint64>{701, 706}));
    EXPECT_EQ(ids(*janela->Q_Viagem, "ID_CTE_VIAGEM"), (QList<qint64>{81, 81}));
    // The MDF-e tab: the master romaneio's manifest and the trip's closed one.
    EXPECT_TRUE(visivel(*janela, janela->TabSheetMDFe));
    EXPECT_EQ(ids(*janela->Q_MDFe, "ID_MDFE"), (QList<qint64>{601, 602}));

    // 701 and 706 ticked (both in D), 706 failing: 701 stays undone, the error names 706's failure.
    banco().execute(QStringLiteral("INSERT INTO tulva_fis_pkg_cte.desfaturar_falha VALUES (706, 'Titulo do CTe 706 baixado')"));
    janela->PageControl->setCurrentWidget(janela->TabSheetViagem);
    marca(*janela->Q_Viagem, {701, 706});
    ui.answer(QMessageBox::Yes);
    janela->btnDesfazerFaturamentoCTeClick();
    EXPECT_EQ(desfaturados(), QStringList{U("DESFATURAR_CTE_ROMANEIO 0 701")});
    const QString textos = ui.texts().join(u'\n');
    EXPECT_TRUE(textos.contains(U("Titulo do CTe 706 baixado"))) << textos.toStdString();
    EXPECT_FALSE(textos.contains(U("Processamento Concluído!")));
    EXPECT_TRUE(janela->btnDesfazerFaturamentoCTe->isEnabled());
    EXPECT_TRUE(janela->btnEnvia->isEnabled());
}

TEST_F(AbaViagemTest, UndoRefusalsChangeNothing)
{
    frame::GravaClausulaInNumeros(banco(), 14, {81});
    janela->verificaSelecaoFaturamento = [](platform::Query& q) {
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.valueAt(i, q.field(QStringLiteral("SEL"))).toInt() == 1) return;
        platform::Messages::advertencia(QStringLiteral("Selecione um CTe para prosseguir!"));
        throw platform::Abort();
    };
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        // No CT-e ticked: the selection test stops it.
        marca(*j.Q_Viagem, {});
        j.btnDesfazerFaturamentoCTe->click();
        // The question answered No.
        marca(*j.Q_Viagem, {701});
        ui.answer(QMessageBox::No);
        j.btnDesfazerFaturamentoCTe->click();
        // A user without the CT-e permission.
        banco().execute(QStringLiteral("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, cte_permitir_faturar) "
                                       "VALUES (1, tulva.usuario_banco(), 0)"));
        j.btnDesfazerFaturamentoCTe->click();
        return int(QDialog::Accepted);
    });
    janela->gerenciarViagem();
    EXPECT_TRUE(desfaturados().isEmpty());
    const QString textos = ui.texts().join(u'\n');
    EXPECT_TRUE(textos.contains(U("Selecione um CTe para prosseguir!"))) << textos.toStdString();
    // Asked once: the refused user is stopped before the question.
    EXPECT_EQ(textos.count(U("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?")), 1);
    EXPECT_TRUE(textos.contains(U("O seu Usuário não tem Permissão para Manifestar um CTe"))) << textos.toStdString();
}

TEST_F(AbaViagemTest, SendsTheTickedCTeFromTheTripTab)
{
    frame::GravaClausulaInNumeros(banco(), 14, {81});
    QList<qint64> depois, listados;
    QString log;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        marca(*j.Q_Viagem, {702});
        j.btnEnvia->click();
        listados = ids(*j.Q_Viagem);
        depois.clear();
        for (int i = 0; i < j.Q_Viagem->recordCount(); ++i)
            if (j.Q_Viagem->valueAt(i, j.Q_Viagem->field(QStringLiteral("SEL"))).toInt() == 1)
                depois << j.Q_Viagem->valueAt(i, j.Q_Viagem->field(QStringLiteral("ID_CTE"))).toLongLong();
        log = j.MemoProgresso->toPlainText();
        return int(QDialog::Accepted);
    });
    janela->gerenciarViagem();
    ASSERT_EQ(ui.modalRuns(), 1);
    int envios = 0;
    for (const auto& c : servidor.chamadas()) envios += c.caminho == u"/ManagerAPIWeb/cte/envia";
    EXPECT_EQ(envios, 1);
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT situacao FROM tulva_fis.cte WHERE id_cte = 702")).toString(), U("A"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT situacao FROM tulva_fis.cte WHERE id_cte = 701")).toString(), U("D"));
    // The trip tab read again, as its query ticks it, with the sent CT-e, now authorised, ticked again.
    EXPECT_EQ(depois, marcadosDepoisDe(listados, {702}));
    EXPECT_TRUE(depois.contains(702));
    EXPECT_TRUE(log.contains(U("CTe 702 enviado a SEFAZ."))) << log.toStdString();
}

TEST_F(AbaViagemTest, MovingToAnotherTripsRowBringsItsManifests)
{
    frame::GravaClausulaInNumeros(banco(), 14, {81, 83});
    QList<qint64> lista, mesmaViagem, outraViagem;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        platform::Query& q = *j.Q_Viagem;
        lista = ids(q);
        // A mark on the MDF-e list shows whether it was read again.
        j.Q_MDFe->first();
        j.Q_MDFe->edit();
        j.Q_MDFe->field(QStringLiteral("SEL")).setValue(1);
        j.Q_MDFe->post();
        q.locate(QStringLiteral("ID_CTE"), 702);
        mesmaViagem = ids(*j.Q_MDFe, "SEL");
        q.locate(QStringLiteral("ID_CTE"), 704);
        outraViagem = ids(*j.Q_MDFe, "ID_MDFE");
        return int(QDialog::Accepted);
    });
    janela->gerenciarViagem();
    ASSERT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(lista, (QList<qint64>{703, 701, 702, 704, 706}));
    EXPECT_EQ(mesmaViagem, QList<qint64>{1});
    EXPECT_EQ(outraViagem, QList<qint64>{604});
}

// The trip tab's "Averbar Seguro" reads the CT-e ticked on this tab: the authorised one is
// registered (its number shown in the trip grid), the one in typing is only logged, and both are
// ticked again; refused while the server was out of reach at show.
TEST_F(AbaViagemTest, AverbarSeguroRegistersTheCTeTickedOnTheTripTab)
{
    test::SeguradoraFake seguradora;
    seguradora.responde(test::AverbadoCTe702());
    banco().execute(U("UPDATE tulva_fis.cte SET situacao = 'A', arquivo_cte = '<cteProc>702</cteProc>' WHERE id_cte = 702"));
    test::SeguradoraWebCobre(banco(), {701, 702});
    frame::GravaClausulaInNumeros(banco(), 14, {81});
    QStringList avisos;
    std::size_t pedidosSemControle = 1;
    QString log, numero, sit;
    QList<qint64> depois, listados;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        EXPECT_EQ(j.PageControl->currentWidget(), j.TabSheetViagem);
        marca(*j.Q_Viagem, {701, 702});
        j.FSemControle = true;
        j.btnAverbarSeguro->click();
        avisos = ui.texts();
        pedidosSemControle = seguradora.pedidos().size();
        j.FSemControle = false;
        j.btnAverbarSeguro->click();
        log = j.MemoProgresso->toPlainText();
        listados = ids(*j.Q_Viagem);
        platform::Query& q = *j.Q_Viagem;
        for (q.first(); !q.eof(); q.next()) {
            if (q.field(U("SEL")).asInteger() == 1) depois << q.field(U("ID_CTE")).asInteger();
            if (q.field(U("ID_CTE")).asInteger() == 702) {
                numero = q.field(U("NUMERO_AVERBACAO")).asString();
                sit = q.field(U("SITUACAO_AVERBACAO")).asString();
            }
        }
        return int(QDialog::Accepted);
    });
    janela->gerenciarViagem();
    ASSERT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(avisos.contains(U("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.")))
        << avisos.join(u'\n').toStdString();
    EXPECT_EQ(pedidosSemControle, 0u);
    const auto pedidos = seguradora.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    // The stored XML of 702 travels in the envelope as it stands.
    EXPECT_EQ(platform::SoapParseBody(pedidos[0].corpo).childText(U("xmlCTe")), U("<cteProc>702</cteProc>"));
    EXPECT_TRUE(log.startsWith(U("Iniciando processo de Averbação Seguro CTe..."))) << log.toStdString();
    EXPECT_TRUE(log.contains(U("Averbação Seguro. CTe 702 Averbado com Sucesso! Protocolo Averbação: 0651310262702")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(U("Averbação Seguro. CTe 701 não averbado: o CTe não está autorizado nem cancelado.")))
        << log.toStdString();
    EXPECT_EQ(numero, U("0651310262702"));
    EXPECT_EQ(sit, U("Aut"));
    EXPECT_TRUE(banco().scalar(U("SELECT situacao_averbacao FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011")).isNull());
    EXPECT_EQ(depois, marcadosDepoisDe(listados, {701, 702}));
    EXPECT_TRUE(depois.contains(702));
}

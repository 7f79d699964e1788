// The boleto run of the form on the seeded titles: generation, record and merged print; the reuse
// of recorded boletos; the refusals, shown or raised; a failing title undone alone.
#include "BoletoIssuingSupport.h"
#include "DumpBoleto.h"
#include "boleto/BoletoTestSupport.h"
#include "boleto/RegrasBanco.h"
#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/PreencheBoleto.h"
#include "platform/Query.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/ClausulaIn.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "support/PdfsTeste.h"
#include "support/ScriptedUi.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

const QDate kHoje(2026, 4, 15);

class GeracaoBoleto : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada();
        test::Semeia(*banco, {"empresa", "boleto_titulos"});
    }
    void SetUp() override
    {
        biblioteca = std::make_unique<test::BibliotecaConectada>();
        banco().execute(QStringLiteral(
            "DO $x$ BEGIN "
            "DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013; "
            "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL, "
            "situacao_aprovacao = NULL WHERE sequencial_titulo_receber IN (6003, 6004, 6006); "
            "UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = NULL WHERE sequencial_conta_corrente = 614; "
            "END $x$"));
    }
    void TearDown() override { biblioteca.reset(); }

    platform::Connection& banco() { return biblioteca->banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }
    int boletos(int titulo)
    {
        return valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1").arg(titulo)).toInt();
    }
    void seleciona(int chave, std::initializer_list<int> valores)
    {
        frame::LimpaClausulaIn(banco(), chave);
        for (int v : valores) frame::GravaClausulaIn(banco(), chave, v);
    }

    // A form whose notices are written down: title, file, notify flag.
    struct Form : TF_eDocImpressaoBoleto {
        struct Aviso { double titulo; QString arquivo; bool enviar; };
        QList<Aviso> avisos;
        bool resultadoAviso = true;
        Form()
        {
            GerarNotificacaoEnvioBoleto = [this](double t, const QString& a, bool e) {
                avisos.append({t, a, e});
                return resultadoAviso;
            };
        }
    };

    std::unique_ptr<test::BibliotecaConectada> biblioteca;
};

TEST_F(GeracaoBoleto, ManualRunGeneratesRecordsAndMergesEveryTitle)
{
    test::Programas programas;
    seleciona(10, {6006, 6003, 6004});
    Form form;
    form.Imprimir = 0;
    ASSERT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, QStringLiteral("Segunda via"),
                                 true, true, false));

    // One record per title, in key order, with the title's typeable line and the justification.
    const auto linhas = banco().exec(QStringLiteral(
        "SELECT b.sequencial_titulo_receber, b.origem, b.justificativa, b.valor_boleto, length(b.boleto_impresso) > 0, "
        "       t.linha_digitavel_boleto, t.numero_titulo_banco "
        "  FROM tulva_fin.titulo_receber_boleto b JOIN tulva_fin.titulo_receber t USING (sequencial_titulo_receber) "
        " WHERE b.sequencial_titulo_receber BETWEEN 6001 AND 6013 ORDER BY 1"));
    ASSERT_EQ(linhas.rowCount(), 3);
    const int titulos[] = {6003, 6004, 6006};
    const char* valores[] = {"99.99", "450", "120"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(titulos[i]);
        EXPECT_EQ(linhas.value(i, 0).toInt(), titulos[i]);
        EXPECT_EQ(linhas.value(i, 1).toString(), QStringLiteral("M"));
        EXPECT_EQ(linhas.value(i, 2).toString(), QStringLiteral("Segunda via"));
        EXPECT_DOUBLE_EQ(linhas.value(i, 3).toDouble(), QString::fromLatin1(valores[i]).toDouble());
        EXPECT_TRUE(linhas.value(i, 4).toBool());
        EXPECT_EQ(linhas.value(i, 5).toString().remove(QRegularExpression(QStringLiteral("[^0-9]"))).size(), 47);
        EXPECT_FALSE(linhas.value(i, 6).toString().isEmpty());
        // The manual run's notice carries the file, with the notify flag.
        ASSERT_LT(i, form.avisos.size());
        EXPECT_EQ(form.avisos[i].titulo, titulos[i]);
        EXPECT_TRUE(QFileInfo::exists(form.avisos[i].arquivo));
        EXPECT_TRUE(form.avisos[i].enviar);
    }
    // The last title stays on the form; the three files merged into one, opened.
    EXPECT_EQ(form.Seq_Titulo, 6006);
    EXPECT_EQ(test::PaginasDoPdf(form.ArquivoJuntado), 3u);
    EXPECT_EQ(programas.dados("abre_arquivo", 1), QStringList{form.ArquivoJuntado});
}

TEST_F(GeracaoBoleto, AutomaticRunReusesRecordedBoletos)
{
    test::Programas programas;
    // Note 521 has titles 6003 and 6006: the first run generates both.
    seleciona(9, {6031});
    {
        Form form;
        form.Faturamento = 1;
        ASSERT_TRUE(form.GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, kHoje, {}, false, true, false));
        EXPECT_EQ(boletos(6003), 1);
        EXPECT_EQ(boletos(6006), 1);
        // The automatic run's notice finds the boleto itself: no file is handed over.
        ASSERT_EQ(form.avisos.size(), 2);
        EXPECT_TRUE(form.avisos[0].arquivo.isEmpty());
        // Under invoicing nothing is merged.
        EXPECT_TRUE(form.ArquivoJuntado.isEmpty());
    }
    // "I": the recorded files are merged again, nothing generated, no notice.
    {
        Form form;
        form.Imprimir = 0;
        ASSERT_TRUE(form.GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, kHoje, {}, false, true, false));
        EXPECT_EQ(boletos(6003), 1);
        EXPECT_EQ(boletos(6006), 1);
        EXPECT_TRUE(form.avisos.isEmpty());
        EXPECT_EQ(test::PaginasDoPdf(form.ArquivoJuntado), 2u);
    }
    // "N": the notice is sent again; a failing one makes the result false.
    {
        Form form;
        form.Faturamento = 1;
        form.resultadoAviso = false;
        EXPECT_FALSE(form.GerarBoleto(QStringLiteral("A"), QStringLiteral("N"), 0, kHoje, {}, false, true, false));
        EXPECT_EQ(form.avisos.size(), 2);
        EXPECT_EQ(boletos(6003), 1);
    }
    // EnviaBoletoApenasSeNaoExistir: recorded titles are neither kept nor printed.
    {
        Form form;
        form.Imprimir = 0;
        form.SetEnviaBoletoApenasSeNaoExistir(1);
        ASSERT_TRUE(form.GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, kHoje, {}, false, true, false));
        EXPECT_TRUE(form.ArquivoJuntado.isEmpty());
    }
    // regerar: a new boleto each.
    {
        Form form;
        form.Faturamento = 1;
        ASSERT_TRUE(form.GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, kHoje, {}, true, true, false));
        EXPECT_EQ(boletos(6003), 2);
    }
}

// Each refusal, shown with the silent abort, or raised in a batch run; nothing is recorded.
TEST_F(GeracaoBoleto, RefusalsShownOrRaised)
{
    struct Caso {
        const char* nome;
        int titulo;
        const char* sql;
        QString texto;
    } casos[] = {
        {"no title", 6010, "", QStringLiteral("Não há boletos a serem impressos!")},
        {"no bank", 6003, "UPDATE tulva_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber = 6003",
         QStringLiteral("O título referente a nota 521 não esta relacionado a nenhum banco!")},
        {"no account", 6005, "UPDATE tulva_fin.banco SET sequencial_conta_corrente = NULL WHERE codigo_banco = 453",
         QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!")},
        {"not approved", 6003, "UPDATE tulva_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 6003",
         QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (bool lote : {false, true}) {
            platform::Transaction t(banco());
            if (*c.sql) banco().execute(QString::fromLatin1(c.sql));
            seleciona(10, {c.titulo});
            Form form;
            form.ImpressaoBoletoPelaTelaTituloReceber = lote;
            test::ScriptedUi ui;
            if (lote) {
                try {
                    form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false);
                    ADD_FAILURE() << "no exception";
                } catch (const platform::Error& e) {
                    EXPECT_EQ(e.message(), c.texto);
                }
                EXPECT_TRUE(ui.messages().isEmpty());
            } else {
                EXPECT_THROW(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false),
                             platform::Abort);
                ASSERT_EQ(ui.messages().size(), 1);
                EXPECT_EQ(ui.messages()[0].text, c.texto);
                EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
            }
            EXPECT_EQ(boletos(c.titulo), 0);
            t.rollback();
        }
    }
    // SomenteLinhaDigitavel skips the approval check.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 6003"));
    seleciona(10, {6003});
    Form form;
    form.Faturamento = 1;
    EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, true));
    EXPECT_EQ(boletos(6003), 1);
}

// A title whose range is exhausted fails alone: the title before it stays recorded with its
// number, its own number and record are undone, and the caller's transaction goes on.
TEST_F(GeracaoBoleto, FailingTitleIsUndoneAlone)
{
    // Bank 399 numbers its boletos by the bank's counter; its account's range ends before it.
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 399"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numero_boleto = 5, nosso_numero_ini = 1, nosso_numero_fim = 5 "
                                   "WHERE sequencial_conta_corrente = 614"));
    seleciona(10, {6003, 6004, 6006});
    platform::Transaction chamador(banco());
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'CHAMADOR' WHERE sequencial_titulo_receber = 6009"));
    Form form;
    form.Faturamento = 1;
    EXPECT_THROW(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false), std::exception);
    EXPECT_EQ(boletos(6003), 1);
    EXPECT_EQ(boletos(6004), 0);
    EXPECT_EQ(boletos(6006), 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6004")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6009")).toString(),
              QStringLiteral("CHAMADOR"));
    chamador.rollback();
    EXPECT_EQ(boletos(6003), 0);
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET tipo_numeracao_boleto = NULL WHERE codigo_banco = 399"));
}

// The outside engine's account no longer ends the run: the titles before and after it are
// generated; without the engine's routine nothing of its title is kept, with it the title is
// printed by it and keeps its number.
TEST_F(GeracaoBoleto, OutsideEngineTitleLeavesTheRunGoingOn)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET utiliza_cobrebemx = 1 WHERE sequencial_conta_corrente = 614"));
    seleciona(10, {6003, 6004, 6006});
    Form form;
    form.Faturamento = 1;
    form.ImprimeBoletosCobreBemX = nullptr;
    int impressos = 0;
    EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false));
    EXPECT_EQ(boletos(6003), 1);
    EXPECT_EQ(boletos(6004), 0);
    EXPECT_EQ(boletos(6006), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6004")).isNull());
    form.ImprimeBoletosCobreBemX = [&impressos](TF_eDocImpressaoBoleto& f) {
        ++impressos;
        EXPECT_EQ(f.Seq_Titulo, 6004);
    };
    EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false));
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(boletos(6004), 0);
    EXPECT_EQ(boletos(6006), 2);
    EXPECT_FALSE(valor(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6004")).isNull());
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET utiliza_cobrebemx = 0 WHERE sequencial_conta_corrente = 614"));
}

// Titles read through the real title query and filled: one golden dump each, read back against
// the query's row and the bank's rules (barcode, factor, value, free field, typeable line).
TEST_F(GeracaoBoleto, FillingOfQueryRowsMatchesGoldens)
{
    seleciona(10, {6002, 6003, 6004, 6005, 6006, 6007, 6008});
    platform::Query q(frame::DataModule_Library->Data_Base);
    AbreConsultaBoleto(q, SqlBoletoLaser(), {CriterioTitulos()}, 0, kHoje, QStringLiteral(" ORDER BY t.sequencial_titulo_receber"));
    int lidos = 0;
    for (q.first(); !q.eof(); q.next(), ++lidos) {
        const int titulo = q.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
        SCOPED_TRACE(titulo);
        DadosPreenchimento d;
        d.titulo = LinhaAtual(q);
        d.NumeroBoletoTitulo = QStringLiteral("1234567");
        d.agora = QDateTime(kHoje, QTime(10, 0));
        d.Metodo_Faturamento = QStringLiteral("METODO_C");
        const BoletoPreenchido r = PreencheTituloBoleto(d);
        const QString dump = test::Dump(r);

        const QString esperado = test::ConfereGolden(QStringLiteral(TULVA_PREENCHE_GOLDEN "/consulta_titulo_%1.txt").arg(titulo), dump);

        const QHash<QString, QString> g = test::LeDump(esperado);
        const QString codigo = g.value(QStringLiteral("CodigoBarras"));
        ASSERT_EQ(codigo.size(), 44);
        const boleto::RegrasBanco* regras = boleto::EncontraRegrasBanco(g.value(QStringLiteral("Cedente.ContaBancaria.Banco")));
        ASSERT_NE(regras, nullptr);
        EXPECT_EQ(codigo.left(3), regras->Codigo());
        EXPECT_TRUE(boleto::test::DigitoGeralConfere(codigo));
        EXPECT_EQ(codigo.mid(5, 4).toInt(), test::Fator(q.field(QStringLiteral("DATA_VENCIMENTO")).asDate()));
        EXPECT_EQ(codigo.mid(9, 10), QString::number(qRound64(q.field(QStringLiteral("VALOR")).asFloat() * 100)).rightJustified(10, u'0'));
        EXPECT_EQ(codigo.mid(19), regras->GetCampoLivreCodigoBarra(r.titulo));
        EXPECT_EQ(boleto::test::CodigoDaLinhaDigitavel(g.value(QStringLiteral("LinhaDigitavel"))), codigo);
        EXPECT_EQ(g.value(QStringLiteral("Sacado.Nome")), q.field(QStringLiteral("NOME_CLIENTE")).asString());
    }
    EXPECT_EQ(lidos, 7);
}

} // namespace

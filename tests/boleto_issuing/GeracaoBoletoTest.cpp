// The boleto run of the form on the seeded titles: generation, record and merged print; the reuse
// of recorded boletos; the refusals, shown or raised; a failing title undone alone.
#include "BoletoIssuingSupport.h"
#include "DumpBoleto.h"
#include "TrabalhosImpressao.h"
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
#include "support/Seeds.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <unistd.h>

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

const QDate kHoje(2026, 4, 15);

class GeracaoBoleto : public test::TitulosBoleto {
protected:
    void SetUp() override
    {
        TitulosBoleto::SetUp();
        banco().execute(QStringLiteral(
            "DO $x$ BEGIN "
            "DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013; "
            "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL, "
            "situacao_aprovacao = NULL WHERE sequencial_titulo_receber IN (6003, 6004, 6006); "
            "UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = NULL WHERE sequencial_conta_corrente = 614; "
            "END $x$"));
    }

    // The notices queued from now on, "title:attached file" each.
    void contaAvisos() { desde_ = test::UltimoAviso(banco()); }
    QStringList avisos() { return test::AvisosDesde(banco(), desde_); }
    QString aviso(int titulo) { return QString::number(titulo) + u':' + test::ArquivoBoleto(banco(), titulo); }

    using Form = TF_eDocImpressaoBoleto;

    // A batch run (no window to show it) refuses with the message as its error, showing nothing.
    static void esperaRecusaDoLote(Form& form, const test::ScriptedUi& ui, const QString& texto)
    {
        try {
            form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false);
            ADD_FAILURE() << "no exception";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), texto);
        }
        EXPECT_TRUE(ui.messages().isEmpty());
    }

private:
    double desde_ = 0;
};

TEST_F(GeracaoBoleto, ManualRunGeneratesRecordsAndMergesEveryTitle)
{
    test::Programas programas;
    platform::Transaction avisosDaEmpresa(banco());
    test::Semeia(banco(), "boleto_avisos");
    contaAvisos();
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
    }
    // The manual run's notice of each title carries its boleto's file.
    EXPECT_EQ(avisos(), (QStringList{aviso(6003), aviso(6004), aviso(6006)}));
    // The last title stays on the form; the three files merged into one, opened.
    EXPECT_EQ(form.Seq_Titulo, 6006);
    EXPECT_EQ(test::PaginasDoPdf(form.ArquivoJuntado), 3u);
    EXPECT_EQ(programas.dados("abre_arquivo", 1), QStringList{form.ArquivoJuntado});
    avisosDaEmpresa.rollback();
}

// A selection longer than the rows the run holds at a time: read window by window, every title
// issued once, in key order, and never more rows held than one window. The run reads each
// account's agency and instruction text once and the lookup tags a window at a time: each title's
// recorded lines are those its own fill outside a run gives (its note and order, or none).
TEST_F(GeracaoBoleto, ARunReadsItsSelectionWindowByWindow)
{
    test::Programas programas;
    const int titulos[] = {6003, 6004, 6006}; // banks 741, 399 and 707; 6004 of no note
    for (int janela : {1, 2, 500}) {
        SCOPED_TRACE(janela);
        platform::Transaction caso(banco());
        banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET observacao_boleto = 'NF <numero nota> Pedido <numero pedido> "
                                       "Cliente <codigo cliente>. Multa de <multa>.' WHERE codigo_banco IN (741, 399, 707)"));
        seleciona(10, {6006, 6003, 6004});
        Form form;
        form.Imprimir = 0;
        form.JanelaConsulta = janela;
        ASSERT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, false, false));
        const auto linhas = banco().exec(QStringLiteral(
            "SELECT b.sequencial_titulo_receber, count(*) OVER (PARTITION BY b.sequencial_titulo_receber), t.numero_titulo_banco,"
            "       t.linha_digitavel_boleto, b.linha_instrucao_1, b.linha_instrucao_2"
            "  FROM tulva_fin.titulo_receber_boleto b JOIN tulva_fin.titulo_receber t USING (sequencial_titulo_receber)"
            " WHERE b.sequencial_titulo_receber BETWEEN 6001 AND 6013 ORDER BY 1"));
        ASSERT_EQ(linhas.rowCount(), 3);
        EXPECT_EQ(form.Seq_Titulo, 6006);
        EXPECT_EQ(test::PaginasDoPdf(form.ArquivoJuntado), 3u);
        EXPECT_EQ(platform::rowCount(*form.Q_Impressao_Boleto_Laser), 3);
        EXPECT_LE(form.Q_Impressao_Boleto_Laser->recordCount(), janela);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(titulos[i]);
            EXPECT_EQ(linhas.value(i, 0).toInt(), titulos[i]);
            EXPECT_EQ(linhas.value(i, 1).toInt(), 1);
            EXPECT_EQ(linhas.value(i, 3).toString().remove(QRegularExpression(QStringLiteral("[^0-9]"))).size(), 47);
            // The title filled alone by the form's steps, outside a run, with the number it got.
            seleciona(10, {titulos[i]});
            Form sozinho;
            platform::Query& q = *sozinho.Q_Impressao_Boleto_Laser;
            AbreConsultaBoleto(q, sozinho.sql_boleto_laser, {CriterioTitulos()}, 0, kHoje, QString());
            q.first();
            sozinho.AbreDadosEmpresa();
            sozinho.AbreAgenciaBoleto();
            sozinho.Seq_Titulo = titulos[i];
            sozinho.NumeroBoletoTitulo = linhas.value(i, 2).toString();
            const BoletoPreenchido r = sozinho.Preenche(0);
            EXPECT_EQ(linhas.value(i, 4).toString(), r.LinhasInstrucao[0]);
            EXPECT_EQ(linhas.value(i, 5).toString(), r.LinhasInstrucao[1]);
            EXPECT_EQ(linhas.value(i, 3).toString(), r.LinhaDigitavel);
            EXPECT_EQ(linhas.value(i, 4).toString().contains(QStringLiteral("NF 521")), titulos[i] != 6004)
                << linhas.value(i, 4).toString().toStdString();
        }
        caso.rollback();
    }
}

TEST_F(GeracaoBoleto, AutomaticRunReusesRecordedBoletos)
{
    test::Programas programas;
    platform::Transaction avisosDaEmpresa(banco());
    test::Semeia(banco(), "boleto_avisos");
    // Note 521 has titles 6003 and 6006: the first run generates both.
    seleciona(9, {6031});
    {
        contaAvisos();
        Form form;
        form.Faturamento = 1;
        ASSERT_TRUE(form.GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, kHoje, {}, false, true, false));
        EXPECT_EQ(boletos(6003), 1);
        EXPECT_EQ(boletos(6006), 1);
        // The automatic run's notice finds the recorded boleto itself.
        EXPECT_EQ(avisos(), (QStringList{aviso(6003), aviso(6006)}));
        // Under invoicing nothing is merged.
        EXPECT_TRUE(form.ArquivoJuntado.isEmpty());
    }
    // "I": the recorded files are merged again, nothing generated, no notice.
    {
        contaAvisos();
        Form form;
        form.Imprimir = 0;
        ASSERT_TRUE(form.GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), 0, kHoje, {}, false, true, false));
        EXPECT_EQ(boletos(6003), 1);
        EXPECT_EQ(boletos(6006), 1);
        EXPECT_TRUE(avisos().isEmpty());
        EXPECT_EQ(test::PaginasDoPdf(form.ArquivoJuntado), 2u);
    }
    // "N": the notices are queued again with the recorded files, nothing generated. The last
    // title's payer has no finance address: with the document manager open its notice is
    // logged there and fails, and so does the run.
    {
        platform::Transaction semEndereco(banco());
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET codigo_cliente = 603 WHERE sequencial_titulo_receber = 6006"));
        contaAvisos();
        test::GerenciadorAberto gerenciador;
        Form form;
        form.Faturamento = 1;
        form.GerenciadorDocumentosAtivo = &gerenciador;
        EXPECT_FALSE(form.GerarBoleto(QStringLiteral("A"), QStringLiteral("N"), 0, kHoje, {}, false, true, false));
        EXPECT_EQ(avisos(), QStringList{aviso(6003)});
        ASSERT_EQ(gerenciador.log.size(), 1);
        EXPECT_TRUE(gerenciador.log[0].startsWith(QStringLiteral("É necessário informar o email do destinatário")));
        EXPECT_EQ(boletos(6003), 1);
        EXPECT_EQ(boletos(6006), 1);
        semEndereco.rollback();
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
    avisosDaEmpresa.rollback();
}

// The callers' entry: the document manager's form decides origin, operation and text. With its
// NF-S-e tab the titles under key 10, recorded as manual; with its NF-e tab the titles of the
// notes under key 9, automatic; with either the manual-note text, which wants the title's own
// note and a bank. Sending re-sends the recorded boletos' notices, generating nothing.
TEST_F(GeracaoBoleto, DocumentManagerChoosesOriginOperationAndText)
{
    platform::Transaction avisosDaEmpresa(banco());
    test::Semeia(banco(), "boleto_avisos");
    test::GerenciadorAberto gerenciador;
    auto gera = [&](TOperacaoBoleto operacao, bool somenteLinhaDigitavel = false) {
        Form form;
        form.Faturamento = 1;
        form.GerenciadorDocumentosAtivo = &gerenciador;
        return form.GerenciarGeracaoBoleto(operacao, true, somenteLinhaDigitavel);
    };
    auto origens = [this] {
        const auto r = banco().exec(QStringLiteral(
            "SELECT sequencial_titulo_receber || origem FROM tulva_fin.titulo_receber_boleto "
            " WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013 ORDER BY id_titulo_receber_boleto"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    };

    // NF-S-e: titles 6003 and 6004 under key 10; the laser text would take 6004 too, which has
    // no note. Recorded as manual, and notified with the file.
    seleciona(10, {6003, 6004});
    seleciona(9, {6031});
    gerenciador.abaNFSe = true;
    contaAvisos();
    EXPECT_TRUE(gera(opVisualizar));
    EXPECT_EQ(origens(), QStringList{QStringLiteral("6003M")});
    EXPECT_EQ(avisos(), QStringList{aviso(6003)});

    // NF-e: the titles of notes 501 and 511 under key 9, automatic. The laser text would take
    // titles 6001 (which names note 502 alone) and 6012 (which has no bank) too. Title 6002 is
    // not approved, which the invoicing console's call (only the typeable line) lets pass.
    seleciona(9, {6011, 6021});
    gerenciador.abaNFSe = false;
    gerenciador.abaNFe = true;
    EXPECT_TRUE(gera(opVisualizar, true));
    EXPECT_EQ(origens(), (QStringList{QStringLiteral("6003M"), QStringLiteral("6002A")}));

    // Sending, with either tab or none, shown or not: automatic, "N". The titles of note 521,
    // 6003 and 6006 (its boleto made first, without the manager), are re-sent, not generated
    // again.
    seleciona(9, {6031});
    {
        Form form;
        form.Faturamento = 1;
        EXPECT_TRUE(form.GerenciarGeracaoBoleto(opVisualizar, false, false));
    }
    struct Caso {
        const char* nome;
        TOperacaoBoleto operacao;
        bool exibido, abaNFe, abaNFSe;
    } casos[] = {
        {"send, NF-S-e tab", opEnviar, true, false, true},
        {"send again, not shown", opReenviar, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gerenciador.exibido = c.exibido;
        gerenciador.abaNFe = c.abaNFe;
        gerenciador.abaNFSe = c.abaNFSe;
        contaAvisos();
        EXPECT_TRUE(gera(c.operacao));
        EXPECT_EQ(boletos(6003), 1);
        EXPECT_EQ(boletos(6006), 1);
        EXPECT_EQ(avisos(), (QStringList{aviso(6003), aviso(6006)}));
    }
    EXPECT_EQ(origens(), (QStringList{QStringLiteral("6003M"), QStringLiteral("6002A"), QStringLiteral("6006A")}));
    avisosDaEmpresa.rollback();
}

// An automatic run that sends: a title whose species issues no boleto on invoicing is generated
// and recorded, but gets no notice and stays out of the merged print; the titles before it are
// printed all the same. Without sending, every recorded title is merged and none notified.
TEST_F(GeracaoBoleto, AutomaticRunLeavesOutTheTitlesThatIssueNoBoletoOnInvoicing)
{
    test::Programas programas;
    platform::Transaction avisosDaEmpresa(banco());
    test::Semeia(banco(), "boleto_avisos");
    // Note 521: titles 6003 and 6006 (species 601); note 522: 6005 and 6009 (species 602, which
    // issues no boleto on invoicing). Payer 601 of title 6009 has finance addresses.
    seleciona(9, {6031, 6032});
    contaAvisos();
    {
        Form form;
        form.Imprimir = 0;
        ASSERT_TRUE(form.GerenciarGeracaoBoleto(opVisualizar, true, false));
        for (int titulo : {6003, 6006, 6005, 6009}) EXPECT_EQ(boletos(titulo), 1) << titulo;
        EXPECT_EQ(avisos(), (QStringList{aviso(6003), aviso(6006)}));
        EXPECT_EQ(test::PaginasDoPdf(form.ArquivoJuntado), 2u);
        EXPECT_EQ(programas.dados("abre_arquivo", 1), QStringList{form.ArquivoJuntado});
    }
    contaAvisos();
    {
        Form form;
        form.Imprimir = 0;
        ASSERT_TRUE(form.GerenciarGeracaoBoleto(opVisualizar, false, false));
        for (int titulo : {6003, 6006, 6005, 6009}) EXPECT_EQ(boletos(titulo), 1) << titulo;
        EXPECT_TRUE(avisos().isEmpty());
        EXPECT_EQ(test::PaginasDoPdf(form.ArquivoJuntado), 4u);
    }
    avisosDaEmpresa.rollback();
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
                esperaRecusaDoLote(form, ui, c.texto);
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

// The check that the PDF merge can run tries what the merge uses: its folder taken by a file
// fails it, raised in a batch run (nothing recorded), shown otherwise while the run goes on.
TEST_F(GeracaoBoleto, AMergeThatCannotRunIsRaisedInABatchAndShownOtherwise)
{
    const QString texto =
        QStringLiteral("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    QFile ocupa(temporaria.filePath(QStringLiteral("tulva-pdf-%1").arg(getuid())));
    ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    ocupa.close();
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    struct Volta {
        QByteArray valor;
        ~Volta() { valor.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", valor); }
    } volta{antes};
    for (bool lote : {true, false}) {
        SCOPED_TRACE(lote ? "batch" : "window");
        platform::Transaction t(banco());
        seleciona(10, {6003});
        Form form;
        form.Faturamento = 1;
        form.ImpressaoBoletoPelaTelaTituloReceber = lote;
        test::ScriptedUi ui;
        if (lote) {
            esperaRecusaDoLote(form, ui, texto);
            EXPECT_EQ(boletos(6003), 0);
        } else {
            EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false));
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages()[0].text, texto);
            EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
            EXPECT_EQ(boletos(6003), 1);
        }
        t.rollback();
    }
}

// The outside engine's account does not end the run: the titles before and after it are
// generated and recorded; the engine prints its title, which keeps its number and has no record.
TEST_F(GeracaoBoleto, OutsideEngineTitleLeavesTheRunGoingOn)
{
    platform::Transaction t(banco());
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET utiliza_cobrebemx = 1 WHERE sequencial_conta_corrente = 614"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros SET caminho_imagens_cobrebemx = 'C:\\Boletos' WHERE codigo_empresa = 1"));
    seleciona(10, {6003, 6004, 6006});
    test::Trabalhos trabalhos;
    Form form;
    form.Faturamento = 1;
    EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false));
    EXPECT_EQ(boletos(6003), 1);
    EXPECT_EQ(boletos(6004), 0);
    EXPECT_EQ(boletos(6006), 1);
    const QString numero =
        valor(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6004")).toString();
    EXPECT_FALSE(numero.isEmpty());
    // One print job, the engine's title's, on the default printer.
    ASSERT_EQ(trabalhos.trabalhos.size(), 1);
    EXPECT_EQ(trabalhos.trabalhos[0].tipo, QStringLiteral("impressão"));
    EXPECT_FALSE(test::Trabalhos::LinhaDigitavel(trabalhos.trabalhos[0]).isEmpty());
    t.rollback();
}

// Titles read through the real title query and filled: one golden dump each, read back against
// the query's row and the bank's rules (barcode, factor, value, free field, typeable line).
TEST_F(GeracaoBoleto, FillingOfQueryRowsMatchesGoldens)
{
    seleciona(10, {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008});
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
        test::ConfereCodigoBarras(g, r.titulo, q.field(QStringLiteral("DATA_VENCIMENTO")).asDate(),
                                  qRound64(q.field(QStringLiteral("VALOR")).asFloat() * 100));
        EXPECT_EQ(g.value(QStringLiteral("Sacado.Nome")), q.field(QStringLiteral("NOME_CLIENTE")).asString());
        // Bank 104 with the 7-character beneficiary code of its account (620): the code goes
        // whole into the free field, where a code of 6 would be followed by its digit.
        const QString cedente = q.field(QStringLiteral("CODIGO_CEDENTE")).asString();
        if (titulo == 6001) {
            EXPECT_EQ(cedente, QStringLiteral("7654321"));
            EXPECT_EQ(g.value(QStringLiteral("Cedente.Cedente7posicoes")), QStringLiteral("true"));
            EXPECT_EQ(g.value(QStringLiteral("Cedente.CodigoCedente")), QStringLiteral("00") + cedente);
            EXPECT_EQ(g.value(QStringLiteral("CodigoBarras")).mid(19, 7), cedente);
        } else {
            EXPECT_EQ(g.value(QStringLiteral("Cedente.Cedente7posicoes")), QStringLiteral("false"));
        }
    }
    EXPECT_EQ(lidos, 8);
}

// The billing methods' rules on titles read through the real title query (seed boleto_metodos),
// with the rows the form reads around each: the account's agency (Q_AgenciaBoleto), the
// company's assignor (Q_DadosCedente, company 3 for company 1 under METODO_E) and the instruction
// text with its tags. One golden dump each, read back against the method's rules worked out
// here by hand from the seed, and against the barcode and typeable line.
TEST_F(GeracaoBoleto, BillingMethodsThroughTheQueryMatchGoldens)
{
    const QString cnpj1 = QStringLiteral("C.N.P.J./CEDENTE - 12.345.678/0001-90");
    const QString brancos = QStringLiteral("  ");
    struct Caso {
        const char* golden;
        int titulo;
        const char* metodo;
        int opcao;
        QDate dataBase;
        QString valor;       // VALOR of the row: the title's, the open or the updated value
        QString vencimento;
        QStringList instrucoes;
        // The recorded lines from the instruction text's sentences; none: the entries themselves.
        QStringList linhas;
        QList<std::pair<const char*, QString>> campos;
        const char* antes = ""; // the case's own rows, undone after it
    };
    const QString texto6015 = QStringLiteral(
        "Referente a NF 521, pedido 7003. Multa de 2,00% apos o vencimento. Sujeito a Protesto após 5 dias do Vencimento. "
        "Protesto em 18/06/2026.");
    const QString mora6018 = QStringLiteral("Após o vencimento cobrar R$2.500,00 diários, referentes a mora.");
    const QString bbm = QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    const QString exclusivo = QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
    const QString atualizado = QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
    const Caso casos[] = {
        // Above 300,00: protest after 5 days; no instruction text, so two more blank entries and
        // the lines are the entries themselves.
        {"metodo_b_6014", 6014, "METODO_B", 0, kHoje, QStringLiteral("450.0000"), QStringLiteral("12/06/2026"),
         {brancos, QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"), brancos, cnpj1, brancos, brancos, brancos,
          QStringLiteral("(601/32) (NF: 511)")},
         {},
         {{"Cedente.Nome", QStringLiteral("BRP Cobrança")}, {"Carteira", QStringLiteral("19")},
          {"EspecieDocumento", QStringLiteral("edDuplicataMercantil")}, {"NumeroDocumento", QStringLiteral("T6014")}}},
        // The open value 400,00 - 150,00 is at most 300,00: protest after 20 days; the account's
        // text, its tags filled (no abatement sentence off the title's own value), gives the lines.
        {"metodo_b_6015", 6015, "METODO_B", 1, kHoje, QStringLiteral("250.0000"), QStringLiteral("13/06/2026"),
         {brancos, texto6015, brancos, QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"), brancos, cnpj1, brancos,
          QStringLiteral("(602/33) (NF: 521)")},
         {QStringLiteral("Referente a NF 521, pedido 7003."), QStringLiteral("Multa de 2,00% apos o vencimento."),
          QStringLiteral("Sujeito a Protesto após 5 dias do Vencimento."),
          // The protest date comes from the query as text: due 13/06/2026 plus the 5 days.
          QStringLiteral("Protesto em 18/06/2026.")},
         {{"Cedente.Nome", QStringLiteral("BRP Mensagem")}, {"GeraObsevacaoPadraoVariaveis", QStringLiteral("1")},
          {"Cedente.ContaBancaria.NumeroConta", QStringLiteral("4545")}}},
        // Bank 453 without an instruction text: invoice, the species' fine and the 5-day protest;
        // the discount (2 % of 600,00) as the abatement with its date; the account has no name, so
        // the assignor is company 3's.
        {"metodo_e_6016", 6016, "METODO_E", 0, kHoje, QStringLiteral("600.0000"), QStringLiteral("14/06/2026"),
         {QStringLiteral("Apos o vencimento cobrar 10%"), QStringLiteral("Sujeito a protesto apos 05 dias do vencimento")},
         {},
         {{"Cedente.Nome", QStringLiteral("Frigorífico Teste Cessionária SA")}, {"EspecieDocumento", QStringLiteral("edFatura")},
          {"ValorAbatimento", QStringLiteral("12.0000")}, {"DataAbatimento", QStringLiteral("25/05/2026")},
          {"ValorDesconto", QStringLiteral("0.0000")}, {"DataDesconto", QString()}, {"ValorMoraJuros", QStringLiteral("0.3000")},
          {"Carteira", QStringLiteral("CS-46")}, {"Cedente.ContaBancaria.TipoContrato", QStringLiteral("12")},
          {"Cedente.ContaBancaria.NumeroContrato", QStringLiteral("3456789")}}},
        // Bank 033, the updated value on 15/04/2026: 200,00 + 2 % fine + 14 days of 0,10 = 205,40,
        // due on the base date; no fine line, abatement or interest; the two lines of the updated value.
        {"metodo_e_6017_opcao2", 6017, "METODO_E", 2, kHoje, QStringLiteral("205.4000"), QStringLiteral("15/04/2026"),
         {QStringLiteral("***Ordem de pagamento nao quita o boleto***"), QStringLiteral("Sujeito a protesto apos 03 dias do vencimento"),
          exclusivo, atualizado},
         {},
         {{"Cedente.Nome", QStringLiteral("Santander Cobrança")}, {"EspecieDocumento", QStringLiteral("edFatura")},
          {"ValorAbatimento", QStringLiteral("0.0000")}, {"ValorMoraJuros", QStringLiteral("0.0000")},
          {"Cedente.CodigoCedente", QStringLiteral("0012345")}}},
        // Bank 107 issued as 237: the open value 300,00 - 20,00 - 30,00 = 250,00; the daily
        // interest line of VALOR x MULTA (250,00 x 10) and the pledged-credit line; the discount
        // (1,5 % of 250,00) as the abatement, without its date; the order's number as document.
        {"metodo_h_6018_opcao1", 6018, "METODO_H", 1, kHoje, QStringLiteral("250.0000"), QStringLiteral("18/06/2026"),
         {mora6018, bbm}, {},
         {{"Cedente.ContaBancaria.Banco", QStringLiteral("237")}, {"EspecieDocumento", QStringLiteral("edFatura")},
          {"ValorAbatimento", QStringLiteral("3.7500")}, {"DataAbatimento", QString()}, {"ValorMoraJuros", QStringLiteral("0.1000")},
          {"NumeroDocumento", QStringLiteral("7002")}, {"Carteira", QStringLiteral("602")}}},
        // The account's text with the bare values (its option 0): the abatement of the title's
        // instruction (12,30) and the wallet's 5 protest days as numbers, not sentences. The
        // text states the abatement, so the company's abatement on boletos is not granted too.
        {"tags_valores_6015", 6015, "METODO_C", 0, kHoje, QStringLiteral("400.0000"), QStringLiteral("13/06/2026"),
         {brancos, QStringLiteral("Referente a NF 521, pedido 7003.12,30 Multa de 2,00% apos o vencimento. 5. Protesto em 18/06/2026.")},
         {QStringLiteral("Referente a NF 521, pedido 7003."), QStringLiteral("12,30 Multa de 2,00% apos o vencimento."),
          QStringLiteral("5."), QStringLiteral("Protesto em 18/06/2026.")},
         {{"GeraObsevacaoPadraoVariaveis", QStringLiteral("0")}, {"DescontoAbatimento", QStringLiteral("0.0000")},
          {"ValorAbatimento", QStringLiteral("0.0000")}},
         "UPDATE tulva_fin.conta_corrente SET gerar_obs_padrao_variaveis = 0 WHERE sequencial_conta_corrente = 621; "
         "INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
         "                                        codigo_instrucao_cobranca, data, complemento) "
         "VALUES (60151, 6015, 61, '2026-03-20', '12.30'); "
         "INSERT INTO tulva_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 1) "
         "ON CONFLICT (codigo_empresa) DO UPDATE SET desconto_abatimento_boleto = 1"},
    };

    platform::Transaction semente(banco());
    test::Semeia(banco(), "boleto_metodos");
    // The agency of each title's account, as the seeds hold it.
    const QHash<int, std::pair<QString, QString>> agencias{{6014, {QStringLiteral("0613"), QStringLiteral("3")}},
                                                           {6015, {QStringLiteral("0613"), QStringLiteral("3")}},
                                                           {6016, {QStringLiteral("0615"), QStringLiteral("5")}},
                                                           {6017, {QStringLiteral("0618"), QStringLiteral("8")}},
                                                           {6018, {QStringLiteral("0612"), QStringLiteral("2")}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        platform::Transaction caso(banco());
        if (*c.antes) banco().execute(QStringLiteral("DO $x$ BEGIN %1; END $x$").arg(QString::fromLatin1(c.antes)));
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_faturamento = :metodo"),
                        {{QStringLiteral("metodo"), QString::fromLatin1(c.metodo)}});
        seleciona(10, {c.titulo});
        // The form reads the method at creation, and runs its own queries around the row.
        Form form;
        ASSERT_EQ(form.Metodo_Faturamento, QString::fromLatin1(c.metodo));
        platform::Query& q = *form.Q_Impressao_Boleto_Laser;
        AbreConsultaBoleto(q, form.sql_boleto_laser, {CriterioTitulos()}, c.opcao, c.dataBase,
                           QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
        q.first();
        ASSERT_EQ(q.recordCount(), 1);
        form.AbreDadosEmpresa();
        form.AbreAgenciaBoleto();
        form.Seq_Titulo = c.titulo;
        form.NumeroBoletoTitulo = QStringLiteral("1234567");
        BoletoPreenchido r = form.Preenche(c.opcao);
        // The processing date is the clock's: fixed for the dump.
        r.titulo.DataProcessamento = kHoje;

        const QString esperado = test::ConfereGolden(QStringLiteral(TULVA_PREENCHE_GOLDEN "/consulta_%1.txt").arg(QLatin1StringView(c.golden)),
                                                     test::Dump(r));
        const QHash<QString, QString> g = test::LeDump(esperado);

        // The values the method's rules give, worked out from the seed.
        EXPECT_EQ(g.value(QStringLiteral("ValorDocumento")), c.valor);
        EXPECT_EQ(g.value(QStringLiteral("DataVencimento")), c.vencimento);
        QStringList instrucoes;
        for (int i = 1; g.contains(QStringLiteral("Instrucoes[%1]").arg(i)); ++i) instrucoes << g.value(QStringLiteral("Instrucoes[%1]").arg(i));
        EXPECT_EQ(instrucoes, c.instrucoes);
        QStringList linhas, linhasEsperadas;
        for (int i = 1; i <= 8; ++i) linhas << g.value(QStringLiteral("Linha%1").arg(i));
        for (const QString& l : c.linhas.isEmpty() ? c.instrucoes : c.linhas) linhasEsperadas << l.left(70);
        while (linhasEsperadas.size() < 8) linhasEsperadas << QString();
        EXPECT_EQ(linhas, linhasEsperadas);
        for (const auto& [campo, valor] : c.campos) EXPECT_EQ(g.value(QString::fromLatin1(campo)), valor) << campo;
        // The agency of the title's account, of Q_AgenciaBoleto.
        EXPECT_EQ(g.value(QStringLiteral("Cedente.ContaBancaria.CodigoAgencia")), agencias.value(c.titulo).first);
        EXPECT_EQ(g.value(QStringLiteral("Cedente.ContaBancaria.DigitoAgencia")), agencias.value(c.titulo).second);
        EXPECT_TRUE(g.value(QStringLiteral("V_DadosAgenciaBoleto")).startsWith(agencias.value(c.titulo).first + u'|' + agencias.value(c.titulo).second + u'|'));

        // The barcode by the bank's rules, with the due date and the value worked out above.
        test::ConfereCodigoBarras(g, r.titulo, QDate::fromString(c.vencimento, QStringLiteral("dd/MM/yyyy")),
                                  QString(c.valor).remove(u'.').chopped(2).toLongLong());
        caso.rollback();
    }
    semente.rollback();
}

} // namespace

// The outside boleto engine's layer and the laser print of the boleto form, on the seeded titles:
// the members handed to the layer, its refusals, its print against the generated boleto, a run
// going on around an engine title; the laser print's jobs, printed and previewed.
#include "BoletoIssuingSupport.h"
#include "DumpBoleto.h"
#include "TrabalhosImpressao.h"
#include "boleto/BoletoTestSupport.h"
#include "boleto/SaidaBoleto.h"
#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/ClausulaIn.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/Report.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/PdfsTeste.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

const QDate kHoje(2026, 4, 15);

// The members an object of the layer was handed, one a line; the SMTP password only as set or not.
QString Membros(const ContaCorrenteCobreBemX& c)
{
    QStringList l;
    auto p = [&l](const char* nome, const QVariant& v) { l << QStringLiteral("%1 = [%2]").arg(QString::fromLatin1(nome), v.toString()); };
    const auto& im = c.PadroesBoleto.PadroesBoletoImpresso;
    const auto& em = c.PadroesBoleto.PadroesBoletoEmail;
    p("CodigoAgencia", c.CodigoAgencia);
    p("NumeroContaCorrente", c.NumeroContaCorrente);
    p("CodigoCedente", c.CodigoCedente);
    p("InicioNossoNumero", c.InicioNossoNumero);
    p("FimNossoNumero", c.FimNossoNumero);
    p("ProximoNossoNumero", c.ProximoNossoNumero);
    p("Impresso.LayoutBoleto", im.LayoutBoleto);
    p("Impresso.HTMLReciboPersonalizado", im.HTMLReciboPersonalizado);
    p("Impresso.CaminhoImagensCodigoBarras", im.CaminhoImagensCodigoBarras);
    p("Impresso.ArquivoLogotipo", im.ArquivoLogotipo);
    p("Impresso.MargemSuperior", im.MargemSuperior);
    p("Email.SMTP.Servidor", em.SMTP.Servidor);
    p("Email.SMTP.Porta", em.SMTP.Porta);
    p("Email.SMTP.Usuario", em.SMTP.Usuario);
    p("Email.SMTP.Senha", em.SMTP.Senha.isEmpty() ? QStringLiteral("(vazia)") : QStringLiteral("(definida)"));
    p("Email.URLImagensCodigoBarras", em.URLImagensCodigoBarras);
    p("Email.URLLogotipo", em.URLLogotipo);
    p("Email.Assunto", em.PadroesEmail.Assunto);
    p("Email.EmailFrom.Endereco", em.PadroesEmail.EmailFrom.Endereco);
    p("Email.EmailFrom.Nome", em.PadroesEmail.EmailFrom.Nome);
    p("Email.FormaEnvio", em.PadroesEmail.FormaEnvio);
    auto& docs = const_cast<DocumentosCobrancaCobreBemX&>(c.DocumentosCobranca);
    p("Documentos", docs.Count());
    for (int i = 0; i < docs.Count(); ++i) {
        const DocumentoCobrancaCobreBemX& d = docs.Items(i);
        p("Doc.NumeroDocumento", d.NumeroDocumento);
        p("Doc.NomeSacado", d.NomeSacado);
        p("Doc.CPFSacado", d.CPFSacado);
        p("Doc.CNPJSacado", d.CNPJSacado);
        p("Doc.EnderecoSacado", d.EnderecoSacado);
        p("Doc.BairroSacado", d.BairroSacado);
        p("Doc.CidadeSacado", d.CidadeSacado);
        p("Doc.EstadoSacado", d.EstadoSacado);
        p("Doc.CepSacado", d.CepSacado);
        p("Doc.DataDocumento", d.DataDocumento);
        p("Doc.DataVencimento", d.DataVencimento);
        p("Doc.DataProcessamento", d.DataProcessamento);
        p("Doc.ValorDocumento", d.ValorDocumento);
        p("Doc.PercentualJurosDiaAtraso", d.PercentualJurosDiaAtraso);
        p("Doc.ValorJurosDiaAtraso", d.ValorJurosDiaAtraso);
        p("Doc.PercentualMultaAtraso", d.PercentualMultaAtraso);
        p("Doc.valorMultaAtraso", d.valorMultaAtraso);
        p("Doc.ValorDesconto", d.ValorDesconto);
        p("Doc.ValorOutrosAcrescimos", d.ValorOutrosAcrescimos);
        p("Doc.Demonstrativo", d.PadroesBoleto.Demonstrativo);
        p("Doc.InstrucoesCaixa", d.PadroesBoleto.InstrucoesCaixa);
        for (const EnderecoEmailCobreBemX& e : d.EnderecosEmailSacado.Itens)
            p("Doc.EnderecoEmail", e.Nome + QStringLiteral(" <") + e.Endereco + u'>');
        p("Doc.Imprime", d.ControleProcessamentoDocumento.Imprime);
        p("Doc.EnviaEmail", d.ControleProcessamentoDocumento.EnviaEmail);
        p("Doc.GravaRemessa", d.ControleProcessamentoDocumento.GravaRemessa);
        p("Doc.NossoNumero", d.NossoNumero);
        p("Doc.CalculaDacNossoNumero", d.CalculaDacNossoNumero);
    }
    QString texto = l.join(u'\n') + u'\n';
    return texto.replace(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("<hoje>"));
}

// The seeded titles of the boleto run with fresh numbers: every bank's and account's counter
// cleared, so that the numbers given are those of the accounts' ranges, the same in every run.
// Notes of their own (531, 535, 541) put titles 6007, 6003 and 6006 each alone on a note.
class MotorBoleto : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada();
        test::Semeia(*banco, {"empresa", "boleto_titulos"});
        banco->execute(QStringLiteral(
            "DO $x$ BEGIN "
            "INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_representante) "
            "VALUES (641, 7041, 41), (643, 7043, 43), (642, 7042, 42); "
            "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido) "
            "VALUES (6041, 531, '1', 'N', 641), (6043, 535, '1', 'N', 643), (6042, 541, '1', 'N', 642); "
            "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
            "VALUES (6007, 6041, 641), (6003, 6043, 643), (6006, 6042, 642); "
            "INSERT INTO tulva_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 1) "
            "ON CONFLICT (codigo_empresa) DO UPDATE SET desconto_abatimento_boleto = 1; "
            "END $x$"));
    }
    void SetUp() override
    {
        biblioteca = std::make_unique<test::BibliotecaConectada>();
        banco().execute(QStringLiteral(
            "DO $x$ BEGIN "
            "DELETE FROM tulva_fin.titulo_receber_boleto; "
            "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL "
            " WHERE sequencial_titulo_receber BETWEEN 6002 AND 6013; "
            "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '00000000000000012' WHERE sequencial_titulo_receber = 6001; "
            "UPDATE tulva_fin.banco SET numero_boleto = NULL, html_boleto_cobrebemx = NULL, observacao_boleto = NULL; "
            "UPDATE tulva_fin.conta_corrente SET numero_boleto = NULL, utiliza_cobrebemx = 0; "
            "UPDATE tulva_fin.parametros SET caminho_imagens_cobrebemx = 'C:\\Boletos\\Imagens' WHERE codigo_empresa = 1; "
            "END $x$"));
    }
    void TearDown() override { biblioteca.reset(); }

    platform::Connection& banco() { return biblioteca->banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }
    int boletos(int titulo)
    {
        return valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1").arg(titulo)).toInt();
    }
    QString campoTitulo(const char* coluna, int titulo)
    {
        return valor(QStringLiteral("SELECT %1 FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %2")
                         .arg(QString::fromLatin1(coluna)).arg(titulo)).toString();
    }
    void seleciona(int chave, std::initializer_list<int> valores)
    {
        frame::LimpaClausulaIn(banco(), chave);
        for (int v : valores) frame::GravaClausulaIn(banco(), chave, v);
    }
    void motor(int conta, int ligado = 1)
    {
        banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET utiliza_cobrebemx = %1 WHERE sequencial_conta_corrente = %2")
                            .arg(ligado).arg(conta));
    }
    // The typeable line the generation records for the titles, with the numbers they have now.
    QHash<int, QString> geradas(std::initializer_list<int> titulos)
    {
        seleciona(10, titulos);
        TF_eDocImpressaoBoleto form;
        form.Faturamento = 1;
        EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, false, true));
        QHash<int, QString> linhas;
        for (int t : titulos) linhas.insert(t, campoTitulo("linha_digitavel_boleto", t));
        return linhas;
    }

    std::unique_ptr<test::BibliotecaConectada> biblioteca;
};

QString Golden(const QString& nome) { return QStringLiteral(TULVA_MOTOR_GOLDEN "/") + nome; }

// The members handed to the layer per title row: bank 104 (the number without its first
// character, the bank's HTML template, the abatement stated by the text) and bank 741 (the booklet
// layout), interest and fine by METODO_C and METODO_A. Each prints once, with the barcode the
// generation gives the title. The form keeps the object of its last engine title.
TEST_F(MotorBoleto, MembersHandedToTheLayerPerTitle)
{
    motor(620);
    motor(613);
    banco().execute(QStringLiteral(
        "UPDATE tulva_fin.banco SET html_boleto_cobrebemx = '<html>boleto %BANCO%</html>', "
        "       observacao_boleto = 'Conceder abatimento de <valor abatimento> ate o vencimento.' WHERE codigo_banco = 104"));
    test::Trabalhos trabalhos;
    TF_eDocImpressaoBoleto form;
    form.Faturamento = 1;
    form.Calculo_Mora = QStringLiteral("METODO_C");
    form.Calculo_Multa = QStringLiteral("METODO_A");
    auto imprime = [&](std::initializer_list<int> titulos) {
        seleciona(10, titulos);
        EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false));
        return form.CobreBemX ? Membros(*form.CobreBemX) : QString();
    };
    // Both titles in one run, each printed by an object of its own; then 6001 alone.
    const QString membros6003 = imprime({6001, 6003});
    ASSERT_EQ(trabalhos.trabalhos.size(), 2);
    const QString membros6001 = imprime({6001});
    test::ConfereGolden(Golden(QStringLiteral("motor_membros_6001.txt")), membros6001);
    test::ConfereGolden(Golden(QStringLiteral("motor_membros_6003.txt")), membros6003);
    EXPECT_EQ(boletos(6001) + boletos(6003), 0) << "the engine's titles are printed, not recorded";

    // Read back: bank 104's number goes without its first character and gets bank 104's digit,
    // modulo 11 over the 17 digits: 2 x 2 + 1 x 3 = 7, 11 - 7 = 4. The text's abatement is not
    // granted twice.
    const QHash<QString, QString> m = test::LeDump(membros6001);
    EXPECT_EQ(m.value(QStringLiteral("Doc.NossoNumero")), QStringLiteral("00000000000000124"));
    EXPECT_EQ(m.value(QStringLiteral("Doc.ValorDesconto")), QStringLiteral("0"));
    EXPECT_EQ(m.value(QStringLiteral("Doc.InstrucoesCaixa")), QStringLiteral("Conceder abatimento de 8,25 ate o vencimento."));
    EXPECT_EQ(test::LeDump(membros6003).value(QStringLiteral("Impresso.LayoutBoleto")), QStringLiteral("CarnetReciboTopo"));

    // A text without the abatement's tag: the document grants the title's abatement.
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET observacao_boleto = 'Pagavel ate o vencimento.' WHERE codigo_banco = 104"));
    EXPECT_EQ(test::LeDump(imprime({6001})).value(QStringLiteral("Doc.ValorDesconto")), QStringLiteral("8.25"));

    // Printed on the default printer, no preview; the typeable lines are the generation's.
    ASSERT_EQ(trabalhos.trabalhos.size(), 4);
    motor(620, 0);
    motor(613, 0);
    const QHash<int, QString> linhas = geradas({6001, 6003});
    EXPECT_FALSE(linhas.value(6003).isEmpty());
    for (const auto& t : trabalhos.trabalhos) EXPECT_EQ(t.tipo, QStringLiteral("impressão"));
    EXPECT_EQ(test::Trabalhos::LinhaDigitavel(trabalhos.trabalhos[0]), linhas.value(6001));
    EXPECT_EQ(test::Trabalhos::LinhaDigitavel(trabalhos.trabalhos[1]), linhas.value(6003));
    EXPECT_EQ(test::Trabalhos::LinhaDigitavel(trabalhos.trabalhos[2]), linhas.value(6001));
}

// The members of the edge cases, each handed over for title 6003 (account 613 on agency "0613"
// with digit "3", payer 602 a person, due 01/06/2026) with company 1's image folder given
// without its final backslash: the agency without its digit or with a digit of blanks, the
// folder with the backslash, the payer a company, a title without due date.
TEST_F(MotorBoleto, MembersOfTheEdgeCases)
{
    const char* const comBarra =
        "UPDATE tulva_fin.parametros SET caminho_imagens_cobrebemx = 'C:\\Boletos\\Imagens\\' WHERE codigo_empresa = 1";
    const QString pasta = QStringLiteral("C:\\Boletos\\Imagens\\");
    const QString logo = pasta + QStringLiteral("BannerCBX.gif");
    struct Caso {
        const char* nome;
        const char* sql;
        QList<std::pair<const char*, QString>> membros;
    } casos[] = {
        {"as seeded", "",
         {{"CodigoAgencia", QStringLiteral("0613-3")}, {"Impresso.CaminhoImagensCodigoBarras", pasta},
          {"Impresso.ArquivoLogotipo", logo}, {"Doc.CPFSacado", QStringLiteral("12345678909")}, {"Doc.CNPJSacado", QString()},
          {"Doc.DataVencimento", QStringLiteral("01/06/2026")}}},
        {"agency without digit", "UPDATE tulva_fin.agencia SET digito_agencia = NULL WHERE sequencial_agencia = 613",
         {{"CodigoAgencia", QStringLiteral("0613")}}},
        {"agency digit of blanks", "UPDATE tulva_fin.agencia SET digito_agencia = '  ' WHERE sequencial_agencia = 613",
         {{"CodigoAgencia", QStringLiteral("0613")}}},
        {"folder with its backslash", comBarra, {{"Impresso.CaminhoImagensCodigoBarras", pasta}, {"Impresso.ArquivoLogotipo", logo}}},
        {"payer a company", "UPDATE tulva_fin.titulo_receber SET codigo_cliente = 601 WHERE sequencial_titulo_receber = 6003",
         {{"Doc.CNPJSacado", QStringLiteral("11222333000144")}, {"Doc.CPFSacado", QString()}}},
        {"no due date",
         "UPDATE tulva_fin.titulo_receber SET data_vencimento = NULL, data_vencimento_original = NULL WHERE sequencial_titulo_receber = 6003",
         {{"Doc.DataVencimento", QString()}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        platform::Transaction t(banco());
        if (*c.sql) banco().execute(QString::fromUtf8(c.sql));
        seleciona(10, {6003});
        TF_eDocImpressaoBoleto form;
        AbreConsultaBoleto(*form.Q_Impressao_Boleto_Laser, form.sql_boleto_laser, {CriterioTitulos()}, 0, kHoje, QString());
        form.Q_Impressao_Boleto_Laser->first();
        ASSERT_FALSE(form.Q_Impressao_Boleto_Laser->isEmpty());
        form.AbreDadosEmpresa();
        form.Codigo_Banco = 741;
        form.NumeroBoletoTitulo = QStringLiteral("1001");
        form.CobreBemX = CriaObjetoCobreBemX(QStringLiteral("CobreBemX.ContaCorrente"));
        form.ConfiguraContaCobreBemX();
        form.PreencheBoletosCobreBemX();
        const QHash<QString, QString> m = test::LeDump(Membros(*form.CobreBemX));
        for (const auto& [membro, valor] : c.membros) EXPECT_EQ(m.value(QString::fromLatin1(membro)), valor) << membro;
        t.rollback();
    }
}

// The e-mail defaults handed to the layer come from the deployed settings: each set value reaches
// the object (the password only as set), an empty port is 25, and a port that is no port number
// stops the run with its message, raised in a batch run, before anything is printed.
TEST_F(MotorBoleto, EmailDefaultsFromTheSettings)
{
    motor(613);
    auto membros = [this](bool lote) {
        seleciona(10, {6003});
        TF_eDocImpressaoBoleto form;
        form.ImpressaoBoletoPelaTelaTituloReceber = lote;
        EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false));
        return form.CobreBemX ? test::LeDump(Membros(*form.CobreBemX)) : QHash<QString, QString>();
    };
    {
        test::Trabalhos trabalhos;
        test::ConfiguracaoDaVez ini({{QStringLiteral("cobrebemx/smtp_servidor"), QStringLiteral("smtp.frigorifico.test")},
                                     {QStringLiteral("cobrebemx/smtp_porta"), QStringLiteral("587")},
                                     {QStringLiteral("cobrebemx/smtp_usuario"), QStringLiteral("boletos")},
                                     {QStringLiteral("cobrebemx/smtp_senha"), QStringLiteral("s3nh4")},
                                     {QStringLiteral("cobrebemx/url_imagens_codigo_barras"), QStringLiteral("http://imagens.test/cb")},
                                     {QStringLiteral("cobrebemx/url_logotipo"), QStringLiteral("http://imagens.test/logo.gif")}});
        const QHash<QString, QString> m = membros(false);
        EXPECT_EQ(m.value(QStringLiteral("Email.SMTP.Servidor")), QStringLiteral("smtp.frigorifico.test"));
        EXPECT_EQ(m.value(QStringLiteral("Email.SMTP.Porta")), QStringLiteral("587"));
        EXPECT_EQ(m.value(QStringLiteral("Email.SMTP.Usuario")), QStringLiteral("boletos"));
        EXPECT_EQ(m.value(QStringLiteral("Email.SMTP.Senha")), QStringLiteral("(definida)"));
        EXPECT_EQ(m.value(QStringLiteral("Email.URLImagensCodigoBarras")), QStringLiteral("http://imagens.test/cb"));
        EXPECT_EQ(m.value(QStringLiteral("Email.URLLogotipo")), QStringLiteral("http://imagens.test/logo.gif"));
        EXPECT_EQ(trabalhos.trabalhos.size(), 1);
    }
    {
        test::Trabalhos trabalhos;
        test::ConfiguracaoDaVez ini({{QStringLiteral("cobrebemx/smtp_porta"), QString()}});
        EXPECT_EQ(membros(false).value(QStringLiteral("Email.SMTP.Porta")), QStringLiteral("25"));
    }
    for (const char* porta : {"abc", "0", "70000"}) {
        SCOPED_TRACE(porta);
        test::Trabalhos trabalhos;
        test::ConfiguracaoDaVez ini({{QStringLiteral("cobrebemx/smtp_porta"), QString::fromLatin1(porta)}});
        seleciona(10, {6003});
        TF_eDocImpressaoBoleto form;
        form.ImpressaoBoletoPelaTelaTituloReceber = true;
        try {
            form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false);
            ADD_FAILURE() << "no exception";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("A porta SMTP do motor de boletos (cobrebemx/smtp_porta = %1) não é válida").arg(QString::fromLatin1(porta)));
        }
        EXPECT_TRUE(trabalhos.trabalhos.isEmpty());
    }
}

// The layer's refusals, raised in a batch run and shown otherwise; nothing is printed.
TEST_F(MotorBoleto, RefusalsPrintNothing)
{
    motor(613);
    struct Caso {
        const char* nome;
        const char* sql;
        QString excecao;
        QString dialogo;   // empty: the number-conversion error, raised in both modes
    } casos[] = {
        {"nosso número of zeros", "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '0000' WHERE sequencial_titulo_receber = 6003",
         QStringLiteral("Nosso Número em branco ou Inválido (0000)"), QStringLiteral("Nosso Número em branco ou Inválido (0000)")},
        {"nosso número not a number", "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '12A' WHERE sequencial_titulo_receber = 6003",
         QStringLiteral("'12A' não é um valor numérico válido"), QString()},
        {"no image folder", "UPDATE tulva_fin.parametros SET caminho_imagens_cobrebemx = NULL WHERE codigo_empresa = 1",
         QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"),
         QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (bool lote : {false, true}) {
            platform::Transaction t(banco());
            banco().execute(QString::fromLatin1(c.sql));
            seleciona(10, {6003});
            test::Trabalhos trabalhos;
            test::ScriptedUi ui;
            TF_eDocImpressaoBoleto form;
            form.ImpressaoBoletoPelaTelaTituloReceber = lote;
            if (lote || c.dialogo.isEmpty()) {
                try {
                    form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false);
                    ADD_FAILURE() << "no exception";
                } catch (const platform::Error& e) {
                    EXPECT_EQ(e.message(), c.excecao);
                }
                EXPECT_TRUE(ui.messages().isEmpty());
            } else {
                EXPECT_THROW(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false),
                             platform::Abort);
                ASSERT_EQ(ui.messages().size(), 1);
                EXPECT_EQ(ui.messages()[0].text, c.dialogo);
                EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
            }
            EXPECT_TRUE(trabalhos.trabalhos.isEmpty());
            t.rollback();
        }
    }
    EXPECT_THROW(CriaObjetoCobreBemX(QStringLiteral("Outro.Objeto")), platform::Error);
}

// A run goes on around an engine title: the titles before and after it are generated, recorded,
// notified and merged; the engine's title is printed, keeps its number, is not recorded and gets
// no notice.
TEST_F(MotorBoleto, RunGoesOnAroundAnEngineTitle)
{
    platform::Transaction avisos(banco());
    test::Semeia(banco(), "boleto_avisos");
    const double desde = test::UltimoAviso(banco());
    motor(614);
    test::Programas programas;
    seleciona(10, {6003, 6004, 6006});
    test::Trabalhos trabalhos;
    TF_eDocImpressaoBoleto form;
    form.Imprimir = 0;
    EXPECT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kHoje, {}, true, true, false));
    EXPECT_EQ(boletos(6003), 1);
    EXPECT_EQ(boletos(6004), 0);
    EXPECT_EQ(boletos(6006), 1);
    // The manual run's notices carry the recorded files.
    EXPECT_EQ(test::AvisosDesde(banco(), desde), (QStringList{QStringLiteral("6003:") + test::ArquivoBoleto(banco(), 6003),
                                                             QStringLiteral("6006:") + test::ArquivoBoleto(banco(), 6006)}));
    EXPECT_FALSE(campoTitulo("numero_titulo_banco", 6004).isEmpty());
    ASSERT_EQ(trabalhos.trabalhos.size(), 1);
    EXPECT_FALSE(test::Trabalhos::LinhaDigitavel(trabalhos.trabalhos[0]).isEmpty());
    EXPECT_EQ(test::PaginasDoPdf(form.ArquivoJuntado), 2u);
    EXPECT_EQ(programas.dados("abre_arquivo", 1), QStringList{form.ArquivoJuntado});
    avisos.rollback();
}

// The laser print of the notes under key 9, one title per note in note order: banks 104 (a
// 7-character beneficiary code), 107, 224 and 707 on the boleto form, 741 through the engine in
// between. Printed and previewed alike (the preview reading the notes' titles a window of two at
// a time); every typeable line is the one the generation gives the
// title; no PDF, no record, no notice.
TEST_F(MotorBoleto, LaserPrintJobs)
{
    motor(613);
    seleciona(9, {6012, 6021, 6041, 6043, 6042});
    const int antes = QDir(boleto::PastaPdfBoleto()).entryList(QDir::Files).size();
    // The company sends boleto e-mails, and its payers have addresses: still no notice.
    platform::Transaction avisos(banco());
    test::Semeia(banco(), "boleto_avisos");
    const double desde = test::UltimoAviso(banco());
    QList<test::Trabalhos::Trabalho> impressos;
    for (int imprimir : {1, 0}) {
        SCOPED_TRACE(imprimir);
        test::Trabalhos trabalhos;
        TF_eDocImpressaoBoleto form;
        form.Imprimir = imprimir;
        // The preview reads the five titles two at a time: the same jobs as the print's.
        if (imprimir == 0) form.JanelaConsulta = 2;
        form.B_ImpressaoLaserClick();
        EXPECT_TRUE(test::AvisosDesde(banco(), desde).isEmpty());
        ASSERT_EQ(trabalhos.trabalhos.size(), 5);
        if (imprimir == 1) {
            QString texto;
            for (const auto& t : trabalhos.trabalhos) {
                EXPECT_EQ(t.tipo, QStringLiteral("impressão"));
                texto += test::Trabalhos::Texto(t);
            }
            test::ConfereGolden(Golden(QStringLiteral("laser_impressao.txt")), texto);
            impressos = trabalhos.trabalhos;
        } else {
            // The preview shows what the print printed; the engine's title is printed all the same.
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(trabalhos.trabalhos[i].tipo, i == 3 ? QStringLiteral("impressão") : QStringLiteral("visualização"));
                EXPECT_EQ(trabalhos.trabalhos[i].textos, impressos[i].textos);
            }
        }
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto")).toInt(), 0);
    EXPECT_EQ(QDir(boleto::PastaPdfBoleto()).entryList(QDir::Files).size(), antes);
    avisos.rollback();

    const int titulos[] = {6001, 6002, 6007, 6003, 6006};
    motor(613, 0);
    const QHash<int, QString> linhas = geradas({6001, 6002, 6007, 6003, 6006});
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(titulos[i]);
        EXPECT_FALSE(linhas.value(titulos[i]).isEmpty());
        EXPECT_EQ(test::Trabalhos::LinhaDigitavel(impressos[i]), linhas.value(titulos[i]));
    }
}

// The laser print's refusals: only the first title is checked, and the message names its note.
TEST_F(MotorBoleto, LaserRefusals)
{
    struct Caso {
        const char* nome;
        std::initializer_list<int> notas;
        QString texto;
    } casos[] = {
        {"no title", {9999}, QStringLiteral("Não há boletos a serem impressos!")},
        {"first title without bank", {6021}, QStringLiteral("O título referente a nota 511 não esta relacionado a nenhum banco!")},
    };
    platform::Transaction transacao(banco());
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber = 6002"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seleciona(9, c.notas);
        for (bool lote : {false, true}) {
            test::Trabalhos trabalhos;
            test::ScriptedUi ui;
            TF_eDocImpressaoBoleto form;
            form.ImpressaoBoletoPelaTelaTituloReceber = lote;
            if (lote) {
                try {
                    form.B_ImpressaoLaserClick();
                    ADD_FAILURE() << "no exception";
                } catch (const platform::Error& e) {
                    EXPECT_EQ(e.message(), c.texto);
                }
            } else {
                EXPECT_THROW(form.B_ImpressaoLaserClick(), platform::Abort);
                ASSERT_EQ(ui.messages().size(), 1);
                EXPECT_EQ(ui.messages()[0].text, c.texto);
            }
            EXPECT_TRUE(trabalhos.trabalhos.isEmpty());
        }
    }
}

// The notes' laser print (the boleto print window's): the given notes' titles of the one bank
// asked, each numbered and printed on its engine (107 on the boleto form, with the generation's
// typeable line; 741 through the outside engine's layer); a title whose account's range is over
// draws no number and prints nothing, the print ending there, on either engine (a title numbered
// already is printed again all the same); no title of the bank is refused.
TEST_F(MotorBoleto, LaserPrintOfNotes)
{
    test::ScriptedUi ui;
    platform::Transaction transacao(banco());
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca) "
        "SELECT row_number() OVER () + 9000, x.conta, x.especie FROM (SELECT DISTINCT coalesce(t.sequencial_conta_corrente, "
        "b.sequencial_conta_corrente) AS conta, t.id_especie_cobranca AS especie FROM tulva_fin.titulo_receber t "
        "LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco) x WHERE x.conta IS NOT NULL AND x.especie IS NOT NULL "
        "ON CONFLICT DO NOTHING"));
    motor(613);
    const QVariantList notas{6021, 6043};
    {
        SCOPED_TRACE("bank 107 on the boleto form");
        test::Trabalhos trabalhos;
        TF_eDocImpressaoBoleto form;
        form.ImprimeLaserNotas(notas, 107, kHoje, false);
        ASSERT_EQ(trabalhos.trabalhos.size(), 1u) << "741's title is not 107's; " << ui.texts().join(" | ").toStdString();
        EXPECT_EQ(trabalhos.trabalhos[0].tipo, QStringLiteral("impressão"));
        EXPECT_FALSE(campoTitulo("numero_titulo_banco", 6002).isEmpty());
        EXPECT_EQ(form.gbBoleto.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("237")) << "107 prints as 237";
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto")).toInt(), 0) << "no record";
        const QString impressa = test::Trabalhos::LinhaDigitavel(trabalhos.trabalhos[0]);
        EXPECT_EQ(impressa, geradas({6002}).value(6002));
    }
    {
        SCOPED_TRACE("bank 741 through the engine");
        test::Trabalhos trabalhos;
        TF_eDocImpressaoBoleto form;
        const QVariant gravados = valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto"));
        form.ImprimeLaserNotas(notas, 741, kHoje, false);
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto")), gravados) << "no record";
        ASSERT_EQ(trabalhos.trabalhos.size(), 1u) << ui.texts().join(" | ").toStdString();
        ASSERT_TRUE(form.CobreBemX);
        EXPECT_FALSE(campoTitulo("numero_titulo_banco", 6003).isEmpty());
    }
    {
        SCOPED_TRACE("an exhausted range");
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber = 6002"));
        banco().execute(QStringLiteral(
            "UPDATE tulva_fin.conta_corrente SET numero_boleto = 5, nosso_numero_fim = 5 WHERE sequencial_conta_corrente = "
            "(SELECT coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente) FROM tulva_fin.titulo_receber t "
            "LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco WHERE t.sequencial_titulo_receber = 6002)"));
        banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET numero_boleto = 5 WHERE codigo_banco = 107"));
        test::Trabalhos trabalhos;
        TF_eDocImpressaoBoleto form;
        form.ImprimeLaserNotas(notas, 107, kHoje, false);
        EXPECT_TRUE(trabalhos.trabalhos.isEmpty());
        EXPECT_TRUE(campoTitulo("numero_titulo_banco", 6002).isEmpty()) << "no number drawn";
        ASSERT_FALSE(ui.texts().isEmpty());
        EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("acabou!"))) << ui.texts().last().toStdString();

        // A title numbered already is printed again with its number: it draws none.
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '00000000004' WHERE sequencial_titulo_receber = 6002"));
        const qsizetype avisos = ui.texts().size();
        test::Trabalhos reimpressao;
        TF_eDocImpressaoBoleto outro;
        outro.ImprimeLaserNotas(notas, 107, kHoje, false);
        EXPECT_EQ(reimpressao.trabalhos.size(), 1u) << ui.texts().join(" | ").toStdString();
        EXPECT_EQ(campoTitulo("numero_titulo_banco", 6002), QStringLiteral("00000000004"));
        EXPECT_EQ(ui.texts().size(), avisos) << "no range warning for a reprint";
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber = 6002"));
    }
    {
        SCOPED_TRACE("an exhausted range on the engine");
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber = 6003"));
        banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numero_boleto = 7, nosso_numero_fim = 7 WHERE sequencial_conta_corrente = 613"));
        banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET numero_boleto = 7 WHERE codigo_banco = 741"));
        const qsizetype avisos = ui.texts().size();
        test::Trabalhos trabalhos;
        TF_eDocImpressaoBoleto form;
        form.ImprimeLaserNotas(notas, 741, kHoje, false);
        EXPECT_TRUE(trabalhos.trabalhos.isEmpty());
        EXPECT_FALSE(form.CobreBemX) << "the engine's layer never made";
        EXPECT_TRUE(campoTitulo("numero_titulo_banco", 6003).isEmpty()) << "no number drawn";
        ASSERT_GT(ui.texts().size(), avisos);
        EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("acabou!"))) << ui.texts().last().toStdString();
    }
    {
        SCOPED_TRACE("no title of the bank");
        test::Trabalhos trabalhos;
        TF_eDocImpressaoBoleto form;
        EXPECT_THROW(form.ImprimeLaserNotas(notas, 341, kHoje, false), platform::Abort);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Não há boletos a serem impressos para este banco!"));
        EXPECT_TRUE(trabalhos.trabalhos.isEmpty());
    }
    transacao.rollback();
}

} // namespace

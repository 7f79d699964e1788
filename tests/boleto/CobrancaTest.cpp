// The collection component: the bank chosen for a remittance or a return, the file written and
// read, and the report of its titles.
#include "boleto/Cobranca.h"

#include "boleto/CobrancaTestSupport.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tulva::boleto;
using namespace tulva::boleto::test;

namespace {

// --- GerarRemessa ---------------------------------------------------------------------------

TEST(CobrancaRemessa, EmptyCollectionIsRefusedAndWritesNothing)
{
    QTemporaryDir pasta;
    TgbCobranca c;
    c.NomeArquivo = pasta.filePath(QStringLiteral("remessa.txt"));
    // Erro hands back the text of the failure raised by the call it wraps, and an empty string
    // when the call completes. The later tables rely on that: an empty expected message means the
    // call must finish without an error.
    EXPECT_EQ(Erro([&] { c.GerarRemessa(); }),
              QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    EXPECT_FALSE(QFile::exists(c.NomeArquivo));
}

// Each pair is the movement before the call and the one expected after it. tmRemessaTeste is the
// one test mode that survives; tmRetornoTeste becomes plain tmRemessa, so the test mark of a
// return is not carried over to the remittance.
TEST(CobrancaRemessa, MovementTypeBecomesARemittance)
{
    for (const auto& [antes, depois] : {std::pair{tmRetorno, tmRemessa}, std::pair{tmRetornoTeste, tmRemessa},
                                        std::pair{tmOutro, tmRemessa}, std::pair{tmRemessaTeste, tmRemessaTeste},
                                        std::pair{tmRemessa, tmRemessa}}) {
        QTemporaryDir pasta;
        TgbCobranca c;
        c.NomeArquivo = pasta.filePath(QStringLiteral("remessa.txt"));
        c.TipoMovimento = antes;
        // An empty collection is refused, so one title is needed to get as far as a written file.
        c.Titulos().Add(TituloRemessa("341"));
        EXPECT_TRUE(c.GerarRemessa());
        // The starting movement is streamed into the failure text because this loop has no
        // SCOPED_TRACE to tell its rounds apart.
        EXPECT_EQ(c.TipoMovimento, depois) << antes;
    }
}

// The bank of the first title decides: it writes, declines (false, no file) or refuses.
TEST(CobrancaRemessa, BankOfTheFirstTitleDecides)
{
    // resultado serves for two checks: the value returned by GerarRemessa and whether the file
    // exists afterwards. An empty mensagem separates a bank that quietly declines from one that
    // refuses with an error.
    struct Caso {
        const char* banco;
        bool resultado;
        QString mensagem;
    };
    // The bank named in a message need not be the code that was given: 275 is answered as 356, and
    // an empty code is reported as 000.
    const Caso casos[] = {
        {"341", true, {}},
        {"653", true, {}},
        {"237", false, {}},
        {"756", false, {}},
        {"001", false, QStringLiteral("Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA")},
        {"275", false, QStringLiteral("Geração de arquivo remessa não está disponível para o banco 356 - Banco Real S.A.")},
        {"999", false, QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível")},
        {"", false, QStringLiteral("Processamento de arquivos remessa / retorno para o banco 000 não está disponível")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.banco);
        QTemporaryDir pasta;
        TgbCobranca c;
        c.NomeArquivo = pasta.filePath(QStringLiteral("remessa.txt"));
        c.Titulos().Add(TituloRemessa(caso.banco));
        // Starts as false because a call that fails never reaches the assignment; the rows with a
        // message then compare this initial value with their expected false.
        bool resultado = false;
        EXPECT_EQ(Erro([&] { resultado = c.GerarRemessa(); }), caso.mensagem);
        EXPECT_EQ(resultado, caso.resultado);
        EXPECT_EQ(QFile::exists(c.NomeArquivo), caso.resultado);
        // The title stays in the collection whether the file was written, declined or refused.
        EXPECT_EQ(c.Titulos().Count(), 1);
    }
}

TEST(CobrancaRemessa, ReplacesAnOlderFileWholeAndLeavesNoTemporaryFile)
{
    QTemporaryDir pasta;
    TgbCobranca c;
    // The old file is longer than the new one: 5000 bytes against 3 * 402 = 1206. Writing over it
    // without truncating would leave a tail of x and fail the size check.
    c.NomeArquivo = GravaArquivo(QDir(pasta.path()), QStringLiteral("remessa.txt"), QByteArray(5000, 'x'));
    c.Titulos().Add(TituloRemessa("341"));
    ASSERT_TRUE(c.GerarRemessa());
    const QByteArray bytes = LeArquivo(c.NomeArquivo);
    // Three records, each of 400 characters plus the two bytes of CR LF.
    EXPECT_EQ(bytes.size(), 3 * 402);
    EXPECT_EQ(bytes.count("\r\n"), 3);
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would also show up.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("remessa.txt")});

    // The folder sem-pasta is never created, so the file cannot be written there. Only the
    // presence of an error is checked, not its wording.
    c.NomeArquivo = pasta.filePath(QStringLiteral("sem-pasta/remessa.txt"));
    EXPECT_FALSE(Erro([&] { c.GerarRemessa(); }).isEmpty());
}

// --- LerRetorno -----------------------------------------------------------------------------

struct CasoRetorno {
    const char* nome;
    QStringList linhas;
    // Compared only when mensagem is empty, since a call that fails returns nothing; in the other
    // rows the value has no effect.
    bool resultado;
    QString mensagem;     // "%1" is the file's name
    // The layout expected after the call, including after a failure: a refused 240 remittance
    // still leaves laCNAB240 behind.
    TLayoutArquivo layout;
};

TEST(CobrancaRetorno, LayoutAndBankOfTheFileDecide)
{
    // Positions count from 1. In a 400 record the bank code sits at 77 to 79, and the opening text
    // tells a return (02RETORNO) from a remittance (01REMESSA).
    const QString retorno400 = Registro(400, {{1, "02RETORNO01COBRANCA"}, {77, "237"}});
    const QString banco999 = Registro(400, {{1, "02RETORNO01COBRANCA"}, {77, "999"}});
    const QString remessa400 = Registro(400, {{1, "01REMESSA01COBRANCA"}, {77, "341"}});
    // In a 240 record the bank code is the first three characters, and position 143 tells a return
    // (2) from a remittance (1).
    const QString retorno240 = Registro(240, {{1, "00100000"}, {143, "2"}});
    const QString remessa240 = Registro(240, {{1, "34100000"}, {143, "1"}});
    const QString linha = Registro(400, {{1, "1"}});
    const QString linha240 = Registro(240, {{1, "001"}});
    // The rows follow the order of the decisions: enough lines, a known width, a return rather
    // than a remittance, then the bank. The last row opens with the right text for a return but is
    // only 19 characters wide, so its width alone gets it refused.
    const std::vector<CasoRetorno> casos = {
        {"two lines", {retorno400, linha}, false, {}, laOutro},
        {"a bank that reads no returns", {retorno400, linha, linha}, false, {}, laCNAB400},
        {"a bank with no class", {banco999, linha, linha}, false,
         QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível"), laCNAB400},
        {"a remittance of 400", {remessa400, linha, linha}, false,
         QStringLiteral("%1 não é um arquivo de retorno de cobrança com layout CNAB400"), laCNAB400},
        {"a remittance of 240", {remessa240, linha240, linha240}, false,
         QStringLiteral("%1 não é um arquivo de retorno de cobrança com layout CNAB240"), laCNAB240},
        {"a return of 240 of a bank that refuses", {retorno240, linha240, linha240}, false,
         QStringLiteral("Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"), laCNAB240},
        {"a line of another width", {QStringLiteral("02RETORNO01COBRANCA"), linha, linha}, false,
         QStringLiteral("%1 não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"), laOutro},
    };
    for (const CasoRetorno& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir pasta;
        TgbCobranca c;
        // A new component already has laCNAB400 and tmRetorno. Starting from laOutro and tmOutro
        // makes it visible whether LerRetorno set these fields or left them alone.
        c.LayoutArquivo = laOutro;
        c.TipoMovimento = tmOutro;
        // Put in beforehand so that the count of 0 below proves that LerRetorno empties the
        // collection, even when it then fails or returns false.
        c.Titulos().Add(TituloRemessa("341"));
        c.NomeArquivo = GravaArquivo(QDir(pasta.path()), QStringLiteral("retorno.ret"), Cp1252CrLf(caso.linhas));
        // Starts as true, the opposite of what the rows without a message expect, so a false can
        // only come from the call.
        bool resultado = true;
        // The text is copied because replace changes its string in place and the row is const.
        // Messages without %1 pass through unchanged.
        EXPECT_EQ(Erro([&] { resultado = c.LerRetorno(); }), QString(caso.mensagem).replace(QStringLiteral("%1"), c.NomeArquivo));
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(resultado, caso.resultado);
        }
        EXPECT_EQ(c.Titulos().Count(), 0);
        EXPECT_EQ(c.LayoutArquivo, caso.layout);
        // The movement becomes a return only once the file's layout is known to be one.
        const bool lido = caso.linhas.size() > 2 && caso.mensagem.indexOf(QStringLiteral("%1")) < 0;
        // For example, bank 999 has three lines and a message without %1, so the movement is
        // tmRetorno although the call fails. The 400 remittance has %1 in its message and stays
        // tmOutro, as does the file of two lines.
        EXPECT_EQ(c.TipoMovimento, lido ? tmRetorno : tmOutro);
    }
}

TEST(CobrancaRetorno, MissingFileIsNamed)
{
    QTemporaryDir pasta;
    TgbCobranca c;
    c.Titulos().Add(TituloRemessa("341"));
    c.NomeArquivo = pasta.filePath(QStringLiteral("nada.ret"));
    EXPECT_EQ(Erro([&] { c.LerRetorno(); }), QStringLiteral("O arquivo %1 não foi localizado").arg(c.NomeArquivo));
    // The old titles are dropped even though there was no file to read.
    EXPECT_EQ(c.Titulos().Count(), 0);
}

// --- GerarRelatorio -------------------------------------------------------------------------

// Three titles that between them print every line of a title's part of the report.
void TitulosRelatorio(TgbCobranca& c)
{
    TgbTitulo a = TituloRemessa("341");
    a.TipoOcorrencia = toRetornoLiquidado;
    a.SeuNumero = QStringLiteral("DUP 1");
    a.NossoNumero = QStringLiteral("12345678");
    a.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    // The blanks around this digit and the assignor code below are part of the input; the golden
    // text fixes how they are printed.
    a.Cedente.ContaBancaria.DigitoConta = QStringLiteral(" 6 ");
    a.Cedente.CodigoCedente = QStringLiteral(" 12345 ");
    a.Cedente.DigitoCodigoCedente = QStringLiteral("6");
    // The address is filled by position, so reordering the fields of its type would shift these
    // texts without a compile error.
    a.Cedente.Endereco = {QStringLiteral("Rodovia BR 101"), QStringLiteral("km 5"), QString(), QStringLiteral("Distrito"),
                          QStringLiteral("Serra"), QStringLiteral("ES"), QStringLiteral("29150970"), {}};
    a.NumeroDocumento = QStringLiteral("NF123");
    a.DataOcorrencia = QDate(2025, 3, 14);
    // The credit line is printed only for a title with this date. The report test counts on this
    // being the only one of the three that has it.
    a.DataCredito = QDate(2025, 3, 17);
    a.ValorDocumento = Money::fromCents(10000);
    a.ValorDespesaCobranca = Money::fromCents(200);
    a.ValorMoraJuros = Money::fromCents(100);
    a.ValorIOF = Money::fromCents(500);
    c.Titulos().Add(a);

    TgbTitulo b = TituloRemessa("341");
    b.TipoOcorrencia = toRetornoRegistroRecusado;
    b.MotivoRejeicaoComando = QStringLiteral("03 - CEP inválido");
    b.Carteira = QString();
    // 1.234.567,89 when printed, which exercises both thousands separators.
    b.ValorDocumento = Money::fromCents(123456789);
    b.ValorDesconto = Money::fromCents(1000);
    b.DataMoraJuros = QDate(2025, 3, 16);
    b.ValorMoraJuros = Money::fromCents(15);
    b.DataAbatimento = QDate(2025, 3, 10);
    b.ValorAbatimento = Money::fromCents(300);
    b.ValorOutrosCreditos = Money::fromCents(20);
    b.DataProtesto = QDate(2025, 4, 1);
    b.DataBaixa = QDate(2025, 5, 1);
    b.Instrucoes = {QStringLiteral("Não receber após o vencimento"), QStringLiteral("Protestar em 15 dias")};
    b.Sacado.Endereco.CEP = QStringLiteral("12345678");
    c.Titulos().Add(b);

    // Built from a default title instead of TituloRemessa, so whatever is not set here keeps its
    // default and the report must cope with it.
    TgbTitulo d;
    d.TipoOcorrencia = toRetornoLiquidadoEmCartorio;
    // With a discount date the value is printed as a daily discount (2,50) under a "Desconto até"
    // line, whereas the 10,00 of the title before appears as "Valor desconto".
    d.DataDesconto = QDate(2025, 3, 5);
    d.ValorDesconto = Money::fromCents(250);
    d.ValorDespesaCobranca = Money::fromCents(-1);   // not positive: not printed
    d.Cedente.TipoInscricao = tiOutro;
    d.Cedente.NumeroCPFCGC = QStringLiteral("123");
    d.Sacado.TipoInscricao = tiPessoaFisica;
    // Fourteen digits for a person, whose CPF has eleven: the number comes with three leading
    // zeros.
    d.Sacado.NumeroCPFCGC = QStringLiteral("00012345678901");
    c.Titulos().Add(d);
}

TEST(CobrancaRelatorio, ReportOfTheTitlesMatchesTheGoldenText)
{
    TgbCobranca c;
    c.NomeArquivo = QStringLiteral("/dados/retorno.ret");
    c.NumeroArquivo = 42;
    // Midnight counts as no time of day, so the header shows the date alone; the next test covers
    // a date with a time.
    c.DataArquivo = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
    TitulosRelatorio(c);
    const QStringList r = c.Relatorio();

    // Lines the report must print exactly, checked apart from the golden text.
    EXPECT_EQ(r.mid(0, 9), (QStringList{QString(80, u'='), QString(), QStringLiteral("Nome do arquivo  : /dados/retorno.ret"),
                                        QStringLiteral("Número do arquivo: 42"), QStringLiteral("Data do arquivo  : 01/03/2025"),
                                        QStringLiteral("Layout do arquivo: CNAB400"), QStringLiteral("Tipo de movimento: Retorno"),
                                        QString(), QString(80, u'=')}));
    // 100,00 - 2,00 + 1,00, the IOF of 5,00 left out.
    EXPECT_TRUE(r.contains(QStringLiteral("Valor do crédito : 99,00")));
    EXPECT_TRUE(r.contains(QStringLiteral("Valor desconto   : 10,00")));
    EXPECT_TRUE(r.contains(QStringLiteral("Desconto até     : 05/03/2025")));
    EXPECT_TRUE(r.contains(QStringLiteral("Vr. desconto/dia : 2,50")));
    EXPECT_TRUE(r.contains(QStringLiteral("Valor documento  : 1.234.567,89")));
    // The check digit is asked of the title, so this line checks that the report prints it, not
    // how it is calculated.
    EXPECT_TRUE(r.contains(QStringLiteral("Nosso número     : 12345678-") + c.Titulos().Items(0).DigitoNossoNumero()));
    EXPECT_TRUE(r.contains(QStringLiteral("Tipo ocorrência  : Outra ocorrência não identificada")));
    EXPECT_EQ(r.count(QStringLiteral("Valor do crédito : 99,00")), 1);
    // count above matches whole lines, while filter matches part of a line. Together they show
    // that no other title prints a credit line with a different value.
    EXPECT_EQ(r.filter(QStringLiteral("Valor do crédito")).size(), 1);   // only the title with a credit date
    EXPECT_EQ(r.last(), QString(80, u'-'));

    // The golden text holds one item a line (the instructions item keeps its own line breaks).
    const QString texto = r.join(u'\n') + u'\n';
    QFile golden(QStringLiteral(TULVA_REMESSA_GOLDEN "/relatorio_cobranca.txt"));
    // Setting the variable, even to an empty value, rewrites the golden file from the current
    // output. The comparison below then passes whatever the report says, so the changed file has
    // to be read before it is kept.
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(texto.toUtf8());
        // Closing flushes the text to disk before the file is read back below.
        golden.close();
    }
    ASSERT_TRUE(QFile::exists(golden.fileName()));
    EXPECT_EQ(QString::fromUtf8(LeArquivo(golden.fileName())), texto);
}

TEST(CobrancaRelatorio, HeaderOfEachLayoutAndMovement)
{
    TgbCobranca c;
    // Also pins the defaults of a new component: file number 0, no date, CNAB400 and Retorno. The
    // first two items, a rule and an empty line, are skipped.
    EXPECT_EQ(c.Relatorio().mid(2, 5), (QStringList{QStringLiteral("Nome do arquivo  : "), QStringLiteral("Número do arquivo: 0"),
                                                    QStringLiteral("Data do arquivo  : "), QStringLiteral("Layout do arquivo: CNAB400"),
                                                    QStringLiteral("Tipo de movimento: Retorno")}));
    c.DataArquivo = QDateTime(QDate(2025, 3, 1), QTime(9, 5, 7));
    EXPECT_EQ(c.Relatorio()[4], QStringLiteral("Data do arquivo  : 01/03/2025 09:05:07"));
    const std::pair<TLayoutArquivo, const char*> layouts[] = {{laCNAB240, "CNAB240"}, {laCNAB400, "CNAB400"}, {laOutro, "Outro"}};
    for (const auto& [layout, texto] : layouts) {
        c.LayoutArquivo = layout;
        EXPECT_EQ(c.Relatorio()[5], QStringLiteral("Layout do arquivo: ") + QString::fromLatin1(texto));
    }
    const std::pair<TTipoMovimento, const char*> movimentos[] = {{tmRemessa, "Remessa"}, {tmRetorno, "Retorno"},
                                                                 {tmRemessaTeste, "Remessa - Teste"},
                                                                 {tmRetornoTeste, "Retorno - Teste"}, {tmOutro, "Outro"}};
    for (const auto& [movimento, texto] : movimentos) {
        c.TipoMovimento = movimento;
        EXPECT_EQ(c.Relatorio()[6], QStringLiteral("Tipo de movimento: ") + QString::fromLatin1(texto));
    }
    // Two rules, two empty lines and five items. Unlike GerarRemessa, Relatorio accepts an empty
    // collection.
    EXPECT_EQ(c.Relatorio().size(), 9);   // no titles: the header alone
}

} // namespace

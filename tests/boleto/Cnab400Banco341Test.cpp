// The CNAB 400 remittance and return of banks 341 and 653: golden remittances read back by their
// positions, the command, species and occurrence tables, fixture returns and every refusal.
#include "boleto/Bancos.h"
#include "boleto/Cobranca.h"
#include "boleto/RegrasBanco.h"

#include "boleto/CobrancaTestSupport.h"
#include "collection_files/GoldenRemessa.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QStringEncoder>
#include <QTemporaryDir>

using namespace tulva::boleto;
using namespace tulva::boleto::test;

namespace {

// --- Remittance -----------------------------------------------------------------------------

// Three titles of bank 341 that use every field of the detail: accents and signs in the texts, a
// five-digit CEP, a discount with and without its date, interest, IOF and rebate.
void TitulosRemessa341(TgbCobranca& c)
{
    TgbTitulo a = TituloRemessa("341");
    // The c-cedilla, the tilde and the question mark are there for the text rule: the golden test
    // expects "DUPLICATA CAO 1" followed by ten blanks, so the sign becomes a blank and the 25
    // positions stay filled.
    a.SeuNumero = QStringLiteral("Duplicata ção?1");
    a.NossoNumero = QStringLiteral("12345678");
    a.NumeroDocumento = QStringLiteral("NF123/1");
    a.ValorDocumento = Money::fromCents(123456);
    a.AceiteDocumento = adSim;
    a.ValorMoraJuros = Money::fromCents(41);
    a.ValorDesconto = Money::fromCents(1000);   // no discount date: "000000" all the same
    a.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    a.Sacado.Endereco.Numero = QStringLiteral("100");
    a.Sacado.Endereco.Complemento = QStringLiteral("Apto 2");
    a.Sacado.Endereco.Bairro = QStringLiteral("Centro Histórico");
    // A CEP shorter than eight digits is filled on the right, unlike the numeric fields: "12345"
    // has to leave as "12345000".
    a.Sacado.Endereco.CEP = QStringLiteral("12345");
    a.Sacado.Endereco.Cidade = QStringLiteral("São José dos Campos");
    a.Sacado.Endereco.Estado = QStringLiteral("SP");
    c.Titulos().Add(a);

    TgbTitulo b = TituloRemessa("341");
    b.TipoOcorrencia = toRemessaBaixar;
    b.SeuNumero = QStringLiteral("2");
    b.NossoNumero = QStringLiteral("77");
    // Twenty-two characters for a field of ten: the record keeps "NUMERO-DOC" and drops the rest
    // without refusing the title.
    b.NumeroDocumento = QStringLiteral("NUMERO-DOCUMENTO-LONGO");
    b.ValorDocumento = Money();
    // A species with no code of its own in the layout's table, so it goes out as "99".
    b.EspecieDocumento = edCheque;
    b.DataDesconto = QDate(2025, 3, 10);
    b.ValorDesconto = Money::fromCents(500);
    b.ValorIOF = Money::fromCents(38);
    // Thirteen nines, in cents. One cent more makes fourteen digits, the value that
    // RefusesWhatTheRecordCannotCarry expects to be refused.
    b.ValorAbatimento = Money::fromCents(9999999999999);   // the widest the field holds
    b.Sacado.TipoInscricao = tiPessoaJuridica;
    b.Sacado.NumeroCPFCGC = QStringLiteral("98765432000110");
    b.Sacado.Nome = QStringLiteral("Mercado Central Ltda");
    b.Sacado.Endereco.CEP = QStringLiteral("29150970");
    b.Sacado.Endereco.Estado = QStringLiteral("es");
    c.Titulos().Add(b);

    TgbTitulo d = TituloRemessa("341");
    d.TipoOcorrencia = toRemessaDispensarJuros;
    d.SeuNumero = QStringLiteral("3");
    d.NossoNumero = QStringLiteral("123456789");   // 9(8) keeps the last eight
    d.Carteira = QStringLiteral("1");
    d.ValorDocumento = Money::fromCents(1);
    // An invalid date is not an error here: the field is written as "000000".
    d.DataDocumento = QDate();
    c.Titulos().Add(d);
}

// Writes the component's remittance into a temporary folder and returns its bytes.
QByteArray Remessa(TgbCobranca& c, const QTemporaryDir& pasta)
{
    // The path lies inside the caller's temporary folder, which is deleted when the QTemporaryDir
    // goes out of scope. The bytes are therefore read back before returning, and the component
    // keeps a name that is good only while that folder lives.
    c.NomeArquivo = pasta.filePath(QStringLiteral("remessa.txt"));
    // EXPECT and not ASSERT, because googletest's fatal assertions need a function that returns
    // void, and this one returns the bytes.
    EXPECT_TRUE(c.GerarRemessa());
    return LeArquivo(c.NomeArquivo);
}

// Each record of the file read back by the layout's positions and compared with the titles.
void ConfereRemessa(const QByteArray& bytes, const TgbCobranca& c, const char* banco, const char* nomeBanco)
{
    // A failed ASSERT leaves this function only; the calling test goes on with its own checks.
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // The last CR LF is cut off first, since split would otherwise yield an empty element after
    // the trailer. Three titles thus give exactly five elements: header, three details and
    // trailer.
    const QStringList r = tulva::platform::fromAnsi(bytes.chopped(2)).split(QStringLiteral("\r\n"));
    const int n = c.Titulos().Count();
    ASSERT_EQ(r.size(), n + 2);
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);

    const TgbTitulo& primeiro = c.Titulos().Items(0);
    const QString& h = r.first();
    // Campo takes positions as the layout counts them, from 1 and with both ends included: 1 to 26
    // is the 19 characters of the literal and seven blanks.
    EXPECT_EQ(Campo(h, 1, 26), QStringLiteral("01REMESSA01COBRANCA       "));
    // Twelve positions: four of agency, two fixed zeros, five of account and one of account digit.
    // The values are literals, so the titles passed in must keep this account.
    EXPECT_EQ(Campo(h, 27, 38), QStringLiteral("1234") + QStringLiteral("00") + QStringLiteral("12345") + QStringLiteral("6"));
    EXPECT_EQ(Campo(h, 47, 76), QStringLiteral("FRIGORIFICO BOA CARNE LTDA    "));
    EXPECT_EQ(Campo(h, 77, 79), QString::fromLatin1(banco));
    // The field has 15 positions and is compared whole, so the caller passes the name already
    // padded, as in "BANCO INDUSVAL " with its final blank.
    EXPECT_EQ(Campo(h, 80, 94), QString::fromUtf8(nomeBanco));
    EXPECT_EQ(Campo(h, 95, 100), c.DataArquivo.date().toString(QStringLiteral("ddMMyy")));
    EXPECT_EQ(Campo(h, 395, 400), QStringLiteral("000001"));
    EXPECT_TRUE(Campo(h, 101, 394).trimmed().isEmpty());

    // Reading the field as a number drops its zeros on the left, so "0000000123456" compares equal
    // to 123456 cents.
    auto centavos = [](const QString& campo) { return campo.toLongLong(); };
    auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000"); };
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        const TgbTitulo& t = c.Titulos().Items(k);
        // The header is element 0, so title k is element k + 1. Its sequence number, counted from
        // 1, is k + 2: the first title carries 000002.
        const QString& d = r[k + 1];
        EXPECT_EQ(Campo(d, 1, 1), QStringLiteral("1"));
        EXPECT_EQ(Campo(d, 2, 3), QStringLiteral("02"));
        EXPECT_EQ(Campo(d, 4, 17), t.Cedente.NumeroCPFCGC);
        EXPECT_EQ(Campo(d, 18, 29), QStringLiteral("1234") + QStringLiteral("00") + QStringLiteral("12345") + QStringLiteral("6"));
        // The expected value cuts before it fills: "123456789" keeps "23456789", and "77" becomes
        // "00000077".
        EXPECT_EQ(Campo(d, 63, 70), t.NossoNumero.right(8).rightJustified(8, u'0'));
        EXPECT_EQ(Campo(d, 71, 83), QString(13, u'0'));
        EXPECT_EQ(Campo(d, 84, 86), t.Carteira.rightJustified(3, u'0'));
        EXPECT_EQ(Campo(d, 108, 108), QStringLiteral("I"));
        EXPECT_EQ(Campo(d, 121, 126), data(t.DataVencimento));
        EXPECT_EQ(centavos(Campo(d, 127, 139)), t.ValorDocumento.cents());
        EXPECT_EQ(Campo(d, 140, 147), QString::fromLatin1(banco) + QStringLiteral("00000"));
        EXPECT_EQ(Campo(d, 150, 150), t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"));
        EXPECT_EQ(Campo(d, 151, 156), data(t.DataDocumento));
        EXPECT_EQ(centavos(Campo(d, 161, 173)), t.ValorMoraJuros.cents());
        // The date is compared on its own, whatever the discount amount: a title with a discount
        // of 10,00 and no date must still show "000000" here.
        EXPECT_EQ(Campo(d, 174, 179), data(t.DataDesconto));
        EXPECT_EQ(centavos(Campo(d, 180, 192)), t.ValorDesconto.cents());
        EXPECT_EQ(centavos(Campo(d, 193, 205)), t.ValorIOF.cents());
        EXPECT_EQ(centavos(Campo(d, 206, 218)), t.ValorAbatimento.cents());
        // The field has two outcomes in this check: "01" for a natural person and "02" for any
        // other kind of payer.
        EXPECT_EQ(Campo(d, 219, 220), t.Sacado.TipoInscricao == tiPessoaFisica ? QStringLiteral("01") : QStringLiteral("02"));
        EXPECT_EQ(Campo(d, 395, 400).toInt(), k + 2);
    }
    const QString& trailer = r.last();
    EXPECT_EQ(Campo(trailer, 1, 1), QStringLiteral("9"));
    EXPECT_TRUE(Campo(trailer, 2, 394).trimmed().isEmpty());
    // The trailer counts itself and the header, so three titles end the file at 000005.
    EXPECT_EQ(Campo(trailer, 395, 400).toInt(), n + 2);
    (void)primeiro;
}

// Two checks that complement each other: ConfereRemessa derives what it expects from the titles,
// while the golden file pins the exact bytes, including positions that ConfereRemessa does not
// look at. A deliberate change of the layout has to be made in both.
TEST(RemessaCnab400Banco341, GoldenFileReadsBackAtTheLayoutPositions)
{
    QTemporaryDir pasta;
    TgbCobranca c;
    // A fixed date, because positions 95 to 100 of the header carry it and the bytes must equal
    // the golden file on every run.
    c.DataArquivo = QDateTime(QDate(2025, 3, 1), QTime(10, 30));
    TitulosRemessa341(c);
    const QByteArray bytes = Remessa(c, pasta);
    ConfereRemessa(bytes, c, "341", "BANCO ITAU S.A.");
    tulva::test::ComparaComGolden(bytes, QStringLiteral("remessa341.txt"));

    // The texts as the bank takes them: upper case, accents folded, other signs blanks, cut.
    const QStringList r = tulva::platform::fromAnsi(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(Campo(r[1], 38, 62), QStringLiteral("DUPLICATA CAO 1          "));
    EXPECT_EQ(Campo(r[1], 109, 120), QStringLiteral("01NF123/1   "));
    EXPECT_EQ(Campo(r[1], 127, 139), QStringLiteral("0000000123456"));
    EXPECT_EQ(Campo(r[1], 148, 149), QStringLiteral("01"));
    EXPECT_EQ(Campo(r[1], 235, 264), QStringLiteral("JOSE DA SILVA                 "));
    // The 77 positions of the address, compared in one piece: 40 for street, number and complement
    // joined by blanks, 12 for the district, 8 for the CEP, 15 for the city and 2 for the state.
    // "CENTRO HISTO" and "SAO JOSE DOS CA" are cut at their widths, so the state follows the city
    // with no blank between them.
    EXPECT_EQ(Campo(r[1], 275, 351), QStringLiteral("RUA DAS FLORES 100 APTO 2               CENTRO HISTO12345000SAO JOSE DOS CASP"));
    // Command and document number side by side: "02" is the write-off command in 109 to 110, and
    // the ten positions after it hold the number.
    EXPECT_EQ(Campo(r[2], 109, 120), QStringLiteral("02NUMERO-DOC"));
    // A zero amount is thirteen zeros, not blanks. The numeric comparison in ConfereRemessa does
    // not look at the characters, so they are checked here.
    EXPECT_EQ(Campo(r[2], 127, 139), QString(13, u'0'));
    EXPECT_EQ(Campo(r[2], 148, 149), QStringLiteral("99"));
    EXPECT_EQ(Campo(r[2], 221, 234), QStringLiteral("98765432000110"));
    EXPECT_EQ(Campo(r[2], 327, 334), QStringLiteral("29150970"));
    EXPECT_EQ(Campo(r[2], 350, 351), QStringLiteral("ES"));
    EXPECT_EQ(Campo(r[3], 63, 70), QStringLiteral("23456789"));
    EXPECT_EQ(Campo(r[3], 84, 86), QStringLiteral("001"));
    EXPECT_EQ(Campo(r[3], 109, 110), QStringLiteral("47"));
    // A title without a state leaves two blanks, and the record keeps its 400 positions.
    EXPECT_EQ(Campo(r[3], 350, 351), QStringLiteral("  "));
}

TEST(RemessaCnab400Banco341, Bank653WritesTheSameLayoutWithItsCodeAndName)
{
    QTemporaryDir pasta;
    TgbCobranca c;
    c.DataArquivo = QDateTime(QDate(2025, 12, 31), QTime(0, 0));
    TgbTitulo t = TituloRemessa("653");
    t.SeuNumero = QStringLiteral("A1");
    t.NossoNumero = QStringLiteral("4321");
    // A unit is a ten-thousandth, so 99999 units are 9.9999. The field holds whole cents and has
    // to read 0000000001000, which is what cents() gives ConfereRemessa to compare.
    t.ValorDocumento = Money::fromUnits(99999);   // 9,9999 is 10,00 in cents
    t.Sacado.Endereco.CEP = QStringLiteral("1");
    c.Titulos().Add(t);
    const QByteArray bytes = Remessa(c, pasta);
    ConfereRemessa(bytes, c, "653", "BANCO INDUSVAL ");
    tulva::test::ComparaComGolden(bytes, QStringLiteral("remessa653.txt"));
    // The shortest CEP shows which way the filling goes: "1" becomes "10000000", where filling on
    // the left would give "00000001".
    EXPECT_EQ(Campo(tulva::platform::fromAnsi(bytes).split(QStringLiteral("\r\n"))[1], 327, 334), QStringLiteral("10000000"));
}

// Table G: each occurrence the layout commands, and every other one refused naming the title.
TEST(RemessaCnab400Banco341, CommandCodeOfEveryOccurrence)
{
    const std::map<TTipoOcorrencia, QString> comandos = {
        {toRemessaRegistrar, "01"},           {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"},  {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},   {toRemessaAlterarNumeroControle, "08"},
        {toRemessaProtestar, "09"},           {toRemessaCancelarInstrucaoProtesto, "18"},
        {toRemessaDispensarJuros, "47"},
    };
    // EncontraClasseBanco returns null for a class name that is not registered, so dereferencing
    // it at once relies on the exact name.
    const RegrasBanco& banco = *EncontraClasseBanco(QStringLiteral("TgbBanco341"));
    // The loop goes by number through the enumeration, return occurrences included, so a value
    // that is not in the map has to be refused. A value added outside these two bounds would not
    // be tried.
    for (int o = toRemessaRegistrar; o <= toRetornoOutrasOcorrencias; ++o) {
        SCOPED_TRACE(o);
        TgbCobranca c;
        TgbTitulo t = TituloRemessa("341");
        t.TipoOcorrencia = TTipoOcorrencia(o);
        t.NossoNumero = QStringLiteral("0042");
        // The blank at the end is deliberate, as are the zeros of "0042": the message must quote
        // both numbers as the title stores them, neither trimmed nor converted.
        t.SeuNumero = QStringLiteral("S-9 ");
        c.Titulos().Add(t);
        QStringList linhas;
        const auto comando = comandos.find(TTipoOcorrencia(o));
        if (comando != comandos.end()) {
            ASSERT_TRUE(banco.GerarRemessa(c, linhas));
            EXPECT_EQ(Campo(linhas[1], 109, 110), comando->second);
        } else {
            EXPECT_EQ(Erro([&] { banco.GerarRemessa(c, linhas); }),
                      QStringLiteral("Ocorrência inválida em remessa - Nosso número: 0042 / Seu número: S-9 "));
            // A refusal leaves no lines behind, not even the header, so a caller cannot mistake a
            // partial list for a file.
            EXPECT_TRUE(linhas.isEmpty());
        }
    }
}

// Table H.
TEST(RemessaCnab400Banco341, SpeciesCodeOfEverySpecies)
{
    // Some species share a code, so the way back is not one to one: both trade-bill species leave
    // as "01", and a return with "01" reads as edDuplicataMercantil.
    const std::map<TEspecieDocumento, QString> especies = {
        {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"}, {edNotaPromissoria, "02"},
        {edNotaPromissoriaRural, "02"}, {edNotaSeguro, "03"}, {edMensalidadeEscolar, "04"}, {edRecibo, "05"},
        {edContrato, "06"}, {edCosseguros, "07"}, {edDuplicataServico, "08"}, {edDuplicataServicoIndicacao, "08"},
        {edLetraCambio, "09"}, {edNotaDebito, "13"},
    };
    const RegrasBanco& banco = *EncontraClasseBanco(QStringLiteral("TgbBanco653"));
    for (int e = edAluguel; e <= edWarrant; ++e) {
        SCOPED_TRACE(e);
        TgbCobranca c;
        TgbTitulo t = TituloRemessa("653");
        t.EspecieDocumento = TEspecieDocumento(e);
        c.Titulos().Add(t);
        QStringList linhas;
        ASSERT_TRUE(banco.GerarRemessa(c, linhas));
        const auto especie = especies.find(TEspecieDocumento(e));
        // Where an occurrence without a code is refused, a species without one is accepted and
        // written as "99".
        EXPECT_EQ(Campo(linhas[1], 148, 149), especie != especies.end() ? especie->second : QStringLiteral("99"));
    }
}

TEST(RemessaCnab400Banco341, RefusesWhatTheRecordCannotCarry)
{
    // One way of spoiling a good title: muda changes a single thing, and mensagem is the whole
    // text the refusal must have.
    struct Caso {
        const char* nome;
        std::function<void(TgbTitulo&)> muda;
        QString mensagem;
    };
    // Refused amounts are reported behind this prefix, which names the title by the numbers the
    // loop gives it, 55 and T2. A title of another bank gets a message of its own, without the
    // prefix.
    const QString titulo = QStringLiteral("O título (Nosso número: 55 / Seu número: T2) não pode ser gravado no arquivo: ");
    const std::vector<Caso> casos = {
        {"title of another bank", [](TgbTitulo& t) { t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("653")); },
         QStringLiteral("Titulo não pertence ao banco 341 - Banco Itaú S.A.")},
        {"negative amount", [](TgbTitulo& t) { t.ValorDocumento = Money::fromCents(-500); },
         titulo + QStringLiteral("valor do documento negativo ou maior que os 13 dígitos do campo")},
        {"amount wider than 13 digits", [](TgbTitulo& t) { t.ValorMoraJuros = Money::fromCents(10000000000000); },
         titulo + QStringLiteral("valor de mora/juros negativo ou maior que os 13 dígitos do campo")},
        {"negative discount", [](TgbTitulo& t) { t.ValorDesconto = Money::fromCents(-1); },
         titulo + QStringLiteral("valor do desconto negativo ou maior que os 13 dígitos do campo")},
        {"negative IOF", [](TgbTitulo& t) { t.ValorIOF = Money::fromCents(-1); },
         titulo + QStringLiteral("valor do IOF negativo ou maior que os 13 dígitos do campo")},
        {"negative rebate", [](TgbTitulo& t) { t.ValorAbatimento = Money::fromCents(-1); },
         titulo + QStringLiteral("valor do abatimento negativo ou maior que os 13 dígitos do campo")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir pasta;
        // A file from an earlier run is put at the destination first. Without it the test could
        // not tell a refusal that leaves the disk alone from one that empties or replaces the
        // file.
        const QString caminho = GravaArquivo(QDir(pasta.path()), QStringLiteral("remessa.txt"), "remessa anterior\r\n");
        TgbCobranca c;
        c.NomeArquivo = caminho;
        c.Titulos().Add(TituloRemessa("341"));   // a good title first: nothing of it is written either
        TgbTitulo t = TituloRemessa("341");
        t.NossoNumero = QStringLiteral("55");
        t.SeuNumero = QStringLiteral("T2");
        // Applied after the two numbers are set, because the expected message quotes them, and
        // before Add, so that the collection receives the spoiled title.
        caso.muda(t);
        c.Titulos().Add(t);
        EXPECT_EQ(Erro([&] { c.GerarRemessa(); }), caso.mensagem);
        // The file that was there stays as it was, and no temporary file is left beside it.
        EXPECT_EQ(LeArquivo(caminho), QByteArray("remessa anterior\r\n"));
        // Hidden entries are listed too, since a leftover temporary file whose name starts with a
        // dot would not show under QDir::Files alone.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("remessa.txt")});
    }
}

// The writer called by itself, as another caller than the component would.
TEST(RemessaCnab400Banco341, WriterChecksTheFirstTitleBeforeItsHeader)
{
    const RegrasBanco& banco = *EncontraClasseBanco(u"TgbBanco341");
    TgbCobranca c;
    // The list starts with an old line, and after the two refusals it must be empty: the writer
    // discards what the caller left in it even when it fails.
    QStringList linhas{QStringLiteral("anterior")};
    EXPECT_EQ(Erro([&] { banco.GerarRemessa(c, linhas); }),
              QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    c.Titulos().Add(TituloRemessa(""));   // a bank without rules: no name for a header
    EXPECT_EQ(Erro([&] { banco.GerarRemessa(c, linhas); }), QStringLiteral("Titulo não pertence ao banco 341 - Banco Itaú S.A."));
    EXPECT_TRUE(linhas.isEmpty());
}

// --- Return ---------------------------------------------------------------------------------

QString Cabecalho(const char* banco = "341", const char* data = "010325", const char* numero = "00042")
{
    // Registro places each text at its position, counted from 1, in a record of 400. The file
    // number "00042" is what the reading tests expect back as 42, and the date "010325" as 1 March
    // 2025.
    return Registro(400, {{1, "02RETORNO01COBRANCA"}, {47, "FRIGORIFICO BOA CARNE LTDA"}, {77, banco},
                          {80, "BANCO ITAU SA"}, {95, data}, {109, numero}, {395, "000001"}});
}

// The fields of a return detail, at the layout's positions; the defaults are a payment.
struct Detalhe {
    // The fields are texts and not numbers or dates, so that a test can put in what a damaged file
    // would hold, such as "X1" or a signed amount. A replacement keeps the width of its field,
    // blanks included, because another field may start right after it.
    QString ocorrencia = "06";
    QString especie = "01";
    QString valor = "0000000123456";
    QString despesa = "0000000000250";
    QString iof = "0000000000038";
    QString abatimento = "0000000001000";
    QString desconto = "0000000000500";
    QString juros = "0000000000041";
    QString outros = "0000000000007";
    QString credito = "170325";
    QString seuNumero = " DUP 1                   ";
    QString nossoNumero = "00012345";
    QString linha(int sequencia) const
    {
        // A return detail does not follow the remittance's positions: the amount starts at 153
        // instead of 127, the species at 174 instead of 148 and the wallet at 83 instead of 84.
        // The two numbers, at 38 and 63, are in the same place in both.
        return Registro(400, {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {22, "00"}, {24, "12345"},
                              {29, "6"}, {38, seuNumero}, {63, nossoNumero}, {83, "109"}, {109, ocorrencia},
                              {153, valor}, {174, especie}, {176, despesa}, {215, iof}, {228, abatimento},
                              {241, desconto}, {267, juros}, {280, outros}, {296, credito},
                              {325, "JOSÉ DA SILVA"}, {395, QString::number(sequencia).rightJustified(6, u'0')}});
    }
};

QString Trailer(int sequencia) { return Registro(400, {{1, "9"}, {2, "02341"}, {395, QString::number(sequencia).rightJustified(6, u'0')}}); }

// Builds a whole file: header, the given details, trailer. With no details it is just the header
// and the trailer, which the reader must accept.
QStringList Retorno(const std::vector<Detalhe>& detalhes, const char* banco = "341", const char* data = "010325")
{
    QStringList linhas{Cabecalho(banco, data)};
    // The size before the append, plus one, is the number of the record being added: the first
    // detail gets 000002, and after two details the trailer gets 000004.
    for (const Detalhe& d : detalhes) linhas << d.linha(int(linhas.size()) + 1);
    linhas << Trailer(int(linhas.size()) + 1);
    return linhas;
}

// Reads the lines through the component, from a file of the folder.
bool LeRetorno(TgbCobranca& c, const QTemporaryDir& pasta, const QByteArray& bytes)
{
    // The component is given nothing but the file name; the bank whose rules apply has to come
    // from the header, positions 77 to 79.
    c.NomeArquivo = GravaArquivo(QDir(pasta.path()), QStringLiteral("retorno.ret"), bytes);
    return c.LerRetorno();
}

TEST(RetornoCnab400Banco341, ReadsEveryFieldOfADetailAtItsPosition)
{
    QTemporaryDir pasta;
    TgbCobranca c;
    Detalhe naoPago;
    naoPago.ocorrencia = "02";
    naoPago.especie = "  ";
    naoPago.credito = "000000";   // no credit for a registration: no date, and the reading goes on
    // Blanks on the left of an amount are accepted as filling: eight blanks and "12345" read as
    // 123.45.
    naoPago.valor = "        12345";
    naoPago.nossoNumero = "  777   ";
    // The file is of bank 653 although the header prints the other bank's name at position 80: the
    // code decides, not the name.
    ASSERT_TRUE(LeRetorno(c, pasta, Cp1252CrLf(Retorno({Detalhe(), naoPago}, "653"))));

    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.DataArquivo, QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos().Count(), 2);

    const TgbTitulo& t = c.Titulos().Items(0);
    EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));
    EXPECT_EQ(t.Cedente.Nome, QStringLiteral("FRIGORIFICO BOA CARNE LTDA"));
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("653"));
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("1234"));
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, QStringLiteral("12345"));
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, QStringLiteral("6"));
    // The beneficiary code is filled from the account, so 12345 and its digit 6 appear twice in
    // the title.
    EXPECT_EQ(t.Cedente.CodigoCedente, QStringLiteral("12345"));
    EXPECT_EQ(t.Cedente.DigitoCodigoCedente, QStringLiteral("6"));
    EXPECT_EQ(t.SeuNumero, QStringLiteral(" DUP 1                   "));   // untrimmed, as the bank sends it
    EXPECT_EQ(t.NossoNumero, QStringLiteral("00012345"));
    EXPECT_EQ(t.Carteira, QStringLiteral("109"));
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(t.ValorDocumento, Money::fromCents(123456));
    EXPECT_EQ(t.ValorDespesaCobranca, Money::fromCents(250));
    EXPECT_EQ(t.ValorIOF, Money::fromCents(38));
    EXPECT_EQ(t.ValorAbatimento, Money::fromCents(1000));
    EXPECT_EQ(t.ValorDesconto, Money::fromCents(500));
    EXPECT_EQ(t.ValorMoraJuros, Money::fromCents(41));
    EXPECT_EQ(t.ValorOutrosCreditos, Money::fromCents(7));
    EXPECT_EQ(t.DataCredito, QDate(2025, 3, 17));
    // The detail brings the payer's name but no kind of registration, so the kind stays tiOutro.
    EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
    // The name keeps its 30 positions, with 17 blanks after the 13 letters and spaces; code that
    // compares it must trim it first.
    EXPECT_EQ(t.Sacado.Nome, QStringLiteral("JOSÉ DA SILVA                 "));
    EXPECT_FALSE(t.DataVencimento.isValid());   // not in the detail

    const TgbTitulo& u = c.Titulos().Items(1);
    EXPECT_EQ(u.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(u.EspecieDocumento, edOutros);
    EXPECT_FALSE(u.DataCredito.isValid());
    EXPECT_EQ(u.ValorDocumento, Money::fromCents(12345));
    EXPECT_EQ(u.NossoNumero, QStringLiteral("  777   "));
}

// The file in the code page, or in the encoding its byte-order mark names, with any line end.
TEST(RetornoCnab400Banco341, ReadsTheFileInTheEncodingItsMarkNames)
{
    const QStringList linhas = Retorno({Detalhe(), Detalhe()});
    auto utf16 = [&](QStringConverter::Encoding codificacao, const char* fim) {
        // A new encoder for each call, because the byte-order mark is written once, at the start
        // of an encoder's output.
        QStringEncoder codifica(codificacao, QStringConverter::Flag::WriteBom);
        // Turned into a QByteArray at once: what the encoder returns is evaluated lazily and
        // refers to the local encoder and to the temporary text, both gone after the return.
        return QByteArray(codifica(linhas.join(QString::fromLatin1(fim)) + QString::fromLatin1(fim)));
    };
    const std::pair<const char*, QByteArray> arquivos[] = {
        {"Windows-1252, CR LF", Cp1252CrLf(linhas)},
        {"Windows-1252, LF, no line end at the end", tulva::platform::toAnsi(linhas.join(u'\n'))},
        {"Windows-1252, CR", tulva::platform::toAnsi(linhas.join(u'\r') + u'\r')},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()},
        {"UTF-16 little-endian with its mark", utf16(QStringConverter::Utf16LE, "\r\n")},
        {"UTF-16 big-endian with its mark", utf16(QStringConverter::Utf16BE, "\n")},
    };
    for (const auto& [nome, bytes] : arquivos) {
        SCOPED_TRACE(nome);
        QTemporaryDir pasta;
        TgbCobranca c;
        ASSERT_TRUE(LeRetorno(c, pasta, bytes));
        ASSERT_EQ(c.Titulos().Count(), 2);
        // The accented letter is the probe: it is one byte in Windows-1252 and two in UTF-8, so a
        // wrong decoding changes the name. Checking the second title also shows that the line ends
        // were recognised up to the end of the file.
        EXPECT_EQ(c.Titulos().Items(1).Sacado.Nome.trimmed(), QStringLiteral("JOSÉ DA SILVA"));
        EXPECT_EQ(c.NumeroArquivo, 42);
    }
}

// Tables I and J, one detail a code, in one file.
TEST(RetornoCnab400Banco341, OccurrenceAndSpeciesOfEveryCode)
{
    // The codes are not those of the remittance: "09" commands a protest there and reports a
    // write-off here. Several codes may give one occurrence, an unlisted number such as "99"
    // becomes toRetornoOutrasOcorrencias, and " 6" counts as 6. Text that is no number is another
    // matter and refuses the file.
    const std::vector<std::pair<const char*, TTipoOcorrencia>> ocorrencias = {
        {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"06", toRetornoLiquidado},
        {"08", toRetornoLiquidado}, {"09", toRetornoBaixado}, {"11", toRetornoTituloEmSer},
        {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado},
        {"16", toRetornoComandoRecusado}, {"17", toRetornoComandoRecusado}, {"19", toRetornoRecebimentoInstrucaoProtestar},
        {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"23", toRetornoEncaminhadoACartorio},
        {"32", toRetornoProtestado}, {"34", toRetornoDespesasProtesto}, {"45", toRetornoDespesasProtesto},
        {"35", toRetornoDespesasSustacaoProtesto}, {"46", toRetornoDespesasSustacaoProtesto},
        {"26", toRetornoDebitoTarifas}, {"30", toRetornoDebitoTarifas}, {"33", toRetornoDebitoTarifas},
        {"36", toRetornoDebitoTarifas}, {"44", toRetornoDebitoTarifas}, {"48", toRetornoDebitoTarifas},
        {"51", toRetornoDebitoTarifas}, {"56", toRetornoDebitoTarifas},
        {"01", toRetornoOutrasOcorrencias}, {"07", toRetornoOutrasOcorrencias}, {"25", toRetornoOutrasOcorrencias},
        {"31", toRetornoOutrasOcorrencias}, {"47", toRetornoOutrasOcorrencias}, {"49", toRetornoOutrasOcorrencias},
        {"50", toRetornoOutrasOcorrencias}, {"57", toRetornoOutrasOcorrencias}, {"99", toRetornoOutrasOcorrencias},
        {" 6", toRetornoLiquidado},
    };
    // Unlisted numbers, "00" and a blank field all read as edOutros; a blank before the digit, as
    // in " 5", is ignored.
    const std::vector<std::pair<const char*, TEspecieDocumento>> especies = {
        {"01", edDuplicataMercantil}, {"02", edNotaPromissoria}, {"03", edNotaSeguro}, {"04", edMensalidadeEscolar},
        {"05", edRecibo}, {"06", edContrato}, {"07", edCosseguros}, {"08", edDuplicataServico},
        {"09", edLetraCambio}, {"13", edNotaDebito}, {"10", edOutros}, {"99", edOutros}, {"00", edOutros},
        {"  ", edOutros}, {" 5", edRecibo},
    };
    // Occurrences go in first and species after them. The checks find each title by that order, so
    // the two loops cannot be swapped without changing the indexes below.
    std::vector<Detalhe> detalhes;
    for (const auto& [codigo, _] : ocorrencias) {
        Detalhe d;
        d.ocorrencia = QString::fromLatin1(codigo);
        detalhes.push_back(d);
    }
    for (const auto& [codigo, _] : especies) {
        Detalhe d;
        d.especie = QString::fromLatin1(codigo);
        detalhes.push_back(d);
    }
    QTemporaryDir pasta;
    TgbCobranca c;
    ASSERT_TRUE(LeRetorno(c, pasta, Cp1252CrLf(Retorno(detalhes))));
    // ASSERT, because the loops below index the collection: 37 occurrences and 15 species must
    // have given 52 titles.
    ASSERT_EQ(c.Titulos().Count(), int(ocorrencias.size() + especies.size()));
    for (size_t i = 0; i < ocorrencias.size(); ++i)
        EXPECT_EQ(c.Titulos().Items(int(i)).TipoOcorrencia, ocorrencias[i].second) << "occurrence " << ocorrencias[i].first;
    // Species start after the occurrences: the first one is title 37, counted from 0.
    for (size_t i = 0; i < especies.size(); ++i)
        EXPECT_EQ(c.Titulos().Items(int(ocorrencias.size() + i)).EspecieDocumento, especies[i].second)
            << "species '" << especies[i].first << "'";
}

TEST(RetornoCnab400Banco341, HeaderYearPivotAndRecordsThatAreNoDetails)
{
    struct Caso {
        const char* data;
        QDate esperada;
    };
    // The two-digit year turns between 69 and 70: "70" is 1970 and "69" is 2069. A date of zeros
    // is allowed and gives an invalid date.
    for (const Caso& caso : {Caso{"010170", QDate(1970, 1, 1)}, Caso{"311269", QDate(2069, 12, 31)},
                             Caso{"000000", QDate()}}) {
        SCOPED_TRACE(caso.data);
        QTemporaryDir pasta;
        TgbCobranca c;
        // A date is set beforehand so that the "000000" case proves the old one is replaced and
        // not merely left alone.
        c.DataArquivo = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        // A header and a trailer around a record of another type: no titles, and true.
        QStringList linhas = Retorno({}, "341", caso.data);
        // A record whose type is not "1" is passed over without an error. The trailer still says
        // 000002 although it is now the third record, and the reading must succeed all the same.
        linhas.insert(1, Registro(400, {{1, "4"}, {2, "ABC"}}));
        ASSERT_TRUE(LeRetorno(c, pasta, Cp1252CrLf(linhas)));
        EXPECT_EQ(c.DataArquivo.date(), caso.esperada);
        EXPECT_EQ(c.Titulos().Count(), 0);
    }
}

// A refused file leaves the component without titles, those of the lines before the bad one
// included, and names the line.
TEST(RetornoCnab400Banco341, RefusedFileLeavesNoTitles)
{
    Detalhe letras;
    letras.valor = "00000001234A5";
    Detalhe dataImpossivel;
    // 31 February: six good digits that form no date. Zeros in this field mean no credit and are
    // accepted, so an impossible date must not be treated like them.
    dataImpossivel.credito = "310225";
    Detalhe ocorrencia;
    ocorrencia.ocorrencia = "X1";
    Detalhe especie;
    especie.especie = "D1";
    Detalhe negativo;
    // The sign takes one of the thirteen positions, so the width is right and the refusal is due
    // to the sign alone.
    negativo.juros = "-000000000041";

    QStringList semTrailer = Retorno({Detalhe(), Detalhe()});
    // The last line is now a detail, the third of the file, and that is the line the message
    // names.
    semTrailer.removeLast();
    QStringList curta = Retorno({Detalhe(), Detalhe()});
    curta[2].chop(50);

    struct Caso {
        const char* nome;
        QStringList linhas;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"letters in an amount", Retorno({Detalhe(), letras}),
         QStringLiteral("Linha 3 do arquivo retorno: valor do título ilegível nas posições 153 a 165 (\"00000001234A5\")")},
        {"a date that does not exist", Retorno({Detalhe(), dataImpossivel}),
         QStringLiteral("Linha 3 do arquivo retorno: data de crédito ilegível nas posições 296 a 301 (\"310225\")")},
        {"an occurrence that is no number", Retorno({Detalhe(), ocorrencia}),
         QStringLiteral("Linha 3 do arquivo retorno: código de ocorrência ilegível nas posições 109 a 110 (\"X1\")")},
        {"a species that is no number", Retorno({Detalhe(), especie}),
         QStringLiteral("Linha 3 do arquivo retorno: espécie do título ilegível nas posições 174 a 175 (\"D1\")")},
        {"a signed amount", Retorno({Detalhe(), negativo}),
         QStringLiteral("Linha 3 do arquivo retorno: valor de mora/juros ilegível nas posições 267 a 279 (\"-000000000041\")")},
        {"a header date that does not exist", Retorno({Detalhe()}, "341", "320125"),
         QStringLiteral("Linha 1 do arquivo retorno: data do arquivo ilegível nas posições 95 a 100 (\"320125\")")},
        {"a file cut short: no trailer", semTrailer,
         QStringLiteral("Linha 3 do arquivo retorno: o arquivo está incompleto: a última linha não é o registro trailer")},
        {"a file cut short: a short detail", curta,
         QStringLiteral("Linha 3 do arquivo retorno: o registro tem 350 posições, e não 400")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir pasta;
        TgbCobranca c;
        // The component starts with a title and a file number of its own, to show what a refusal
        // does to each: the title is gone afterwards, the number stays.
        c.Titulos().Add(TituloRemessa("341"));
        c.NumeroArquivo = 7;
        EXPECT_EQ(Erro([&] { LeRetorno(c, pasta, Cp1252CrLf(caso.linhas)); }), caso.mensagem);
        EXPECT_EQ(c.Titulos().Count(), 0);
        // Still 7, although most of these files have a good header with 42 before the bad line:
        // the header's number must not reach the component until the whole file is accepted.
        EXPECT_EQ(c.NumeroArquivo, 7);
    }
}

// The reader called by itself, as another caller than the component would.
TEST(RetornoCnab400Banco341, ReaderRefusesAFileOfAnotherKindOrBank)
{
    const RegrasBanco& b341 = *EncontraClasseBanco(QStringLiteral("TgbBanco341"));
    const RegrasBanco& b653 = *EncontraClasseBanco(QStringLiteral("TgbBanco653"));
    TgbCobranca c;
    // The lines are handed over as a list; the name is set because the message about a file of
    // another kind quotes it.
    c.NomeArquivo = QStringLiteral("/tmp/ret.txt");
    QStringList vazia;
    EXPECT_EQ(Erro([&] { b341.LerRetorno(c, vazia); }), QStringLiteral("O retorno está vazio. Não há dados para processar"));
    QStringList remessa = Retorno({Detalhe()});
    // Both texts have 19 characters, so the header keeps its 400 positions and the refusal comes
    // from the kind of file, not from its length.
    remessa[0].replace(0, 19, QStringLiteral("01REMESSA01COBRANCA"));
    EXPECT_EQ(Erro([&] { b341.LerRetorno(c, remessa); }),
              QStringLiteral("/tmp/ret.txt não é um arquivo de retorno de cobrança"));
    QStringList de341 = Retorno({Detalhe()});
    // Banks 341 and 653 share the layout, so every field would be readable here; it is the code in
    // the header that makes the reader refuse.
    EXPECT_EQ(Erro([&] { b653.LerRetorno(c, de341); }),
              QStringLiteral("Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter"));
    EXPECT_EQ(c.Titulos().Count(), 0);
}

// The remittance of a title read back by a return that confirms it: the numbers come back as sent.
TEST(RetornoCnab400Banco341, ReturnOfTheRemittanceGivesBackItsNumbers)
{
    QTemporaryDir pasta;
    TgbCobranca c;
    c.DataArquivo = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
    TitulosRemessa341(c);
    // Empty parts are skipped because the file ends in CR LF. An empty last element would push the
    // trailer into the range of the loop below, which would take it for a detail.
    QStringList remessa = tulva::platform::fromAnsi(Remessa(c, pasta)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);

    // What the bank sends back for each detail: its numbers in the return's positions.
    QStringList retorno{Cabecalho()};
    // Leaves out the first and the last record: with three titles there are five records, and i
    // runs from 1 to 3. The record at index i has the sequence number i + 1.
    for (int i = 1; i + 1 < remessa.size(); ++i) {
        Detalhe d;
        d.seuNumero = Campo(remessa[i], 38, 62);
        d.nossoNumero = Campo(remessa[i], 63, 70);
        // The thirteen digits are copied as text and only change place, from 127 in the remittance
        // to 153 in the return.
        d.valor = Campo(remessa[i], 127, 139);
        retorno << d.linha(i + 1);
    }
    retorno << Trailer(int(retorno.size()) + 1);
    TgbCobranca r;
    ASSERT_TRUE(LeRetorno(r, pasta, Cp1252CrLf(retorno)));
    ASSERT_EQ(r.Titulos().Count(), c.Titulos().Count());
    for (int k = 0; k < c.Titulos().Count(); ++k) {
        EXPECT_EQ(r.Titulos().Items(k).ValorDocumento, c.Titulos().Items(k).ValorDocumento);
        // What comes back is the number as the field carried it, not as the title stored it: "77"
        // returns as "00000077" and "123456789" as "23456789". Matching a return to its titles
        // needs the same cut and filling.
        EXPECT_EQ(r.Titulos().Items(k).NossoNumero, c.Titulos().Items(k).NossoNumero.right(8).rightJustified(8, u'0'));
    }
}

} // namespace

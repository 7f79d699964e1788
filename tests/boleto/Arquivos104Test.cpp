// Bank 104's collection files: the CNAB 240 and CNAB 400 remittances against golden files, each
// record read back by the layout's positions; the returns of both layouts from small fixtures;
// the code tables as tables of cases; and the refusals, which leave no lines and no titles.
#include "boleto/Cobranca.h"
#include "boleto/Modulos.h"
#include "boleto/RegrasBanco.h"

#include "boleto/BoletoTestSupport.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <map>

using namespace tulva::boleto;
using tulva::boleto::test::TituloPadrao;

namespace {

QString s(const char* texto) { return QString::fromUtf8(texto); }

const RegrasBanco& Caixa() { return *EncontraClasseBanco(u"TgbBanco104"); }

// Positions a to b of a record, 1-based and inclusive, as the bank's layout counts them.
QString Campo(const QString& registro, int a, int b) { return registro.mid(a - 1, b - a + 1); }

// A number as n digits, zeros on the left.
QString Z(qint64 numero, int n) { return QString::number(numero).rightJustified(n, u'0'); }

QString Centavos(Money valor, int n) { return QString::number(valor.cents()).rightJustified(n, u'0'); }

// The message of the platform error `acao` raises, or "(no error)".
QString Mensagem(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const tulva::platform::Error& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

QString PastaDoTeste() { return QStringLiteral(TULVA_ARQUIVOS104_DIR); }

// A return fixture, one record a line.
QStringList Fixture(const char* nome)
{
    QFile arquivo(PastaDoTeste() + QStringLiteral("/retornos/") + QString::fromLatin1(nome));
    if (!arquivo.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no fixture " << nome;
        return {};
    }
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

// The writer's lines against golden/<nome>, one record a line. TULVA_UPDATE_GOLDEN=1 rewrites the
// file, which is then read against the bank's layout (the tests below do) before it is committed.
void ComparaComGolden(const QStringList& linhas, const char* nome)
{
    QFile golden(PastaDoTeste() + QStringLiteral("/golden/") + QString::fromLatin1(nome));
    const QString texto = linhas.join(u'\n') + u'\n';
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome;
    const QStringList esperadas = QString::fromUtf8(golden.readAll()).split(u'\n');
    for (qsizetype i = 0; i < std::max(linhas.size(), esperadas.size() - 1); ++i)
        EXPECT_EQ(linhas.value(i).toStdString(), esperadas.value(i).toStdString()) << nome << ", record " << i + 1;
}

// Three titles of the same account, each with its own quirks: accents and a short CEP (0),
// interest, discount, protest, write-off and two instruction lines (1), another kind of payer (2).
TgbTitulo Titulo(int k)
{
    TgbTitulo t = TituloPadrao("104");
    t.Cedente.Nome = s("Empresa Teste Alimentos Ltda");
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000199");
    t.Cedente.CodigoCedente = QStringLiteral("654321");
    t.NossoNumero = QStringLiteral("14%1").arg(k + 1, 15, 10, QChar(u'0'));
    t.SeuNumero = QStringLiteral("NF%1").arg(123 + k, 6, 10, QChar(u'0'));
    t.Carteira = QStringLiteral("11");
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataVencimento = QDate(2027, 1, 10 + k);
    t.ValorDocumento = Money::fromCents(150000 + 12345 * k);
    TgbPessoa& sacado = t.Sacado;
    switch (k) {
    case 0:
        sacado.TipoInscricao = tiPessoaFisica;
        sacado.NumeroCPFCGC = QStringLiteral("12345678901");
        sacado.Nome = s("José da Conceição");
        sacado.Endereco = {s("Rua das Flores"), QStringLiteral("10"), QStringLiteral("Ap 3"), s("Centro Histórico Velho"),
                           s("São Paulo"), QStringLiteral("SP"), QStringLiteral("12345")};
        break;
    case 1:
        sacado.TipoInscricao = tiPessoaJuridica;
        sacado.NumeroCPFCGC = QStringLiteral("98765432000110");
        sacado.Nome = s("Mercado Bom Preço Ltda");
        sacado.Endereco = {s("Avenida Brasil"), QStringLiteral("2000"), QString(), QStringLiteral("Jardim"),
                           QStringLiteral("Campinas"), QStringLiteral("SP"), QStringLiteral("13010000")};
        t.AceiteDocumento = adSim;
        t.EmissaoBoleto = ebBancoEmite;
        t.ValorMoraJuros = Money::fromCents(45);
        t.DataMoraJuros = QDate(2027, 1, 12);
        t.ValorDesconto = Money::fromCents(1000);
        t.ValorIOF = Money::fromCents(38);
        t.ValorAbatimento = Money::fromCents(500);
        t.DataProtesto = t.DataVencimento.addDays(5);
        t.DataBaixa = t.DataVencimento.addDays(30);
        t.Instrucoes = QStringList{s("Não receber após"), QStringLiteral("30 dias do vencimento")};
        break;
    default:
        sacado.TipoInscricao = tiOutro;
        sacado.NumeroCPFCGC = QStringLiteral("123");
        sacado.Nome = QStringLiteral("Cooperativa Rural");
        sacado.Endereco.Estado = QStringLiteral("M");
        t.EspecieDocumento = edWarrant;
        break;
    }
    return t;
}

struct Cobranca : TgbCobranca {
    explicit Cobranca(TLayoutArquivo layout, int titulos = 3)
    {
        LayoutArquivo = layout;
        NumeroArquivo = 42;
        DataArquivo = QDateTime(QDate(2026, 12, 18), QTime(6, 30, 5));
        TipoMovimento = tmRemessa;
        NomeArquivo = QStringLiteral("/tmp/ret104.txt");
        for (int k = 0; k < titulos; ++k) Titulos().Add(Titulo(k));
    }
};

QStringList Gera(TgbCobranca& cobranca)
{
    QStringList linhas;
    EXPECT_TRUE(Caixa().GerarRemessa(cobranca, linhas));
    return linhas;
}

TEST(Remessa104, Cnab240MatchesGoldenAndReadsBackByItsPositions)
{
    for (const bool teste : {false, true}) {
        SCOPED_TRACE(teste ? "REMESSA-TESTE" : "remessa");
        Cobranca cobranca(laCNAB240);
        cobranca.TipoMovimento = teste ? tmRemessaTeste : tmRemessa;
        const QStringList linhas = Gera(cobranca);
        ComparaComGolden(linhas, teste ? "remessa104_cnab240_teste.txt" : "remessa104_cnab240.txt");

        const int n = cobranca.Titulos().Count();
        ASSERT_EQ(linhas.size(), 2 * n + 4);
        for (const QString& r : linhas) {
            EXPECT_EQ(r.size(), 240);
            EXPECT_EQ(Campo(r, 1, 3), u"104");
        }
        const QString& header = linhas[0];
        EXPECT_EQ(Campo(header, 8, 8), u"0");
        EXPECT_EQ(Campo(header, 18, 18), u"2");
        EXPECT_EQ(Campo(header, 19, 32), u"12345678000199");
        EXPECT_EQ(Campo(header, 33, 48), u"0000000000654321");
        EXPECT_EQ(Campo(header, 53, 71), u"01234" "5" "000000012345" "6");
        // The agency-account digit, by the modulo-11 routine every bank's digits use.
        const QString dvac = QString::number(Modulo11Boleto(u"01234000000012345", 9));
        EXPECT_EQ(Campo(header, 72, 72), dvac);
        EXPECT_EQ(Campo(header, 73, 102), u"EMPRESA TESTE ALIMENTOS LTDA  ");
        EXPECT_EQ(Campo(header, 143, 143), u"1");
        EXPECT_EQ(Campo(header, 144, 157), u"18122026063005");
        EXPECT_EQ(Campo(header, 158, 171), u"000042" "030" "00000");
        EXPECT_EQ(Campo(header, 192, 211), teste ? s("REMESSA-TESTE       ") : QString(20, u' '));
        const QString& lote = linhas[1];
        EXPECT_EQ(Campo(lote, 4, 17), u"0001" "1" "R" "01" "00" "020" " ");
        EXPECT_EQ(Campo(lote, 73, 73), dvac);
        EXPECT_EQ(Campo(lote, 184, 199), u"00000042" "18122026");

        for (int k = 0; k < n; ++k) {
            const TgbTitulo& t = cobranca.Titulos().Items(k);
            const QString& p = linhas[2 + 2 * k];
            const QString& q = linhas[3 + 2 * k];
            EXPECT_EQ(Campo(p, 8, 17), s("3") + Z(2 * k + 1, 5) + s("P 01"));
            EXPECT_EQ(Campo(q, 8, 17), s("3") + Z(2 * k + 2, 5) + s("Q 01"));
            EXPECT_EQ(Campo(p, 37, 37), dvac);
            EXPECT_EQ(Campo(p, 47, 57), t.NossoNumero.right(11));
            EXPECT_EQ(Campo(p, 63, 73), t.SeuNumero.rightJustified(11, u'0'));
            EXPECT_EQ(Campo(p, 78, 85), t.DataVencimento.toString(u"ddMMyyyy"));
            EXPECT_EQ(Campo(p, 86, 100), Centavos(t.ValorDocumento, 15));
            EXPECT_EQ(Campo(p, 196, 220), t.SeuNumero.leftJustified(25));
            EXPECT_EQ(Campo(p, 228, 229), u"09");
        }
        // The payers: folded texts, the CEP filled on the right, the state on the left.
        EXPECT_EQ(Campo(linhas[3], 18, 33), u"1" "000012345678901");
        EXPECT_EQ(Campo(linhas[3], 34, 73), s("JOSE DA CONCEICAO").leftJustified(40));
        EXPECT_EQ(Campo(linhas[3], 74, 113), s("RUA DAS FLORES 10 AP 3").leftJustified(40));
        EXPECT_EQ(Campo(linhas[3], 114, 153), u"CENTRO HISTORIC" "12345000" "SAO PAULO      " "SP");
        EXPECT_EQ(Campo(linhas[5], 18, 18), u"2");
        EXPECT_EQ(Campo(linhas[7], 18, 18), u"9");
        EXPECT_EQ(Campo(linhas[7], 152, 153), u" M");

        EXPECT_EQ(Campo(linhas[2 * n + 2], 8, 29), s("5") + QString(9, u' ') + Z(2 * n + 2, 6) + s("000000"));
        EXPECT_EQ(Campo(linhas[2 * n + 3], 4, 29), s("9999" "9") + QString(9, u' ') + s("000001") + Z(2 * n + 4, 6));
    }
}

TEST(Remessa104, Cnab400MatchesGoldenAndReadsBackByItsPositions)
{
    Cobranca cobranca(laCNAB400);
    const QStringList linhas = Gera(cobranca);
    ComparaComGolden(linhas, "remessa104_cnab400.txt");

    const int n = cobranca.Titulos().Count();
    ASSERT_EQ(linhas.size(), n + 2);
    for (const QString& r : linhas) EXPECT_EQ(r.size(), 400);
    const QString& header = linhas[0];
    EXPECT_EQ(Campo(header, 1, 46), u"01REMESSA01COBRANCA       1234000000123456    ");
    EXPECT_EQ(Campo(header, 77, 100), u"104C ECON FEDERAL 181226");
    EXPECT_EQ(Campo(header, 390, 400), u"00042000001");

    for (int k = 0; k < n; ++k) {
        const TgbTitulo& t = cobranca.Titulos().Items(k);
        const QString& d = linhas[1 + k];
        EXPECT_EQ(Campo(d, 1, 37), u"102" "12345678000199" "1234" "00000012345" "6" "  " "00");
        EXPECT_EQ(Campo(d, 38, 62), t.SeuNumero.leftJustified(25));
        EXPECT_EQ(Campo(d, 63, 72), t.NossoNumero.right(10));
        // The nosso-número digit is the boleto's, computed over the whole 17-digit number.
        EXPECT_EQ(Campo(d, 73, 73), t.DigitoNossoNumero());
        EXPECT_EQ(Campo(d, 107, 120), s("11" "01") + t.SeuNumero.leftJustified(10));
        EXPECT_EQ(Campo(d, 121, 126), t.DataVencimento.toString(u"ddMMyy"));
        EXPECT_EQ(Campo(d, 127, 139), Centavos(t.ValorDocumento, 13));
        // Species "09" and acceptance "N" whatever the title says (title 1 accepts, title 2 is a warrant).
        EXPECT_EQ(Campo(d, 140, 156), u"104" "00000" "09" "N" "021224");
        EXPECT_EQ(Campo(d, 161, 218), QString(58, u'0'));
        EXPECT_EQ(Campo(d, 390, 400), s("00001") + Z(k + 2, 6));
    }
    EXPECT_EQ(Campo(linhas[1], 77, 106), QString(30, u' '));
    EXPECT_EQ(Campo(linhas[2], 77, 106), s("NAO RECEBER APOS  30 DIAS DO V"));
    EXPECT_EQ(Campo(linhas[1], 219, 234), u"01" "00012345678901");
    EXPECT_EQ(Campo(linhas[1], 315, 351), u"CENTRO HISTO" "12345000" "SAO PAULO      " "SP");
    EXPECT_EQ(Campo(linhas[3], 219, 220), u"03");
    EXPECT_EQ(linhas[n + 1], s("9") + QString(393, u' ') + Z(n + 2, 6));
}

TEST(Remessa104, Cnab240InterestDiscountProtestAndWriteOff)
{
    struct Caso {
        const char* nome;
        qint64 juros, desconto;
        QDate dataJuros, dataDesconto;
        int diasProtesto, diasBaixa;   // from the due date; 0 none
        const char* esperado;          // 118-141, 142-165, 221-227
    };
    const QDate venc(2027, 1, 10);
    const Caso casos[] = {
        {"nothing", 0, 0, {}, {}, 0, 0, "4" "00000000000000000000000" "0" "00000000000000000000000" "300" "2000"},
        {"interest without date", 45, 0, {}, {}, 0, 0,
         "1" "00000000" "000000000000045" "0" "00000000000000000000000" "300" "2000"},
        {"interest and discount with dates", 45, 1000, QDate(2027, 1, 11), QDate(2027, 1, 5), 0, 0,
         "1" "11012027" "000000000000045" "1" "05012027" "000000000001000" "300" "2000"},
        {"protest on the due date", 0, 0, {}, {}, -1, 0, "4" "00000000000000000000000" "0" "00000000000000000000000" "300" "2000"},
        {"protest 5 days, write-off 30", 0, 0, {}, {}, 5, 30,
         "4" "00000000000000000000000" "0" "00000000000000000000000" "105" "1030"},
        {"widest counts", 0, 0, {}, {}, 99, 999, "4" "00000000000000000000000" "0" "00000000000000000000000" "199" "1999"},
    };
    for (const Caso& c : casos) {
        Cobranca cobranca(laCNAB240, 0);
        TgbTitulo t = Titulo(0);
        t.DataVencimento = venc;
        t.ValorMoraJuros = Money::fromCents(c.juros);
        t.DataMoraJuros = c.dataJuros;
        t.ValorDesconto = Money::fromCents(c.desconto);
        t.DataDesconto = c.dataDesconto;
        if (c.diasProtesto) t.DataProtesto = venc.addDays(std::max(c.diasProtesto, 0));
        if (c.diasBaixa) t.DataBaixa = venc.addDays(c.diasBaixa);
        cobranca.Titulos().Add(t);
        const QString p = Gera(cobranca).value(2);
        EXPECT_EQ(Campo(p, 118, 165) + Campo(p, 221, 227), s(c.esperado)) << c.nome;
    }
}

TEST(Remessa104, Cnab240CommandCodesByOccurrence)
{
    // Every remittance command; anything that is not one of the bank's is refused.
    const std::pair<TTipoOcorrencia, const char*> casos[] = {
        {toRemessaRegistrar, "01"},
        {toRemessaBaixar, "02"},
        {toRemessaDebitarEmConta, nullptr},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaConcederDesconto, "07"},
        {toRemessaCancelarDesconto, "08"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtesto, "10"},
        {toRemessaDispensarJuros, "31"},
        {toRemessaAlterarNomeEnderecoSacado, "31"},
        {toRemessaAlterarNumeroControle, nullptr},
        {toRemessaOutrasOcorrencias, nullptr},
        {toRetornoLiquidado, nullptr},
    };
    for (const auto& [ocorrencia, codigo] : casos) {
        Cobranca cobranca(laCNAB240, 0);
        TgbTitulo t = Titulo(0);
        t.TipoOcorrencia = ocorrencia;
        t.SeuNumero = QStringLiteral(" NF 9 ");
        cobranca.Titulos().Add(t);
        QStringList linhas;
        const QString mensagem = Mensagem([&] { Caixa().GerarRemessa(cobranca, linhas); });
        if (!codigo) {
            EXPECT_EQ(mensagem, s("Ocorrência inválida em remessa - Nosso número: 14000000000000001 / Seu número:  NF 9 "))
                << ocorrencia;
            EXPECT_TRUE(linhas.isEmpty());
            continue;
        }
        ASSERT_EQ(linhas.size(), 6) << mensagem.toStdString();
        EXPECT_EQ(Campo(linhas[2], 16, 17), s(codigo)) << ocorrencia;
        EXPECT_EQ(Campo(linhas[3], 16, 17), s(codigo)) << ocorrencia;
    }
}

TEST(Remessa104, Cnab240SpeciesCodes)
{
    const std::map<TEspecieDocumento, const char*> codigos = {
        {edCheque, "01"}, {edDuplicataMercantil, "02"}, {edDuplicataMercantialIndicacao, "03"},
        {edDuplicataServico, "04"}, {edDuplicataServicoIndicacao, "05"}, {edDuplicataRural, "06"},
        {edLetraCambio, "07"}, {edNotaCreditoComercial, "08"}, {edNotaCreditoExportacao, "09"},
        {edNotaCreditoIndustrial, "10"}, {edNotaCreditoRural, "11"}, {edNotaPromissoria, "12"},
        {edNotaPromissoriaRural, "13"}, {edTriplicataMercantil, "14"}, {edTriplicataServico, "15"},
        {edNotaSeguro, "16"}, {edRecibo, "17"}, {edFatura, "18"}, {edNotaDebito, "19"},
        {edApoliceSeguro, "20"}, {edMensalidadeEscolar, "21"}, {edParcelaConsorcio, "22"},
    };
    for (int e = edAluguel; e <= edWarrant; ++e) {
        const auto especie = TEspecieDocumento(e);
        Cobranca cobranca(laCNAB240, 0);
        TgbTitulo t = Titulo(0);
        t.EspecieDocumento = especie;
        cobranca.Titulos().Add(t);
        const auto esperado = codigos.find(especie);
        EXPECT_EQ(Campo(Gera(cobranca).value(2), 107, 108), s(esperado == codigos.end() ? "99" : esperado->second)) << e;
    }
}

TEST(Remessa104, RefusalsLeaveNoLines)
{
    struct Caso {
        const char* nome;
        TLayoutArquivo layout;
        std::function<void(TgbTituloList&)> muda;
        const char* mensagem;
    };
    const auto outroBanco = [](int k) {
        return [k](TgbTituloList& l) { l.Items(k).Cedente.ContaBancaria.Banco.setCodigo(u"341"); };
    };
    const Caso casos[] = {
        {"no titles", laCNAB240, [](TgbTituloList& l) { l.Clear(); }, "Não há títulos para gerar remessa"},
        {"no titles, 400", laCNAB400, [](TgbTituloList& l) { l.Clear(); }, "Não há títulos para gerar remessa"},
        {"first title of another bank", laCNAB240, outroBanco(0),
         "O título (Nosso Número: 14000000000000001) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"a later title of another bank", laCNAB240, outroBanco(2),
         "O título (Nosso Número: 14000000000000003) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"a title of another bank, 400", laCNAB400, outroBanco(1), "Titulo não pertence ao banco 104 - Caixa Econ. Federal"},
        {"a write-off in the 400 layout", laCNAB400, [](TgbTituloList& l) { l.Items(1).TipoOcorrencia = toRemessaBaixar; },
         "Ocorrência inválida em remessa - Nosso número: 14000000000000002 / Seu número: NF000124"},
        {"protest at 120 days", laCNAB240,
         [](TgbTituloList& l) { l.Items(1).DataProtesto = l.Items(1).DataVencimento.addDays(120); },
         "O título (Nosso número: 14000000000000002 / Seu número: NF000124) não pode ser gravado no arquivo: "
         "Prazo de protesto de 120 dias não cabe em 2 posições"},
        {"write-off at 1000 days", laCNAB240,
         [](TgbTituloList& l) { l.Items(1).DataBaixa = l.Items(1).DataVencimento.addDays(1000); },
         "O título (Nosso número: 14000000000000002 / Seu número: NF000124) não pode ser gravado no arquivo: "
         "Prazo de baixa de 1000 dias não cabe em 3 posições"},
        {"protest without a due date", laCNAB240, [](TgbTituloList& l) { l.Items(1).DataVencimento = QDate(); },
         "O título (Nosso número: 14000000000000002 / Seu número: NF000124) não pode ser gravado no arquivo: "
         "Prazo de protesto sem data de vencimento"},
        {"negative amount", laCNAB240, [](TgbTituloList& l) { l.Items(0).ValorDocumento = Money::fromCents(-1); },
         "O título (Nosso número: 14000000000000001 / Seu número: NF000123) não pode ser gravado no arquivo: "
         "Valor do documento negativo ou maior do que cabe em 15 posições"},
        {"negative IOF", laCNAB240, [](TgbTituloList& l) { l.Items(2).ValorIOF = Money::fromCents(-38); },
         "O título (Nosso número: 14000000000000003 / Seu número: NF000125) não pode ser gravado no arquivo: "
         "Valor de IOF negativo ou maior do que cabe em 15 posições"},
        {"negative amount, 400", laCNAB400, [](TgbTituloList& l) { l.Items(2).ValorDocumento = Money::fromCents(-5); },
         "O título (Nosso número: 14000000000000003 / Seu número: NF000125) não pode ser gravado no arquivo: "
         "Valor do documento negativo ou maior do que cabe em 13 posições"},
        {"amount wider than 13 digits, 400", laCNAB400,
         [](TgbTituloList& l) { l.Items(0).ValorDocumento = Money::fromCents(10000000000000); },
         "O título (Nosso número: 14000000000000001 / Seu número: NF000123) não pode ser gravado no arquivo: "
         "Valor do documento negativo ou maior do que cabe em 13 posições"},
    };
    for (const Caso& c : casos) {
        Cobranca cobranca(c.layout);
        c.muda(cobranca.Titulos());
        QStringList linhas{QStringLiteral("a line of an earlier file")};
        EXPECT_EQ(Mensagem([&] { Caixa().GerarRemessa(cobranca, linhas); }), s(c.mensagem)) << c.nome;
        EXPECT_TRUE(linhas.isEmpty()) << c.nome;
    }
}

TEST(Remessa104, OtherLayoutDeclinesAndWritesNothing)
{
    Cobranca cobranca(laOutro);
    QStringList linhas{QStringLiteral("kept")};
    EXPECT_FALSE(Caixa().GerarRemessa(cobranca, linhas));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("kept")});
}

// ---- Returns.

// The account and beneficiary every title takes from the header of the fixtures.
void ConfereCedente(const TgbTitulo& t, TTipoInscricao tipo)
{
    EXPECT_EQ(t.Cedente.TipoInscricao, tipo);
    EXPECT_EQ(t.Cedente.Nome, u"EMPRESA TESTE ALIMENTOS LTDA");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), u"104");
}

// Reads a fixture into a component that held a title and the other layout before: the file's
// layout, date, number and titles replace them.
void LeFixture(TgbCobranca& cobranca, const char* nome, TLayoutArquivo layout, int titulos)
{
    cobranca.LayoutArquivo = layout == laCNAB240 ? laCNAB400 : laCNAB240;
    cobranca.Titulos().Add(Titulo(0));
    QStringList linhas = Fixture(nome);
    ASSERT_TRUE(Caixa().LerRetorno(cobranca, linhas));
    EXPECT_EQ(cobranca.LayoutArquivo, layout);
    EXPECT_EQ(cobranca.DataArquivo, QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    ASSERT_EQ(cobranca.Titulos().Count(), titulos);
}

TEST(Retorno104, Cnab240FixtureReadsEveryTitle)
{
    TgbCobranca cobranca;
    ASSERT_NO_FATAL_FAILURE(LeFixture(cobranca, "retorno104_cnab240.txt", laCNAB240, 3));

    const TgbTitulo& pago = cobranca.Titulos().Items(0);
    ConfereCedente(pago, tiPessoaJuridica);
    EXPECT_EQ(pago.Cedente.NumeroCPFCGC, u"12345678000199");
    EXPECT_EQ(pago.Cedente.CodigoCedente, u"0000000000654321");
    const TgbContaBancaria& conta = pago.Cedente.ContaBancaria;
    EXPECT_EQ(conta.CodigoAgencia + conta.DigitoAgencia + conta.NumeroConta + conta.DigitoConta, u"012345" "000000012345" "6");
    EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero, u"1400000001");
    EXPECT_EQ(pago.SeuNumero, u"NF000123   ");   // as it stands
    EXPECT_EQ(pago.DataVencimento, QDate(2026, 12, 10));
    EXPECT_EQ(pago.ValorDocumento, Money::fromCents(150000));
    EXPECT_EQ(pago.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(pago.Sacado.NumeroCPFCGC, u"000012345678901");
    EXPECT_EQ(pago.Sacado.Nome, u"JOSE DA CONCEICAO");
    EXPECT_EQ(pago.ValorDespesaCobranca, Money::fromCents(250));
    EXPECT_EQ(pago.MotivoRejeicaoComando, QString(10, u' '));
    EXPECT_EQ(pago.ValorMoraJuros, Money::fromCents(123));
    EXPECT_EQ(pago.ValorIOF, Money::fromCents(38));
    EXPECT_EQ(pago.ValorOutrasDespesas, Money::fromCents(10));
    EXPECT_EQ(pago.ValorOutrosCreditos, Money::fromCents(20));
    EXPECT_EQ(pago.DataCredito, QDate(2026, 12, 17));

    // A T without its U: nothing of the paid title's U is carried over.
    const TgbTitulo& confirmado = cobranca.Titulos().Items(1);
    EXPECT_EQ(confirmado.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(confirmado.Sacado.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(confirmado.ValorDocumento, Money::fromCents(98765));
    EXPECT_EQ(confirmado.ValorMoraJuros, Money());
    EXPECT_EQ(confirmado.ValorIOF, Money());
    EXPECT_EQ(confirmado.ValorOutrosCreditos, Money());
    EXPECT_FALSE(confirmado.DataCredito.isValid());

    // A credit date of zeros is no date.
    const TgbTitulo& recusado = cobranca.Titulos().Items(2);
    EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, u"0809      ");
    EXPECT_EQ(recusado.ValorDesconto, Money::fromCents(500));
    EXPECT_EQ(recusado.ValorAbatimento, Money::fromCents(200));
    EXPECT_FALSE(recusado.DataCredito.isValid());
}

TEST(Retorno104, Cnab400FixtureReadsEveryTitle)
{
    TgbCobranca cobranca;
    ASSERT_NO_FATAL_FAILURE(LeFixture(cobranca, "retorno104_cnab400.txt", laCNAB400, 2));

    const TgbTitulo& pago = cobranca.Titulos().Items(0);
    ConfereCedente(pago, tiPessoaJuridica);
    EXPECT_EQ(pago.Cedente.NumeroCPFCGC, u"12345678000199");
    const TgbContaBancaria& conta = pago.Cedente.ContaBancaria;
    EXPECT_EQ(conta.CodigoAgencia + u'/' + conta.NumeroConta + u'-' + conta.DigitoConta, u"1234/00000012345-6");
    EXPECT_EQ(pago.SeuNumero, u"NF000123                 ");   // as it stands
    EXPECT_EQ(pago.NossoNumero, u"1400000001");
    EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(pago.MotivoRejeicaoComando, u"021");
    EXPECT_EQ(pago.Carteira, u"11");
    EXPECT_EQ(pago.ValorDocumento, Money::fromCents(150000));
    EXPECT_EQ(pago.ValorDespesaCobranca, Money::fromCents(250));
    EXPECT_EQ(pago.ValorIOF, Money::fromCents(38));
    EXPECT_EQ(pago.ValorDesconto, Money::fromCents(100));
    EXPECT_EQ(pago.ValorMoraJuros, Money::fromCents(123));
    EXPECT_EQ(pago.ValorOutrosCreditos, Money::fromCents(20));
    EXPECT_EQ(pago.DataCredito, QDate(2026, 12, 17));
    EXPECT_EQ(pago.Sacado.Nome.trimmed(), u"JOSE DA CONCEICAO");

    const TgbTitulo& confirmado = cobranca.Titulos().Items(1);
    ConfereCedente(confirmado, tiPessoaFisica);
    EXPECT_EQ(confirmado.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(confirmado.ValorDocumento, Money::fromCents(98765));
    EXPECT_FALSE(confirmado.DataCredito.isValid());   // zeros: not a payment
}

// The first title of a fixture read with its occurrence code replaced.
TTipoOcorrencia OcorrenciaLida(const char* fixture, int linha, int inicio, const QString& codigo)
{
    QStringList linhas = Fixture(fixture);
    linhas[linha].replace(inicio - 1, codigo.size(), codigo);
    TgbCobranca cobranca;
    Caixa().LerRetorno(cobranca, linhas);
    return cobranca.Titulos().Items(0).TipoOcorrencia;
}

TEST(Retorno104, Cnab240OccurrencesBySegmentT)
{
    const std::pair<const char*, TTipoOcorrencia> casos[] = {
        {"02", toRetornoRegistroConfirmado},
        {"03", toRetornoRegistroRecusado},
        {"30", toRetornoRegistroRecusado},
        {"06", toRetornoLiquidado},
        {"17", toRetornoLiquidado},
        {"09", toRetornoBaixado},
        {"12", toRetornoRecebimentoInstrucaoConcederAbatimento},
        {"13", toRetornoRecebimentoInstrucaoCancelarAbatimento},
        {"14", toRetornoRecebimentoInstrucaoAlterarVencimento},
        {"19", toRetornoRecebimentoInstrucaoProtestar},
        {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
        {"23", toRetornoEncaminhadoACartorio},
        {"24", toRetornoRetiradoDeCartorio},
        {"25", toRetornoProtestado},
        {"26", toRetornoComandoRecusado},
        {"27", toRetornoRecebimentoInstrucaoAlterarDados},
        {"28", toRetornoDebitoTarifas},
        {"36", toRetornoRecebimentoInstrucaoConcederDesconto},
        {"37", toRetornoRecebimentoInstrucaoCancelarDesconto},
        {"43", toRetornoProtestoOuSustacaoEstornado},
        {"44", toRetornoBaixaOuLiquidacaoEstornada},
        {"45", toRetornoDadosAlterados},
        {"01", toRetornoOutrasOcorrencias},
        {"99", toRetornoOutrasOcorrencias},
        {"  ", toRetornoOutrasOcorrencias},
    };
    for (const auto& [codigo, esperado] : casos)
        EXPECT_EQ(OcorrenciaLida("retorno104_cnab240.txt", 2, 16, s(codigo)), esperado) << codigo;
}

TEST(Retorno104, Cnab400OccurrencesByDetail)
{
    std::vector<std::pair<int, TTipoOcorrencia>> casos = {
        {1, toRetornoRegistroConfirmado}, {2, toRetornoBaixado}, {23, toRetornoBaixado}, {24, toRetornoBaixado},
        {3, toRetornoAbatimentoConcedido}, {4, toRetornoAbatimentoCancelado}, {5, toRetornoVencimentoAlterado},
        {30, toRetornoDadosAlterados}, {20, toRetornoTituloEmSer}, {21, toRetornoLiquidado}, {22, toRetornoLiquidado},
        {25, toRetornoProtestado}, {26, toRetornoEncaminhadoACartorio}, {27, toRetornoProtestoSustado},
        {28, toRetornoProtestoOuSustacaoEstornado}, {29, toRetornoProtestoOuSustacaoEstornado},
        {31, toRetornoDebitoTarifas}, {32, toRetornoDebitoTarifas}, {33, toRetornoBaixaOuLiquidacaoEstornada},
        {99, toRetornoRegistroRecusado}, {0, toRetornoOutrasOcorrencias}, {13, toRetornoOutrasOcorrencias},
        {100, toRetornoOutrasOcorrencias},
    };
    for (int codigo = 6; codigo <= 12; ++codigo) casos.emplace_back(codigo, toRetornoDadosAlterados);
    for (const auto& [codigo, esperado] : casos)
        EXPECT_EQ(OcorrenciaLida("retorno104_cnab400.txt", 1, 80, Z(codigo, 3)), esperado) << codigo;
}

TEST(Retorno104, RefusalsNameTheLineAndLeaveNoTitles)
{
    using Linhas = QStringList;
    const auto troca = [](int linha, int inicio, const char* texto) {
        return [=](Linhas& l) { l[linha].replace(inicio - 1, int(strlen(texto)), QString::fromLatin1(texto)); };
    };
    struct Caso {
        const char* nome;
        const char* fixture;
        std::function<void(Linhas&)> muda;
        const char* mensagem;
        TLayoutArquivo layout;
    };
    const char* c240 = "retorno104_cnab240.txt";
    const char* c400 = "retorno104_cnab400.txt";
    const Caso casos[] = {
        {"empty", c240, [](Linhas& l) { l.clear(); }, "O retorno está vazio. Não há dados para processar", laCNAB400},
        {"another length", c240, [](Linhas& l) { l[0] = QString(300, u' '); }, "Tamanho de registro inválido: 300", laOutro},
        {"a remittance", c240, troca(0, 143, "1"),
         "/tmp/ret104.txt não é um arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"another bank", c240, troca(0, 1, "341"), "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal",
         laCNAB240},
        {"no file header", c240, troca(0, 8, "1"),
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"no collection batch", c240, troca(1, 9, "C01"), "Este não é um lote de retorno de cobrança", laCNAB240},
        {"a line cut short", c240, [](Linhas& l) { l[3].truncate(200); },
         "Linha 4 do arquivo retorno: Tamanho de registro diferente de 240 bytes. Tamanho = 200 bytes", laCNAB240},
        {"truncated", c240, [](Linhas& l) { l.resize(5); },
         "Linha 5 do arquivo retorno: arquivo incompleto: faltam o trailer do lote e o do arquivo no fim", laCNAB240},
        {"a second batch", c240,
         [](Linhas& l) {
             const QString trailer = l[7], header = l[1];
             l.insert(4, trailer);
             l.insert(5, header);
         },
         "Linha 5 do arquivo retorno: o arquivo tem mais de um lote; o retorno de cobrança tem um lote só", laCNAB240},
        {"another segment", c240, troca(4, 14, "Y"),
         "Linha 5 do arquivo retorno: segmento \"Y\" no lote; o retorno de cobrança tem só segmentos T e U", laCNAB240},
        {"a U without its T", c240, [](Linhas& l) { l.removeAt(2); },
         "Linha 3 do arquivo retorno: segmento U sem o segmento T do seu título", laCNAB240},
        {"letters in an amount", c240, troca(4, 90, "12A"),
         "Linha 5 do arquivo retorno: campo valor do documento (posições 82 a 96) inválido: \"0000000012A8765\"", laCNAB240},
        {"an impossible credit date", c240, troca(3, 146, "31022027"),
         "Linha 4 do arquivo retorno: campo data de crédito (posições 146 a 153) inválido: \"31022027\"", laCNAB240},
        {"400 of another kind", c400, troca(0, 1, "01REMESSA"),
         "/tmp/ret104.txt não é um arquivo de retorno de cobrança com layout CNAB400", laCNAB400},
        {"400 of another bank", c400, troca(0, 77, "341"),
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal", laCNAB400},
        {"400 truncated", c400, [](Linhas& l) { l.removeLast(); },
         "Linha 3 do arquivo retorno: arquivo incompleto: falta o trailer no fim", laCNAB400},
        {"400 impossible credit date", c400, troca(2, 294, "310226"),
         "Linha 3 do arquivo retorno: campo data de crédito (posições 294 a 299) inválido: \"310226\"", laCNAB400},
        {"400 letters in an occurrence", c400, troca(1, 80, "0X1"),
         "Linha 2 do arquivo retorno: campo ocorrência (posições 80 a 82) inválido: \"0X1\"", laCNAB400},
    };
    for (const Caso& c : casos) {
        TgbCobranca cobranca;
        cobranca.NomeArquivo = QStringLiteral("/tmp/ret104.txt");
        cobranca.Titulos().Add(Titulo(0));
        QStringList linhas = Fixture(c.fixture);
        c.muda(linhas);
        EXPECT_EQ(Mensagem([&] { Caixa().LerRetorno(cobranca, linhas); }), s(c.mensagem)) << c.nome;
        EXPECT_EQ(cobranca.Titulos().Count(), 0) << c.nome;
        EXPECT_EQ(cobranca.LayoutArquivo, c.layout) << c.nome;
        EXPECT_EQ(cobranca.NumeroArquivo, 0) << c.nome;
    }
}

} // namespace

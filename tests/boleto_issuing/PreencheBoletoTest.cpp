// The filling of a boleto from a title row: one golden dump per case, each read back and checked
// against the bank's rules, the barcode's value and factor and its typeable line; the wallet and
// instruction-line rules as tables; nothing of one title reaching the next.
#include "boleto_issuing/PreencheBoleto.h"

#include "DumpBoleto.h"

#include "platform/Currency.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>

#include <stdexcept>

using namespace tulva;
using namespace tulva::boleto_issuing;
using boleto::Money;
using boleto::TgbTitulo;
using test::Dump;
using test::LeDump;
using test::Especie;
using test::Dinheiro;

namespace {

using Colunas = QMap<QString, QVariant>;

// Parses the decimal text straight into a Currency, so 1234.56 never passes through a binary
// double. The text must be a valid decimal, because the parsed result is dereferenced unchecked.
// The variant keeps the Currency type, by which the dataset test further down chooses its field
// type.
QVariant Valor(const char* decimal) { return QVariant::fromValue(*platform::Currency::parse(QString::fromLatin1(decimal))); }
// An invalid QVariant plays the part of a database Null. It is not the same as an empty string:
// CarteiraBoleto prints an empty wallet as it is but replaces a Null one.
const QVariant Nulo;

// A query row of the named columns. Asking for a column the row does not hold is the test's
// failure: the filling reads only what the title query and the form's queries give.
LinhaConsulta Linha(const Colunas& colunas)
{
    // The columns are captured by value, so the row stays usable after the map it was made from
    // has changed or gone. The name asked for is put in upper case before the search, so the maps'
    // keys must be in upper case to be found.
    return [colunas](const QString& nome) -> QVariant {
        const auto it = colunas.find(nome.toUpper());
        if (it == colunas.end()) throw std::logic_error("the row has no column " + nome.toStdString());
        return *it;
    };
}

// A title of bank 237 on account 12345-6 of agency 1234-5, R$ 1.234,56 due 15/03/2025 (factor
// 1021), issued 02/12/2024, payer a company of Campinas; no correspondent, no guarantor, no
// instruction text of its own.
Colunas TituloBase()
{
    // The due date's factor follows from the count that restarted at 1000 on 22/02/2025:
    // 15/03/2025 is 21 days later, hence 1021. Columns that could be mistaken for each other hold
    // different values, such as NOME_CEDENTE and NOME_BENEFICIARIO or CARTEIRA_IMPRESSAO "09" and
    // CARTEIRA "9", so a test can tell which one was read.
    return {
        {"SEQUENCIAL_TITULO_RECEBER", 600},
        {"CODIGO_BANCO", 237},
        {"LOCAL_PAGAMENTO", QStringLiteral("PAGÁVEL PREFERENCIALMENTE NA REDE DO BANCO")},
        {"CIDADE", QStringLiteral("CAMPINAS")},
        {"LINHA_DIGITAVEL_RECIB_PAGADOR", QStringLiteral("0")},
        {"DATA_VENCIMENTO", QDate(2025, 3, 15)},
        {"VENCIMENTO_JULIANO", QStringLiteral("0745")},
        {"PARCELA", QStringLiteral("1")},
        {"TIPO_IDENTIFICADOR_BOLETO", 4},
        {"COBRANCA_REGISTRADA", 1},
        {"NOME_CEDENTE", QStringLiteral("FRIGORIFICO MODELO LTDA")},
        {"NOME_BENEFICIARIO", QStringLiteral("FUNDO RECEBIVEIS MODELO")},
        {"IMPRIME_ENDERECO_CEDENTE", 1},
        {"ENDERECO_CEDENTE", QStringLiteral("RUA DAS INDUSTRIAS,100 - DISTRITO - CAMPINAS - SP - CEP: 13000000")},
        {"COMPLEMENTO_CEDENTE", QStringLiteral("13000000 CAMPINAS SP")},
        {"IDENTIFICACAO_EMPRESA_COBRANCA", QStringLiteral("00012345678901")},
        {"CODIGO_EMPRESA_BANCO", QStringLiteral("7654321")},
        {"CODIGO_CEDENTE", QStringLiteral("7654321")},
        {"DIGITO_CEDENTE", QStringLiteral("8")},
        {"CODIGO_CEDENTE_DAYCOVAL", Nulo},
        {"DIGITO_CEDENTE_DAYCOVAL", Nulo},
        {"OPERACAO_DAYCOVAL", Nulo},
        {"CODIGO_CONVENIO_PAGAMENTO", Nulo},
        {"CONTA_CORRENTE_DEFAULT", QStringLiteral("12345")},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", QStringLiteral("6")},
        {"TIPO_CONTA", QStringLiteral("1")},
        {"BANCO_CORRESPONDENTE", Nulo},
        {"USO_BANCO_COBRANCA", QStringLiteral("CIP")},
        {"IMPRIME_DIGITO_VERIFICADOR", 1},
        {"CIP", QStringLiteral("000")},
        {"NOSSO_NUMERO_REGRA_PADRAO", 0},
        {"BOLETO_RESPONSABILIDADE", Nulo},
        {"ACEITE_COBRANCA", QStringLiteral("N")},
        {"DATA_EMISSAO", QDate(2024, 12, 2)},
        {"NUMERO_TITULO", QStringLiteral("9001/1")},
        {"VALOR", Valor("1234.56")},
        {"VALOR_DESCONTO", Valor("12.35")},
        {"DATA_DESCONTO", QDate(2025, 3, 5)},
        {"MORA_DIARIA", Valor("0.41")},
        {"MULTA", Valor("2")},
        {"DESCONTO_ABATIMENTO", Valor("10")},
        {"CARTEIRA_IMPRESSAO", QStringLiteral("09")},
        {"TIPO_COBRANCA_CARTEIRA", 0},
        {"CARTEIRA", QStringLiteral("9")},
        {"ESPECIE_BOLETO", QStringLiteral("DM ")},
        {"EMPRESA_LOCAL", 1},
        {"CODIGO_CLIENTE_REPRESENTANTE", QStringLiteral("7/33")},
        {"NOTA_SAIDA", 9001},
        {"NOME_CLIENTE", QStringLiteral("MERCADO BOM PRECO LTDA")},
        {"TIPO_INSCRICAO", QStringLiteral("J")},
        {"CNPJ_CLIENTE", QStringLiteral("98765432000198")},
        {"ENDERECO", QStringLiteral("AV. BRASIL 500")},
        {"CEP", QStringLiteral("13010000")},
        {"BAIRRO", QStringLiteral("CENTRO")},
        {"UF", QStringLiteral("SP")},
        {"IMPRIME_SACADOR_AVALISTA", 0},
        {"SACADOR_AVALISTA", QStringLiteral("SECURITIZADORA MODELO S.A.")},
    };
}

// The four correspondent columns are Null here, and a case with a correspondent bank sets them.
// The first six columns end up joined by bars in V_DadosAgenciaBoleto and the seventh goes to
// V_PostoAgencia, which is why a row of Nulls gives "|||||/" in the test of single properties.
Colunas AgenciaBase()
{
    return {
        {"CODIGO_AGENCIA_DEFAULT", QStringLiteral("1234")},
        {"DIGITO_AGENCIA_DEFAULT", QStringLiteral("5")},
        {"CODIGO_AGENCIA_CORRESPONDENTE", Nulo},
        {"DIGITO_AGENCIA_CORRESPONDENTE", Nulo},
        {"NUMERO_CONTA_CORRESPONDENTE", Nulo},
        {"DIGITO_CONTA_CORRESPONDENTE", Nulo},
        {"POSTO_AGENCIA", QStringLiteral("07")},
    };
}

// The company's own row. Its CGC, already punctuated, is the one METODO_B prints in
// "C.N.P.J./CEDENTE - 12.345.678/0001-95". CEP and UF are longer here than the eight digits and
// two letters such values have, unlike those of the title row.
Colunas CedenteBase()
{
    return {
        {"CEDENTE", QStringLiteral("FRIGORIFICO MODELO LTDA")},
        {"CGC", QStringLiteral("12.345.678/0001-95")},
        {"ENDERECO", QStringLiteral("RUA DAS INDUSTRIAS, 100")},
        {"CEP", QStringLiteral("13000000-9")},
        {"BAIRRO", QStringLiteral("DISTRITO INDUSTRIAL")},
        {"CIDADE", QStringLiteral("CAMPINAS")},
        {"UF", QStringLiteral("SPX")},
    };
}

// Everything a filling takes; a case changes what it needs.
struct Cenario {
    Colunas titulo = TituloBase();
    Colunas agencia = AgenciaBase();
    Colunas cedente = CedenteBase();
    // The moment is fixed instead of read from the clock, so that a filling gives the same result
    // on any day. The boleto number has the 11 digits that suit bank 237. Cases of other banks
    // often replace it with one of another length, such as 17 digits for 104, 13 for 399 or 7 for
    // 453.
    DadosPreenchimento dados = [] {
        DadosPreenchimento d;
        d.NumeroBoletoTitulo = QStringLiteral("00000000123");
        d.agora = QDateTime(QDate(2025, 3, 1), QTime(10, 30, 15));
        d.inscricaoSacadorAvalista = QStringLiteral("11222333000181");
        return d;
    }();

    // Takes the instruction text twice, as read and with its tags already replaced, because
    // replacing them is done before the filling. With abatimento at 1 the text is said to state
    // the abatement itself, and the generation then leaves DescontoAbatimento at zero even when
    // the company's parameters ask for it.
    void Texto(const QString& lido, const QString& substituido, int abatimento = 0, int protesto = 0)
    {
        dados.observacao.OBSERVACAO_BOLETO = lido;
        dados.observacao.textoSubstituido = substituido;
        dados.observacao.ObservacaoValorAbatimento = abatimento;
        dados.observacao.ObservacaoDiasProtesto = protesto;
    }

    // The three rows are bound here, from the maps as they stand, and not when the scenario is
    // made. A case may therefore change any column up to this call. Since the work is done on a
    // copy of dados, one scenario can be changed and filled again, as the laser and notes tests
    // do.
    BoletoPreenchido Preenche() const
    {
        DadosPreenchimento d = dados;
        d.titulo = Linha(titulo);
        d.agenciaBoleto = Linha(agencia);
        d.dadosCedente = Linha(cedente);
        return PreencheTituloBoleto(d);
    }
};

// The name serves as the golden file's name and as the test's name. The adjustment is a plain
// function pointer, so a lambda in the table may not capture anything and must work on the
// scenario it is given.
struct CasoGolden {
    const char* golden;
    void (*ajusta)(Cenario&);
};

const CasoGolden kGoldens[] = {
    // 104 with a beneficiary code of 7 characters; METODO_B of local company 1: the protest line of
    // a title above 300, the company's CNPJ, the representative and the note; no instruction text,
    // so the lines are the first eight entries.
    {"banco104_cedente7_metodo_b", [](Cenario& c) {
         // The code has 7 characters, where the six of "123456" in the test of single properties
         // turn Cedente7posicoes off. The value 1234.56 is above 300, so the protest line says 5
         // days and not 20.
         c.titulo["CODIGO_BANCO"] = 104;
         c.titulo["CODIGO_CEDENTE"] = QStringLiteral("1234567");
         c.titulo["DIGITO_CEDENTE"] = QStringLiteral("0");
         c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("RG");
         c.dados.NumeroBoletoTitulo = QStringLiteral("24000000000012345");
         c.dados.Metodo_Faturamento = QStringLiteral("METODO_B");
     }},
    // 107 issued as 237, METODO_H: invoice species, the daily interest of VALOR x MULTA and the
    // pledged-credit line; no CARTEIRA_IMPRESSAO, so the species' wallet.
    {"banco107_metodo_h", [](Cenario& c) {
         // The daily interest is 1234.56 x 2 = 2469.12, the amount the notes' test reads as
         // "R$2.469,12". CARTEIRA gets two digits because, with CARTEIRA_IMPRESSAO Null, it is the
         // column printed.
         c.titulo["CODIGO_BANCO"] = 107;
         c.titulo["CARTEIRA_IMPRESSAO"] = Nulo;
         c.titulo["CARTEIRA"] = QStringLiteral("09");
         c.dados.Metodo_Faturamento = QStringLiteral("METODO_H");
     }},
    // 741 issued as 237 with wallet "19"; the guarantor printed by the account's switch; interest
    // by METODO_C (a percentage of the value); the abatement by the company's parameters; the
    // delivery receipt printed.
    {"banco741_avalista_mora_c", [](Cenario& c) {
         // Under METODO_C the 1.5 is a percentage: 1.5% of 1234.56 is 18.5184, before any rounding
         // to money. The payer becomes a person here, so TIPO_INSCRICAO and the document change
         // together: "F" goes with 11 digits, "J" with 14.
         c.titulo["CODIGO_BANCO"] = 741;
         c.titulo["IMPRIME_SACADOR_AVALISTA"] = 1;
         c.titulo["MORA_DIARIA"] = Valor("1.5");
         c.titulo["TIPO_INSCRICAO"] = QStringLiteral("F");
         c.titulo["CNPJ_CLIENTE"] = QStringLiteral("12345678909");
         c.dados.Calculo_Mora = QStringLiteral("METODO_C");
         c.dados.DESCONTO_ABATIMENTO_BOLETO = 1;
         c.dados.IMPRIME_COMPROVANTE_ENTREGA = 1;
     }},
    // 399 without registration: wallet CNR, the beneficiary's address and complement, the Julian
    // date; an instruction text that states the abatement (so none from the parameters), of two
    // sentences and a last piece without a period.
    {"banco399_sem_registro", [](Cenario& c) {
         // The parameters ask for the abatement and the text states it as well, and the text wins.
         // The R$10,00 written in the replaced text is the title's DESCONTO_ABATIMENTO, which the
         // caller would have put there.
         c.titulo["CODIGO_BANCO"] = 399;
         c.titulo["COBRANCA_REGISTRADA"] = 0;
         c.titulo["CARTEIRA_IMPRESSAO"] = Nulo;
         c.titulo["IMPRIME_ENDERECO_CEDENTE"] = 0;
         c.dados.NumeroBoletoTitulo = QStringLiteral("0000001234567");
         c.dados.Metodo_Faturamento = QStringLiteral("METODO_C");
         c.dados.DESCONTO_ABATIMENTO_BOLETO = 1;
         c.dados.observacao.GERAR_OBS_PADRAO_VARIAVEIS = 1;
         c.Texto(QStringLiteral("Não receber após 30 dias.<valor abatimento>\r\nCobrar multa de 2%. Obrigado"),
                 QStringLiteral("Não receber após 30 dias. Conceder Abatimento de R$10,00 sobre o Valor do Título\r\nCobrar multa de 2%. Obrigado"),
                 1);
     }},
    // 453: wallet CS-46, the contract taken from the firm's identification, METODO_E without
    // instruction text (invoice, the fine and the 5-day protest), the abatement dated.
    {"banco453_metodo_e", [](Cenario& c) {
         // CARTEIRA_IMPRESSAO has to be Null for CS-46 to be chosen: with a print value, bank 453
         // prints that value, as the wallet table below shows.
         c.titulo["CODIGO_BANCO"] = 453;
         c.titulo["CARTEIRA_IMPRESSAO"] = Nulo;
         c.titulo["IDENTIFICACAO_EMPRESA_COBRANCA"] = QStringLiteral("00010212345678");
         c.dados.NumeroBoletoTitulo = QStringLiteral("0012345");
         c.dados.Metodo_Faturamento = QStringLiteral("METODO_E");
     }},
    // 707: the Daycoval code, digit and operation; the updated value (option 2): no discount,
    // abatement or interest, METODO_E without its fine line, and the two lines of the updated value.
    {"banco707_opcao2", [](Cenario& c) {
         // The plain CODIGO_CEDENTE keeps its base value, but this bank is filled from the
         // Daycoval columns. Those are Null in the base title, and a code that is not a number is
         // refused, so a case of bank 707 has to set them.
         c.titulo["CODIGO_BANCO"] = 707;
         c.titulo["CODIGO_CEDENTE_DAYCOVAL"] = QStringLiteral("7654321");
         c.titulo["DIGITO_CEDENTE_DAYCOVAL"] = QStringLiteral("8");
         c.titulo["OPERACAO_DAYCOVAL"] = QStringLiteral("1234567");
         c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("110");
         c.dados.NumeroBoletoTitulo = QStringLiteral("0000012345");
         c.dados.Metodo_Faturamento = QStringLiteral("METODO_E");
         c.dados.OpcaoValor = 2;
     }},
    // 224: the account's code under nine zeros with the Daycoval operation as agreement; the open
    // value (option 1) under another method: discount and its date, the daily interest as given.
    {"banco224_opcao1", [](Cenario& c) {
         // The operation alone is set, while the Daycoval code stays Null: unlike 707, this bank
         // takes the account's own code. It is also the golden case with ACEITE_COBRANCA "S".
         c.titulo["CODIGO_BANCO"] = 224;
         c.titulo["CODIGO_CEDENTE"] = QStringLiteral("1234");
         c.titulo["OPERACAO_DAYCOVAL"] = QStringLiteral("1112223");
         c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("112");
         c.titulo["ACEITE_COBRANCA"] = QStringLiteral("S");
         c.dados.NumeroBoletoTitulo = QStringLiteral("0000054321");
         c.dados.OpcaoValor = 1;
         c.dados.Metodo_Faturamento = QStringLiteral("METODO_A");
     }},
    // 033 with a short code (7 positions); METODO_E of another bank: invoice, the fine, the
    // payment-order line and the 3-day protest.
    {"banco033_codigo_curto", [](Cenario& c) {
         // "12345" takes the short form. The long form is checked in the test of single
         // properties, where "12345678" is filled up to nine positions as "012345678".
         c.titulo["CODIGO_BANCO"] = 33;
         c.titulo["CODIGO_CEDENTE"] = QStringLiteral("12345");
         c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("102");
         c.titulo["LOCAL_PAGAMENTO"] = Nulo;
         c.dados.NumeroBoletoTitulo = QStringLiteral("1234567");
         c.dados.Metodo_Faturamento = QStringLiteral("METODO_E");
     }},
    // 237 through correspondent 320: the beneficiary's name, CNPJ and address of the company's
    // row, the guarantor, no blank entry before the instruction text, METODO_E adding nothing.
    {"banco237_correspondente320", [](Cenario& c) {
         // The correspondent's agency and account come from the agency row, not from the title, so
         // both maps change. The boleto number has 9 digits here, against the 11 of bank 237
         // without a correspondent.
         c.titulo["BANCO_CORRESPONDENTE"] = 320;
         c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("19");
         c.agencia["CODIGO_AGENCIA_CORRESPONDENTE"] = QStringLiteral("45");
         c.agencia["DIGITO_AGENCIA_CORRESPONDENTE"] = QStringLiteral("1");
         c.agencia["NUMERO_CONTA_CORRESPONDENTE"] = QStringLiteral("998877");
         c.agencia["DIGITO_CONTA_CORRESPONDENTE"] = QStringLiteral("0");
         c.dados.NumeroBoletoTitulo = QStringLiteral("000000123");
         c.dados.Metodo_Faturamento = QStringLiteral("METODO_E");
         c.Texto(QStringLiteral("Pagável somente por este boleto."), QStringLiteral("Pagável somente por este boleto."));
     }},
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of CasoGolden.
// Without it a failing case would be printed as the raw bytes of the struct, pointers included.
void PrintTo(const CasoGolden& caso, std::ostream* os) { *os << caso.golden; }

class PreencheGolden : public ::testing::TestWithParam<CasoGolden> {};

TEST_P(PreencheGolden, DumpMatchesGoldenAndAgreesWithTheBankRules)
{
    // A case starts from the base scenario, and its adjustment is applied before anything is
    // filled. Since the scenario is local, no case can depend on the order in which the cases run.
    Cenario c;
    GetParam().ajusta(c);
    const BoletoPreenchido r = c.Preenche();
    const QString dump = Dump(r);

    // The comparison with the stored file is made inside ConfereGolden. The text it returns, and
    // not the fresh dump, is what the checks below read, so the stored file itself is held to the
    // bank's rules. A golden file recorded from a wrong filling would still fail them.
    const QString esperado = test::ConfereGolden(QStringLiteral(TULVA_PREENCHE_GOLDEN "/%1.txt").arg(QLatin1StringView(GetParam().golden)), dump);

    // The golden file read back: its barcode, line and digit against what the bank's rules and
    // the barcode's own definition give for the filled title.
    const QHash<QString, QString> g = LeDump(esperado);
    // The due date is taken from the golden text, in day/month/year order, while the amount comes
    // from the filled title in cents: 1234.56 is 123456.
    test::ConfereCodigoBarras(g, r.titulo, QDate::fromString(g.value(QStringLiteral("DataVencimento")), QStringLiteral("dd/MM/yyyy")),
                              r.titulo.ValorDocumento.cents());
    // Amounts are dumped with four decimals. No case changes VALOR, not even those with
    // OpcaoValor, so one literal serves the whole table.
    EXPECT_EQ(g.value(QStringLiteral("ValorDocumento")), QStringLiteral("1234.5600"));
    // The boleto number must come out exactly as the caller gave it, leading zeros included.
    EXPECT_EQ(g.value(QStringLiteral("NossoNumero")), c.dados.NumeroBoletoTitulo);
}

// The case's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, so a new golden name must keep to that.
INSTANTIATE_TEST_SUITE_P(Casos, PreencheGolden, ::testing::ValuesIn(kGoldens),
                         [](const auto& info) { return std::string(info.param.golden); });

// The wallet printed, the first rule that holds.
TEST(CarteiraBoleto, FirstRuleThatHolds)
{
    // One row is one call. The wallet depends on the print value, the bank, whether the collection
    // is registered, its kind and the billing method, and the last field is the text expected.
    struct Caso {
        QVariant impressao;
        int banco;
        int registrada;
        int tipoCobranca;
        const char* metodo;
        const char* esperada;
    };
    const QVariant imp = QStringLiteral("09");
    // With a print value and collection kind 0, banks 741 and 399 still put their own wallet in
    // its place, while 453 and 422 keep the print value. With Null, 453 gives "CS-46", 422 gives
    // "02" under METODO_H, and a bank without a rule falls back to CARTEIRA. For 399 the
    // registration chooses between CSB and CNR.
    const Caso casos[] = {
        {imp, 741, 1, 0, "", "19"},
        {imp, 399, 1, 0, "", "CSB"},
        {imp, 399, 0, 0, "", "CNR"},
        {imp, 399, 1, 1, "", "09"},       // another kind of collection prints the wallet's own
        {imp, 453, 1, 0, "", "09"},
        {imp, 422, 1, 0, "METODO_H", "09"},
        {Nulo, 453, 1, 0, "", "CS-46"},
        {Nulo, 422, 1, 0, "METODO_H", "02"},
        {Nulo, 422, 1, 0, "METODO_E", "7"},
        {Nulo, 399, 1, 1, "", "CSB"},     // no wallet print: the kind of collection does not matter
        {Nulo, 399, 0, 1, "", "CNR"},
        {Nulo, 741, 1, 0, "", "19"},
        {Nulo, 237, 1, 0, "", "7"},
        {QStringLiteral(""), 237, 1, 0, "", ""},   // an empty print is not Null
    };
    for (const Caso& k : casos) {
        // CARTEIRA is the number 7, so an expected "7" can come from that column alone. The row
        // holds just these five columns, and a rule that read another one would make Linha throw.
        const Colunas linha{{"CARTEIRA_IMPRESSAO", k.impressao}, {"CODIGO_BANCO", k.banco},
                            {"COBRANCA_REGISTRADA", k.registrada}, {"TIPO_COBRANCA_CARTEIRA", k.tipoCobranca},
                            {"CARTEIRA", 7}};
        EXPECT_EQ(CarteiraBoleto(Linha(linha), QString::fromLatin1(k.metodo)), QString::fromLatin1(k.esperada))
            << k.banco << " " << k.impressao.toString().toStdString() << " " << k.registrada << k.tipoCobranca << " " << k.metodo;
    }
}

// The eight lines recorded with the boleto.
TEST(LinhasInstrucao, SentencesOfTheTextOrTheEntries)
{
    // The "b" marks the last character that still fits. A sentence of a70 followed by "cd." is
    // split right after it and "cd." starts the next line, whereas an entry of a70 followed by "X"
    // simply loses the "X".
    const QString a70 = QString(69, u'a') + u'b';   // 70 characters
    struct Caso {
        const char* nome;
        QString texto;
        QStringList instrucoes;
        std::array<QString, 8> esperadas;
    };
    // A text that is not blank shuts the entries out even when it yields no line: "Texto sem ponto
    // final" has no period, so all eight lines stay empty and "ignorada" is not used. What follows
    // the last period is dropped. Line breaks are removed without leaving a blank, so "Tr", a
    // break and "es." become "Tres.".
    const Caso casos[] = {
        {"only the first of two sentences ends with a period", QStringLiteral("Primeira frase. Segunda sem ponto"), {},
         {QStringLiteral("Primeira frase.")}},
        {"no period at all", QStringLiteral("Texto sem ponto final"), {QStringLiteral("ignorada")}, {}},
        {"line breaks removed, blanks between sentences skipped",
         QStringLiteral("  Um.\r\n  Dois.\nTr\r\nes.  "), {},
         {QStringLiteral("Um."), QStringLiteral("Dois."), QStringLiteral("Tres.")}},
        {"more than eight sentences: the first eight", QStringLiteral("1. 2. 3. 4. 5. 6. 7. 8. 9. 10."), {},
         {QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3."), QStringLiteral("4."), QStringLiteral("5."),
          QStringLiteral("6."), QStringLiteral("7."), QStringLiteral("8.")}},
        {"a sentence over 70 goes on in the next line", a70 + QStringLiteral("cd. Fim."), {},
         {a70, QStringLiteral("cd."), QStringLiteral("Fim.")}},
        {"a blank text takes the entries, each cut to 70", QStringLiteral("   "),
         {QStringLiteral("  "), a70 + u'X', QStringLiteral("três")},
         {QStringLiteral("  "), a70, QStringLiteral("três")}},
        {"at most eight entries", {},
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}},
    };
    for (const Caso& k : casos) {
        const auto linhas = LinhasInstrucao(k.texto, k.instrucoes);
        // All eight positions are compared. Those a row does not list are empty strings, so a
        // surplus line is noticed as well as a missing one.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(linhas[i], k.esperadas[i]) << k.nome << ", line " << i + 1;
    }
}

// A title's boleto starts from the design values: the guarantor, the abatement flag and the
// instruction entries of the title before are not carried to the next.
TEST(PreencheTituloBoleto, NothingOfTheTitleBeforeReachesTheNext)
{
    // This scenario sets everything that could leak into the next boleto: the guarantor's switch,
    // the abatement parameter, and a text with the flag that says it states the abatement.
    Cenario antes;
    antes.titulo["IMPRIME_SACADOR_AVALISTA"] = 1;
    antes.dados.DESCONTO_ABATIMENTO_BOLETO = 1;
    antes.Texto(QStringLiteral("<valor abatimento>."), QStringLiteral("Conceder Abatimento de R$10,00."), 1);
    const BoletoPreenchido primeiro = antes.Preenche();
    // These two are ASSERTs because the rest proves nothing unless the first boleto really has the
    // guarantor and really lacks the abatement.
    ASSERT_EQ(primeiro.titulo.SacadoAvalista.Nome, QStringLiteral("SECURITIZADORA MODELO S.A."));
    ASSERT_EQ(primeiro.titulo.DescontoAbatimento, Money());

    // The next title: no guarantor, no instruction text. Its caller still holds the flags the
    // text before set: without a text of its own they do not count.
    Cenario depois = antes;
    depois.titulo["IMPRIME_SACADOR_AVALISTA"] = 0;
    depois.titulo["SEQUENCIAL_TITULO_RECEBER"] = 601;
    // Only the text as read is taken away; the replaced text and the abatement flag are still
    // those of the title before. With OBSERVACAO_BOLETO Null both are ignored, so the parameters'
    // abatement applies again: 10.00, or 1000 cents.
    depois.dados.observacao.OBSERVACAO_BOLETO = Nulo;
    const BoletoPreenchido segundo = depois.Preenche();
    EXPECT_EQ(segundo.titulo.SacadoAvalista.Nome, QString());
    EXPECT_EQ(segundo.titulo.SacadoAvalista.NumeroCPFCGC, QString());
    EXPECT_EQ(segundo.titulo.DescontoAbatimento, Money::fromCents(1000));
    EXPECT_EQ(segundo.V_ObservacaoBoleto, QString());
    EXPECT_EQ(segundo.titulo.Instrucoes, QStringList());

    // The same as a title filled alone.
    Cenario sozinho;
    // The title row is the same, but the instruction data is fresh instead of left over. Comparing
    // the whole dumps also covers the properties not checked one by one above.
    sozinho.titulo = depois.titulo;
    sozinho.dados.DESCONTO_ABATIMENTO_BOLETO = 1;
    EXPECT_EQ(Dump(segundo).toStdString(), Dump(sozinho.Preenche()).toStdString());
}

// Rules of the filling that no golden case shows, one row a rule: the property they set.
TEST(PreencheTituloBoleto, RulesOfSingleProperties)
{
    // Each row names a rule, changes the base scenario and turns the property concerned into text,
    // so that properties of different types fit one table. The two function pointers need lambdas
    // without captures.
    struct Caso {
        const char* nome;
        void (*ajusta)(Cenario&);
        QString (*le)(const BoletoPreenchido&);
        const char* esperado;
    };
    // Entries are read with value(), which gives an empty string past the list's end, so a missing
    // line shows up as a failed comparison and not as a crash. Position 1 holds METODO_B's protest
    // line because a blank entry precedes it. Rows that change the bank also change the number,
    // code or wallet where that bank needs another. In the last row the agency columns are put
    // back as Null, since a column that is absent makes Linha throw.
    const Caso casos[] = {
        {"604 takes the beneficiary's name",
         [](Cenario& c) { c.titulo["CODIGO_BANCO"] = 604; c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("1"); },
         [](const BoletoPreenchido& r) { return r.titulo.Cedente.Nome; }, "FUNDO RECEBIVEIS MODELO"},
        {"an empty account name takes the company's", [](Cenario& c) { c.titulo["NOME_CEDENTE"] = QStringLiteral(" "); },
         [](const BoletoPreenchido& r) { return r.titulo.Cedente.Nome; }, "FRIGORIFICO MODELO LTDA"},
        {"341 without payment place", [](Cenario& c) { c.titulo["CODIGO_BANCO"] = 341; c.titulo["LOCAL_PAGAMENTO"] = Nulo; c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("109"); },
         [](const BoletoPreenchido& r) { return r.titulo.LocalPagamento; }, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"},
        {"a long payment place is recorded cut to 70",
         [](Cenario& c) { c.titulo["LOCAL_PAGAMENTO"] = QString(80, u'P'); },
         [](const BoletoPreenchido& r) { return QString::number(r.LocalPagamento.size()) + u'/' + QString::number(r.titulo.LocalPagamento.size()); }, "70/80"},
        {"104 with a code of 6 characters", [](Cenario& c) { c.titulo["CODIGO_BANCO"] = 104; c.titulo["CODIGO_CEDENTE"] = QStringLiteral("123456"); c.dados.NumeroBoletoTitulo = QStringLiteral("14000000000000123"); },
         [](const BoletoPreenchido& r) { return QString::fromLatin1(r.titulo.Cedente.Cedente7posicoes ? "true" : "false"); }, "false"},
        {"033 with a long code keeps nine positions", [](Cenario& c) { c.titulo["CODIGO_BANCO"] = 33; c.titulo["CODIGO_CEDENTE"] = QStringLiteral("12345678"); c.dados.NumeroBoletoTitulo = QStringLiteral("1234567"); },
         [](const BoletoPreenchido& r) { return r.titulo.Cedente.CodigoCedente; }, "012345678"},
        {"246 takes the payment agreement", [](Cenario& c) { c.titulo["CODIGO_BANCO"] = 246; c.titulo["CODIGO_CONVENIO_PAGAMENTO"] = QStringLiteral("2223334"); c.dados.NumeroBoletoTitulo = QStringLiteral("0000000099"); c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("110"); },
         [](const BoletoPreenchido& r) { return r.titulo.Cedente.CodigoConvenio; }, "2223334"},
        {"the document number is a valid file name", [](Cenario& c) { c.titulo["NUMERO_TITULO"] = QStringLiteral("12/3:4*"); },
         [](const BoletoPreenchido& r) { return r.titulo.NumeroDocumento; }, "12-3-4-"},
        {"DMI species", [](Cenario& c) { c.titulo["ESPECIE_BOLETO"] = QStringLiteral(" DMI"); },
         [](const BoletoPreenchido& r) { return Especie(r.titulo.EspecieDocumento); }, "edDuplicataMercantialIndicacao"},
        {"another species leaves the receipt", [](Cenario& c) { c.titulo["ESPECIE_BOLETO"] = QStringLiteral("NP"); },
         [](const BoletoPreenchido& r) { return Especie(r.titulo.EspecieDocumento); }, "edRecibo"},
        {"METODO_B of a title up to 300 protests after 20 days",
         [](Cenario& c) { c.dados.Metodo_Faturamento = QStringLiteral("METODO_B"); c.titulo["VALOR"] = Valor("300"); },
         [](const BoletoPreenchido& r) { return r.titulo.Instrucoes.value(1); }, "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"},
        {"METODO_B of another local company adds nothing",
         [](Cenario& c) { c.dados.Metodo_Faturamento = QStringLiteral("METODO_B"); c.titulo["EMPRESA_LOCAL"] = 2; },
         [](const BoletoPreenchido& r) { return QString::number(r.titulo.Instrucoes.size()); }, "0"},
        {"METODO_B with an instruction text: two blank entries fewer",
         [](Cenario& c) { c.dados.Metodo_Faturamento = QStringLiteral("METODO_B"); c.Texto(QStringLiteral("Texto."), QStringLiteral("Texto.")); },
         [](const BoletoPreenchido& r) { return r.titulo.Instrucoes.join(u'|'); },
         "  |Texto.|  |PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO|  |C.N.P.J./CEDENTE - 12.345.678/0001-95|  |(7/33) (NF: 9001)"},
        {"METODO_E with an instruction text adds nothing",
         [](Cenario& c) { c.dados.Metodo_Faturamento = QStringLiteral("METODO_E"); c.Texto(QStringLiteral("Texto."), QStringLiteral("Texto.")); },
         [](const BoletoPreenchido& r) { return r.titulo.Instrucoes.join(u'|') + u'|' + Especie(r.titulo.EspecieDocumento); },
         "  |Texto.|edDuplicataMercantil"},
        {"METODO_E of bank 001, written \"001\": the invoice alone",
         [](Cenario& c) { c.titulo["CODIGO_BANCO"] = QStringLiteral("001"); c.titulo["CODIGO_EMPRESA_BANCO"] = QStringLiteral("1234567"); c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("17"); c.dados.NumeroBoletoTitulo = QStringLiteral("12345670000000123"); c.dados.Metodo_Faturamento = QStringLiteral("METODO_E"); },
         [](const BoletoPreenchido& r) { return r.titulo.Cedente.ContaBancaria.Banco.Codigo() + u'|' + QString::number(r.titulo.Instrucoes.size()) + u'|' + Especie(r.titulo.EspecieDocumento); },
         "001|0|edFatura"},
        {"METODO_E fine with a fractional percentage",
         [](Cenario& c) { c.titulo["CODIGO_BANCO"] = 453; c.titulo["CARTEIRA_IMPRESSAO"] = Nulo; c.titulo["IDENTIFICACAO_EMPRESA_COBRANCA"] = QStringLiteral("00010212345678"); c.titulo["MULTA"] = Valor("2.5"); c.dados.NumeroBoletoTitulo = QStringLiteral("0012345"); c.dados.Metodo_Faturamento = QStringLiteral("METODO_E"); },
         [](const BoletoPreenchido& r) { return r.titulo.Instrucoes.value(0); }, "Apos o vencimento cobrar 2,5%"},
        {"METODO_H of another bank adds nothing", [](Cenario& c) { c.dados.Metodo_Faturamento = QStringLiteral("METODO_H"); },
         [](const BoletoPreenchido& r) { return QString::number(r.titulo.Instrucoes.size()); }, "0"},
        {"a correspondent bank prints the guarantor", [](Cenario& c) { c.titulo["BANCO_CORRESPONDENTE"] = 707; },
         [](const BoletoPreenchido& r) { return r.titulo.SacadoAvalista.Nome + u'|' + r.titulo.SacadoAvalista.NumeroCPFCGC; },
         "SECURITIZADORA MODELO S.A.|11222333000181"},
        {"no boleto responsibility is the beneficiary's", [](Cenario&) {},
         [](const BoletoPreenchido& r) { return r.titulo.Cedente.ContaBancaria.BoletoResponsabilidade; }, "B"},
        {"a financial parameters row without the receipt", [](Cenario& c) { c.dados.IMPRIME_COMPROVANTE_ENTREGA = 0; },
         [](const BoletoPreenchido& r) { return QString::fromLatin1(r.titulo.ImprimeComprovanteEntrega == boleto::aSim ? "aSim" : "aNao"); }, "aNao"},
        {"the abatement only when the parameters say 1", [](Cenario& c) { c.dados.DESCONTO_ABATIMENTO_BOLETO = 2; },
         [](const BoletoPreenchido& r) { return Dinheiro(r.titulo.DescontoAbatimento); }, "0.0000"},
        {"no agency row: every agency value empty", [](Cenario& c) { c.agencia.clear(); for (const char* k : {"CODIGO_AGENCIA_DEFAULT", "DIGITO_AGENCIA_DEFAULT", "CODIGO_AGENCIA_CORRESPONDENTE", "DIGITO_AGENCIA_CORRESPONDENTE", "NUMERO_CONTA_CORRESPONDENTE", "DIGITO_CONTA_CORRESPONDENTE", "POSTO_AGENCIA"}) c.agencia[QString::fromLatin1(k)] = Nulo; },
         [](const BoletoPreenchido& r) { return r.V_DadosAgenciaBoleto + u'/' + r.V_PostoAgencia; }, "|||||/"},
    };
    for (const Caso& k : casos) {
        // A new scenario for each row, so that one row's change never reaches the next.
        Cenario c;
        k.ajusta(c);
        EXPECT_EQ(k.le(c.Preenche()), QString::fromUtf8(k.esperado)) << k.nome;
    }
}

// A bank code written "1", "001" or as a number is one bank: the same boleto.
TEST(PreencheTituloBoleto, BankCodesCompareAsNumbers)
{
    QStringList dumps;
    // The same bank as an integer, as text with and without leading zeros, and as a Currency, the
    // types in which a column may hold it. Comparing the texts would treat "1" and "001" as two
    // banks.
    for (const QVariant& codigo : {QVariant(1), QVariant(QStringLiteral("001")), QVariant(QStringLiteral("1")), Valor("1")}) {
        Cenario c;
        c.titulo["CODIGO_BANCO"] = codigo;
        // The 17-digit boleto number below begins with these seven digits, as bank 001 numbers its
        // boletos under an agreement of seven. If one of the two is changed, the other should be
        // changed with it.
        c.titulo["CODIGO_EMPRESA_BANCO"] = QStringLiteral("1234567");
        c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("17");
        c.titulo["BANCO_CORRESPONDENTE"] = QStringLiteral("0320");
        c.dados.NumeroBoletoTitulo = QStringLiteral("12345670000000123");
        c.dados.Metodo_Faturamento = QStringLiteral("METODO_E");
        dumps << Dump(c.Preenche());
    }
    // Equality with the first dump is enough to make all four equal to each other.
    for (const QString& d : dumps) EXPECT_EQ(d.toStdString(), dumps.first().toStdString());
    // Equal dumps could also mean that the correspondent was ignored each time. These two lines
    // rule that out: "0320" was read as 320, and the company's name was filled in.
    EXPECT_TRUE(dumps.first().contains(QStringLiteral("Cedente.ContaBancaria.BancoCorrespondente = [320]")));
    EXPECT_TRUE(dumps.first().contains(QStringLiteral("Cedente.RazaoSocial = [FRIGORIFICO MODELO LTDA]")));
}

TEST(BancoObservacaoBoleto, TheCorrespondentWhenThereIsOne)
{
    // Null and an empty string both mean that there is no correspondent, and "0320" is compared as
    // the number 320. The rows hold two columns, so the function must manage without any other.
    EXPECT_EQ(BancoObservacaoBoleto(Linha({{"CODIGO_BANCO", 237}, {"BANCO_CORRESPONDENTE", Nulo}})), 237);
    EXPECT_EQ(BancoObservacaoBoleto(Linha({{"CODIGO_BANCO", 237}, {"BANCO_CORRESPONDENTE", QStringLiteral("")}})), 237);
    EXPECT_EQ(BancoObservacaoBoleto(Linha({{"CODIGO_BANCO", 237}, {"BANCO_CORRESPONDENTE", QStringLiteral("0320")}})), 320);
}

// What the bank's number mask or the bank's rules cannot take refuses the title, naming it.
TEST(PreencheTituloBoleto, RefusesWhatCannotBePrinted)
{
    // The message is compared in full, because it has to tell the user which title was refused and
    // which code was found in it.
    struct Caso {
        const char* nome;
        void (*ajusta)(Cenario&);
        const char* mensagem;
    };
    // A Null code is reported as an empty one between the quotes. In the last row CODIGO_CEDENTE
    // is still a valid number, so the refusal shows that for bank 707 the Daycoval column is the
    // one checked.
    const Caso casos[] = {
        {"letters in the beneficiary code", [](Cenario& c) { c.titulo["CODIGO_CEDENTE"] = QStringLiteral("12A45"); },
         "O código do cedente \"12A45\" do título 600 não é um número."},
        {"no beneficiary code", [](Cenario& c) { c.titulo["CODIGO_CEDENTE"] = Nulo; },
         "O código do cedente \"\" do título 600 não é um número."},
        {"the Daycoval code of 707", [](Cenario& c) { c.titulo["CODIGO_BANCO"] = 707; c.titulo["CODIGO_CEDENTE_DAYCOVAL"] = QStringLiteral("X"); },
         "O código do cedente \"X\" do título 600 não é um número."},
    };
    for (const Caso& k : casos) {
        Cenario c;
        k.ajusta(c);
        try {
            c.Preenche();
            // Reached only when the filling accepted the title. Exceptions other than
            // platform::Error are not caught here and fail the test.
            ADD_FAILURE() << k.nome << ": filled";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(k.mensagem)) << k.nome;
        }
    }
    // For a bank without rules the kind of exception is checked, but not its text.
    Cenario semRegras;
    semRegras.titulo["CODIGO_BANCO"] = 999;
    EXPECT_THROW(semRegras.Preenche(), platform::Error);
    // The barcode's factor is counted from the due date, so a title without one is refused instead
    // of being filled with a made-up factor.
    Cenario semVencimento;
    semVencimento.titulo["DATA_VENCIMENTO"] = Nulo;
    EXPECT_THROW(semVencimento.Preenche(), platform::Error);
}

// The rows of the form's datasets read through LinhaAtual: columns found in any case, Null as
// Null, and the same boleto as from the plain rows.
TEST(LinhaAtual, ADatasetRowFillsTheSameBoleto)
{
    // The one scenario feeds both sides of the comparison, and it is const so that the datasets
    // and the plain rows cannot drift apart.
    const Cenario c;
    // Copies a map into a dataset of one row. The row stays the current one after it is posted,
    // which is the row LinhaAtual reads.
    auto carrega = [](platform::MemDataset& m, const Colunas& colunas) {
        for (auto it = colunas.begin(); it != colunas.end(); ++it) {
            // The field type follows the variant's type, with String for everything else. A Null
            // has no type, so its column becomes a String field even where a real query would give
            // a number.
            platform::FieldType tipo = platform::FieldType::String;
            if (it->typeId() == QMetaType::Int) tipo = platform::FieldType::Integer;
            else if (it->typeId() == QMetaType::QDate) tipo = platform::FieldType::Date;
            else if (it->metaType() == QMetaType::fromType<platform::Currency>()) tipo = platform::FieldType::Currency;
            // The names are added in lower case and asked for in upper case, which puts the search
            // regardless of case to the test.
            m.addField(it.key().toLower(), tipo);
        }
        // The fields must be there before the dataset is opened, and values can be set only
        // between append and post.
        m.open();
        m.append();
        // Nulls are skipped and not written, so their fields keep the Null that the appended row
        // starts with.
        for (auto it = colunas.begin(); it != colunas.end(); ++it)
            if (it->isValid()) m.field(it.key()).setValue(*it);
        m.post();
    };
    platform::MemDataset titulo, agencia, cedente;
    carrega(titulo, c.titulo);
    carrega(agencia, c.agencia);
    carrega(cedente, c.cedente);

    // Everything that does not come from a row is copied from the scenario, so a difference
    // between the two dumps can only come from reading the rows.
    DadosPreenchimento d = c.dados;
    d.titulo = LinhaAtual(titulo);
    d.agenciaBoleto = LinhaAtual(agencia);
    d.dadosCedente = LinhaAtual(cedente);
    EXPECT_EQ(Dump(PreencheTituloBoleto(d)).toStdString(), Dump(c.Preenche()).toStdString());
    // A Null field must arrive as an invalid variant and not as an empty string, because the
    // filling treats the two differently, for instance in the wallet.
    EXPECT_FALSE(d.titulo(QStringLiteral("BANCO_CORRESPONDENTE")).isValid());
    // A column the dataset lacks is an error here too, though of the program's own type, where the
    // tests' Linha throws std::logic_error.
    EXPECT_THROW(d.titulo(QStringLiteral("COLUNA_QUE_NAO_HA")), platform::Error);
}

// The laser print's differences from the generation, one row each: the same title filled both
// ways, what differs and nothing else of the rows' properties.
TEST(PreencheTituloBoleto, LaserDifferences)
{
    // The six entries of the laser print. The generation has eight: a blank, the protest line and
    // a blank, followed by this list without its first blank, which is what mid(1) takes off
    // below.
    const QStringList metodoB{QStringLiteral("  "), QStringLiteral("C.N.P.J./CEDENTE - 12.345.678/0001-95"), QStringLiteral("  "),
                              QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("(7/33) (NF: 9001)")};
    // In this order the protest comes before the payment-order line. The generation adds none of
    // these lines for bank 1, so the row below expects an empty list from it.
    const QStringList metodoE{QStringLiteral("Apos o vencimento cobrar 2%"),
                              QStringLiteral("Sujeito a protesto apos 03 dias do vencimento"),
                              QStringLiteral("***Ordem de pagamento nao quita o boleto***")};
    // Each row holds what both ways of filling must give, so an equal pair states a rule just as a
    // different pair does: METODO_B, for instance, must not touch the name.
    struct Caso {
        const char* nome;
        const char* metodo;
        int banco;
        QStringList geracao, laser;   // Instrucoes
        QString nomeGeracao, nomeLaser;   // Cedente.Nome
    } casos[] = {
        {"METODO_B has no protest line", "METODO_B", 237,
         QStringList{QStringLiteral("  "), QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"), QStringLiteral("  ")}
             + metodoB.mid(1),
         metodoB, QStringLiteral("FRIGORIFICO MODELO LTDA"), QStringLiteral("FRIGORIFICO MODELO LTDA")},
        {"METODO_E prints bank 1's lines, protest before payment order", "METODO_E", 1, {}, metodoE,
         QStringLiteral("FRIGORIFICO MODELO LTDA"), QStringLiteral("FRIGORIFICO MODELO LTDA")},
        {"bank 604 keeps the assignor's name", "", 604, {}, {}, QStringLiteral("FUNDO RECEBIVEIS MODELO"),
         QStringLiteral("FRIGORIFICO MODELO LTDA")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Cenario cenario;
        cenario.titulo["CODIGO_BANCO"] = c.banco;
        cenario.dados.Metodo_Faturamento = QString::fromLatin1(c.metodo);
        const BoletoPreenchido geracao = cenario.Preenche();
        // The same scenario is filled a second time with nothing but the differences changed. The
        // first filling used their default, which stands for the generation.
        cenario.dados.diferencas = kPreenchimentoLaser;
        const BoletoPreenchido laser = cenario.Preenche();
        EXPECT_EQ(geracao.titulo.Instrucoes, c.geracao);
        EXPECT_EQ(laser.titulo.Instrucoes, c.laser);
        EXPECT_EQ(geracao.titulo.Cedente.Nome, c.nomeGeracao);
        EXPECT_EQ(laser.titulo.Cedente.Nome, c.nomeLaser);
        // The print may differ in lines and names but must be payable as the same boleto, so the
        // barcode has to stay the same in all rows.
        EXPECT_EQ(laser.CodigoBarras, geracao.CodigoBarras) << "the barcode is the generation's";
        EXPECT_EQ(laser.titulo.EspecieDocumento, geracao.titulo.EspecieDocumento);
    }
}

// The notes' laser print: the laser's filling with METODO_B's protest line by value, the payment
// place, METODO_E's and METODO_H's lines, interest by METODO_C and the abatement in the amount
// even when the instruction text states it.
TEST(PreencheTituloBoleto, NotesFilling)
{
    // Has to be applied to each new scenario, since a fresh one fills as the generation does.
    auto notas = [](Cenario& c) { c.dados.diferencas = kPreenchimentoNotas; };
    {
        SCOPED_TRACE("payment place");
        // A payment place in the title wins even for bank 341. Without one, 341 prints its fixed
        // sentence and 237 prints the title's CIDADE.
        struct Caso {
            QVariant local;
            int banco;
            QString esperado;
        } casos[] = {
            {QStringLiteral("PAGÁVEL NA REDE"), 341, QStringLiteral("PAGÁVEL NA REDE")},
            {Nulo, 341, QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ")},
            {Nulo, 237, QStringLiteral("CAMPINAS")},
        };
        for (const Caso& k : casos) {
            Cenario c;
            notas(c);
            c.titulo["LOCAL_PAGAMENTO"] = k.local;
            c.titulo["CODIGO_BANCO"] = k.banco;
            c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("109");
            c.titulo["CODIGO_CEDENTE"] = QStringLiteral("12345");
            EXPECT_EQ(c.Preenche().titulo.LocalPagamento, k.esperado) << k.banco;
        }
    }
    {
        SCOPED_TRACE("METODO_B protest by value");
        // The two values lie on either side of the limit: exactly 300.00 still gets 20 days, and
        // one cent more gets 5.
        struct Caso {
            const char* valor;
            const char* linha;
        } casos[] = {
            {"300.00", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"},
            {"300.01", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"},
        };
        for (const Caso& k : casos) {
            Cenario c;
            notas(c);
            c.titulo["VALOR"] = Valor(k.valor);
            c.dados.Metodo_Faturamento = QStringLiteral("METODO_B");
            // Eight entries, the same list the generation gives, whereas the laser print has six
            // and no protest line.
            const QStringList esperado{QStringLiteral("  "), QString::fromLatin1(k.linha), QStringLiteral("  "),
                                       QStringLiteral("C.N.P.J./CEDENTE - 12.345.678/0001-95"), QStringLiteral("  "),
                                       QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("(7/33) (NF: 9001)")};
            EXPECT_EQ(c.Preenche().titulo.Instrucoes, esperado) << k.valor;
            // Of another local company: no lines.
            c.titulo["EMPRESA_LOCAL"] = 2;
            // The scenario that has just given eight lines is filled again with nothing but the
            // local company changed, so their absence is due to that column.
            EXPECT_TRUE(c.Preenche().titulo.Instrucoes.isEmpty()) << k.valor;
        }
    }
    {
        SCOPED_TRACE("METODO_E and METODO_H lines");
        // Unlike the generation, this print gives METODO_E's lines to bank 1 as well. Bank 453 has
        // 5 days instead of 3 and no payment-order line. METODO_H adds lines for bank 107, with
        // 1234.56 x 2 = 2469.12 as the daily amount, and for 237 it adds none and keeps the
        // species of "DM".
        struct Caso {
            const char* metodo;
            int banco;
            QVariant correspondente;
            QStringList linhas;
            boleto::TEspecieDocumento especie;
        } casos[] = {
            {"METODO_E", 237, Nulo,
             {QStringLiteral("Apos o vencimento cobrar 2%"), QStringLiteral("Sujeito a protesto apos 03 dias do vencimento"),
              QStringLiteral("***Ordem de pagamento nao quita o boleto***")},
             boleto::edFatura},
            {"METODO_E", 1, Nulo,
             {QStringLiteral("Apos o vencimento cobrar 2%"), QStringLiteral("Sujeito a protesto apos 03 dias do vencimento"),
              QStringLiteral("***Ordem de pagamento nao quita o boleto***")},
             boleto::edFatura},
            {"METODO_E", 453, Nulo,
             {QStringLiteral("Apos o vencimento cobrar 2%"), QStringLiteral("Sujeito a protesto apos 05 dias do vencimento")},
             boleto::edFatura},
            {"METODO_H", 107, Nulo,
             {QStringLiteral("Após o vencimento cobrar R$2.469,12 diários, referentes a mora."),
              QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.")},
             boleto::edFatura},
            {"METODO_H", 237, Nulo, {}, boleto::edDuplicataMercantil},
        };
        for (const Caso& k : casos) {
            Cenario c;
            notas(c);
            c.titulo["CODIGO_BANCO"] = k.banco;
            c.titulo["BANCO_CORRESPONDENTE"] = k.correspondente;
            // Bank 453 needs the identification its contract is taken from and a 7-digit number,
            // the same values its golden case uses.
            if (k.banco == 453) {
                c.titulo["CARTEIRA_IMPRESSAO"] = Nulo;
                c.titulo["IDENTIFICACAO_EMPRESA_COBRANCA"] = QStringLiteral("00010212345678");
                c.dados.NumeroBoletoTitulo = QStringLiteral("0012345");
            }
            // Bank 1 gets the 7-digit company code and a 17-digit number that starts with it, as
            // in the test of bank codes.
            if (k.banco == 1) {
                c.titulo["CODIGO_EMPRESA_BANCO"] = QStringLiteral("1234567");
                c.titulo["CARTEIRA_IMPRESSAO"] = QStringLiteral("17");
                c.dados.NumeroBoletoTitulo = QStringLiteral("12345670000000123");
            }
            c.dados.Metodo_Faturamento = QString::fromLatin1(k.metodo);
            const BoletoPreenchido b = c.Preenche();
            EXPECT_EQ(b.titulo.Instrucoes, k.linhas) << k.metodo << " " << k.banco;
            EXPECT_EQ(b.titulo.EspecieDocumento, k.especie) << k.metodo << " " << k.banco;
        }
    }
    {
        SCOPED_TRACE("interest and abatement");
        Cenario c;
        notas(c);
        // Under METODO_C the rate is a percentage of the value: 0.033% of 1000.00 is 0.33, or 33
        // cents.
        c.titulo["VALOR"] = Valor("1000.00");
        c.titulo["MORA_DIARIA"] = Valor("0.033");
        c.dados.Calculo_Mora = QStringLiteral("METODO_C");
        EXPECT_EQ(c.Preenche().titulo.ValorMoraJuros, Money::fromCents(33));
        // Without a calculation method the same 0.033 is the daily amount itself. It is below one
        // cent, so the expected value is built from the double and not from cents.
        c.dados.Calculo_Mora.clear();
        EXPECT_EQ(c.Preenche().titulo.ValorMoraJuros, Money::fromDouble(0.033));
        c.dados.DESCONTO_ABATIMENTO_BOLETO = 1;
        // The text states the abatement, and its flag says so. The notes' print still puts the
        // 10.00 in the amount.
        c.Texto(QStringLiteral("<valor abatimento>"), QStringLiteral(" Conceder Abatimento de R$10,00 sobre o Valor do Título"), 1);
        EXPECT_EQ(c.Preenche().titulo.DescontoAbatimento, Money::fromCents(1000)) << "the notes' print";
        // Nothing but the differences changes here, so the zero comes from the laser's rule: once
        // the text states the abatement, the amount is not filled as well.
        c.dados.diferencas = kPreenchimentoLaser;
        EXPECT_EQ(c.Preenche().titulo.DescontoAbatimento, Money()) << "the generation's and the laser's";
    }
}

} // namespace

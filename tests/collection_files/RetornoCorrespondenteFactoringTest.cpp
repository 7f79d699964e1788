// The correspondent-layout importers (Daycoval, Daycoval 10/2018, ABC Brasil, the correspondent)
// and the factoring firms' (Credit Partners, Kobold, TrendBank): their reason rules, each member's
// fixture imported through the detail form and compared with its golden text and, field by field,
// with the fixture read back at the layout's positions; the members' own refusals.
#include "collection_files/retorno/ProcessaRetorno.h"
#include "collection_files/retorno/RetornoCnab400.h"
#include "platform/Exports.h"
#include "tulvacob/Rotinas.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <span>
#include <string>
#include <vector>

using namespace tulva;
using namespace tulva::cob::retorno;

namespace {

TEST(MotivosCorrespondenteFactoring, TheSeparatorGoesOnlyBeforeATextAndOneCodeIsOneText)
{
    const TabelaMotivos tabela = {{{3, "03"}, "Três"}, {{3, "04"}, "Quatro"}, {{16, "21"}, "Vinte e um"},
                                  {{16, "22"}, "Vinte e dois"}, {{0, "0008"}, "\tOito"}, {{0, "9011"}, "Onze "},
                                  {{27, "0000"}, "Aprovada"}};
    const struct {
        const char* campo;
        int ocorrencia;
        const char* conhecidos; // TextoMotivosConhecidos
    } pares[] = {
        {"0304    ", 3, "Três, Quatro"},
        {"21XX22", 16, "Vinte e um, Vinte e dois"}, // a piece without text leaves no separator
        {"XX0399", 3, "Três"},                      // none before the first text, none after the last
        {"  03  04", 3, "Três, Quatro"},            // trimmed, then a blank piece skipped
        {"0304", 2, ""},                            // no table for the occurrence
        {"0403", 3, "Quatro, Três"},                // in the field's order
        {"", 3, ""},
    };
    for (const auto& c : pares) {
        const QString texto = TextoMotivosConhecidos(QString::fromUtf8(c.campo), c.ocorrencia, tabela);
        EXPECT_EQ(texto, QString::fromUtf8(c.conhecidos)) << c.campo;
        EXPECT_FALSE(texto.isNull()) << c.campo; // the item always takes the text
    }
    const struct {
        const char* campo;
        int ocorrencia;
        const char* texto; // TextoMotivoUnico
    } codigos[] = {
        {"0008", 0, "\tOito"}, {" 0008 ", 0, "\tOito"}, {"9011", 0, "Onze "}, {"0001", 0, ""}, {"    ", 0, ""},
        {"0000", 27, "Aprovada"}, {"0000", 0, ""}, {"00080008", 0, ""}, // one code, never pieces
    };
    for (const auto& c : codigos) {
        const QString texto = TextoMotivoUnico(QString::fromUtf8(c.campo), c.ocorrencia, tabela);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto)) << c.campo;
        EXPECT_FALSE(texto.isNull()) << c.campo;
    }
}

// A field of the layout as the member's layout places it, read back from the fixture to check the
// stored item independently of the importer's tables.
enum class Tipo {
    Texto,       // trimmed
    Numero,      // digits as a number, anything else 0
    NumeroVazio, // digits as a number, blanks none
    Valor,       // hundredths
    Data,        // DDMMYY, "000000" none
};
struct Posicao {
    const char* coluna;
    int de;
    int tamanho;
    Tipo tipo;
};

QString Esperado(const QString& linha, const Posicao& p)
{
    const QString campo = linha.mid(p.de - 1, p.tamanho).trimmed();
    bool numero = false;
    const qlonglong n = campo.toLongLong(&numero);
    switch (p.tipo) {
    case Tipo::Texto: return campo;
    case Tipo::Numero: return QString::number(numero ? n : 0);
    case Tipo::NumeroVazio: return campo.isEmpty() ? QString() : QString::number(n);
    case Tipo::Valor: return QString::number(double(n) / 100.0, 'f', 2);
    case Tipo::Data:
        return campo == u"000000" ? QString()
                                  : QStringLiteral("20%1-%2-%3").arg(campo.mid(4, 2), campo.mid(2, 2), campo.left(2));
    }
    return {};
}

// Every detail of the fixture against the item stored for its line (LINHA at 395-400).
void ConfereColunas(platform::Connection& banco, const char* arquivo, const std::vector<Posicao>& posicoes)
{
    QFile f(QStringLiteral(RETORNO_FIXTURES "/retorno400/") + QString::fromLatin1(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int detalhes = 0;
    for (const QByteArray& bruta : f.readAll().split('\n')) {
        const QString linha = QString::fromLatin1(bruta).remove(u'\r');
        if (!linha.startsWith(u'1')) continue;
        ++detalhes;
        const int numero = linha.mid(394, 6).toInt();
        for (const Posicao& p : posicoes) {
            const QString coluna = QString::fromLatin1(p.coluna); // the test's own names, never input
            const QString valor = p.tipo == Tipo::Data ? QStringLiteral("to_char(%1, 'YYYY-MM-DD')").arg(coluna)
                                                       : coluna + QStringLiteral("::text");
            const QString lido = banco.scalar(QStringLiteral("SELECT coalesce(%1, '') FROM tulva_fin.arquivo_retorno "
                                                             "WHERE sequencial_retorno = 1 AND linha = :linha").arg(valor),
                                              {{"linha", numero}}).toString();
            EXPECT_EQ(lido, Esperado(linha, p)) << arquivo << " line " << numero << " " << p.coluna;
        }
    }
    EXPECT_GT(detalhes, 0);
    EXPECT_EQ(banco.scalar("SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1").toInt(),
              detalhes);
}

// The positions the members share.
const std::vector<Posicao> kCorrespondente = {
    {"SEU_NUMERO", 38, 25, Tipo::Texto},           {"CODIGO_OCORRENCIA", 109, 2, Tipo::Numero},
    {"DATA_MOVIMENTO", 111, 6, Tipo::Data},        {"VALOR_DESPESA", 176, 13, Tipo::Valor},
    {"VALOR_PAGO", 254, 13, Tipo::Valor},          {"LINHA", 395, 6, Tipo::Numero},
};
const std::vector<Posicao> kFactoring = {
    {"NOSSO_NUMERO", 63, 10, Tipo::Texto}, {"CODIGO_OCORRENCIA", 109, 2, Tipo::Numero},
    {"DATA_MOVIMENTO", 111, 6, Tipo::Data}, {"VALOR_PAGO", 253, 13, Tipo::Valor}, {"LINHA", 395, 6, Tipo::Numero},
};

std::vector<Posicao> Mais(std::vector<Posicao> base, std::initializer_list<Posicao> mais)
{
    base.insert(base.end(), mais);
    return base;
}

class RetornoCorrespondenteFactoring : public test::ImportadoresPeloDetalhe {};

// The name check of the file, by the bank registry a member asks: the prefix "CBR" registered for
// `aceito`, another for `recusado`, and the return's account validating names.
#define NOMES(aceito, recusado)                                                                                   \
    "UPDATE tulva_fin.banco SET prefixo_retorno = 'CBR', extensao_retorno = 'RET' WHERE codigo_banco = " aceito ";" \
    "UPDATE tulva_fin.banco SET prefixo_retorno = 'XYZ', extensao_retorno = 'RET' WHERE codigo_banco = " recusado ";" \
    "UPDATE tulva_fin.conta_corrente SET valida_prefixo_ext_retorno = 1 WHERE sequencial_conta_corrente = 10"

// Each member's fixture: the items stored as its golden text holds them, and every detail's
// columns as its layout places them. The golden texts were checked line by line against the
// fixtures' positions (this test) and the seeds: titles 1001-1009 of account 10, 2001 of company 2,
// each of 100,00 due 2026-03-10, the occurrences 06 (settles), 02 and 09 known to the bank.
TEST_F(RetornoCorrespondenteFactoring, EachMemberStoresItsGoldenItemsReadAtItsPositions)
{
    const struct {
        test::CasoMembro caso;
        std::vector<Posicao> posicoes;
    } casos[] = {
        // Daycoval: its code at the bank a number (letters 0), credited on the occurrence's date;
        // reasons of its own set, "AG" none of them.
        {{"ex_importa_retorno_cobranca_daycoval", 707, 1, "daycoval.ret", "daycoval.txt"},
         Mais(kCorrespondente, {{"NOSSO_NUMERO", 63, 8, Tipo::Texto}, {"CODIGO_EMPRESA_BANCO", 18, 20, Tipo::Numero},
                                {"DATA_CREDITO", 111, 6, Tipo::Data}})},
        // 10/2018: the bank's number at 95, the correspondent's at 63, the operation's date; a date
        // of zeros leaves all three dates empty.
        {{"ex_importa_retorno_cobranca_daycoval_102018", 707, 1, "daycoval_102018.ret", "daycoval_102018.txt"},
         Mais(kCorrespondente, {{"NOSSO_NUMERO", 95, 13, Tipo::Texto}, {"NOSSO_NUMERO_CORRESPONDENTE", 63, 8, Tipo::Texto},
                                {"CODIGO_EMPRESA_BANCO", 18, 20, Tipo::Numero}, {"DATA_CREDITO", 111, 6, Tipo::Data},
                                {"DATA_OPERACAO", 111, 6, Tipo::Data}})},
        // ABC Brasil: the wallet at 108 stored and handed to the account lookup (wallet 1 of
        // account 10 is liquidated in account 30; a letter is wallet 0), the charges, the credit
        // date at 386; "AG" has a text, "ag" none.
        {{"ex_importa_retorno_cobranca_abc_brasil", 246, 1, "abc_brasil.ret", "abc_brasil.txt", {},
          "INSERT INTO tulva_fin.conta_corrente_retorno (sequencial_conta_corrente, carteira_banco, "
          "sequencial_conta_liquidacao) VALUES (10, 1, 30)"},
         Mais(kCorrespondente, {{"NOSSO_NUMERO", 95, 13, Tipo::Texto}, {"NOSSO_NUMERO_CORRESPONDENTE", 63, 8, Tipo::Texto},
                                {"IDENTIFICACAO_EMPRESA", 18, 20, Tipo::Texto}, {"CARTEIRA_BANCO", 108, 1, Tipo::Numero},
                                {"VALOR_ENCARGOS", 267, 13, Tipo::Valor}, {"DATA_CREDITO", 386, 6, Tipo::Data},
                                {"DATA_OPERACAO", 111, 6, Tipo::Data}})},
        // The correspondent on a return of bank 212, whose registry checks the name: 06 and 08
        // settle whatever the bank's instructions say, 17 does not.
        {{"ex_importa_retorno_cobranca_correspondente_autbank", 212, 1, "correspondente.ret", "correspondente.txt", {},
          NOMES("212", "237")},
         Mais(kCorrespondente, {{"NOSSO_NUMERO", 63, 8, Tipo::Texto}, {"IDENTIFICACAO_EMPRESA", 18, 20, Tipo::Texto},
                                {"VALOR_ENCARGOS", 267, 13, Tipo::Valor}, {"DATA_CREDITO", 386, 6, Tipo::Data}})},
        // Credit Partners on a return of bank 341 (its titles' bank), the name checked by bank 237's
        // registry: the firm's identifier first (title 1002 whatever the nosso número), the nosso
        // número of title 1003 ("1003-7") after; every record on the return's account; 05 and 72
        // settle, 39 does not; reason 06 has no text under 03 (its separator stays).
        {{"ex_importa_retorno_cobranca_creditpartners", 341, 1, "creditpartners.ret", "creditpartners.txt", {},
          "UPDATE tulva_fin.titulo_receber SET identificador_titulo_banco = '123456789' WHERE sequencial_titulo_receber = 1002;"
          "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1003-7' WHERE sequencial_titulo_receber = 1003;"
          NOMES("237", "341")},
         {{"SEU_NUMERO", 38, 25, Tipo::Texto}, {"NOSSO_NUMERO", 63, 17, Tipo::Texto},
          {"CODIGO_OCORRENCIA", 109, 2, Tipo::Numero}, {"DATA_MOVIMENTO", 111, 6, Tipo::Data},
          {"CODIGO_EMPRESA_BANCO", 24, 6, Tipo::Numero}, {"IDENTIFICADOR_TITULO_BANCO", 189, 9, Tipo::NumeroVazio},
          {"VALOR_PAGO", 254, 13, Tipo::Valor}, {"DATA_CREDITO", 296, 6, Tipo::Data}, {"LINHA", 395, 6, Tipo::Numero}}},
        // Kobold on a return of bank 341: the discount the sum of two fields (replaced by the
        // title's rule when the title is found), no charges, a rejection text per code with its
        // leading tab; 06, 10 and 66 settle.
        {{"ex_importa_retorno_cobranca_kobold", 341, 1, "kobold.ret", "kobold.txt"},
         Mais(kFactoring, {{"SEU_NUMERO", 139, 10, Tipo::Texto}, {"DATA_CREDITO", 279, 6, Tipo::Data}})},
        // TrendBank on a return of bank 237: the title's key looked up within the return (title
        // 2001 of company 2 gives 0 and the remark), texts only for 03, 27 and 32; 06, 15 and 17
        // settle, 09 does not.
        {{"ex_importa_retorno_cobranca_trend_bank", 237, 1, "trend_bank.ret", "trend_bank.txt"},
         Mais(kFactoring, {{"SEU_NUMERO", 31, 32, Tipo::Texto}, {"DATA_CREDITO", 279, 6, Tipo::Data}})},
        // Pledged collection: credited on the occurrence's date.
        {{"ex_importa_retorno_cobranca_trend_bank", 237, 1, "trend_bank.ret", "trend_bank_caucionada.txt", {},
          "UPDATE tulva_fin.conta_corrente SET cobranca_caucionada = 1 WHERE sequencial_conta_corrente = 10"},
         Mais(kFactoring, {{"SEU_NUMERO", 31, 32, Tipo::Texto}, {"DATA_CREDITO", 111, 6, Tipo::Data}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso.golden);
        test::ConfereMembros(Banco(), dir.path(), std::span(&c.caso, 1));
        ConfereColunas(Banco(), c.caso.arquivo, c.posicoes);
    }
}

// TrendBank's records name their titles by key: a key of another company's title is taken as no
// title, with the remark, and processing refuses that item and keeps nothing of the run.
TEST_F(RetornoCorrespondenteFactoring, ATrendBankKeyOfAnotherCompanysTitleIsRefusedByProcessing)
{
    const test::CasoMembro caso = {"ex_importa_retorno_cobranca_trend_bank", 237, 1, "trend_bank.ret", "trend_bank.txt"};
    test::ConfereMembros(Banco(), dir.path(), std::span(&caso, 1));
    const auto p = ProcessaRetorno(Banco(), 1, RespostasProcessamento{.processar = true, .continuarComBaixados = true});
    EXPECT_FALSE(p.confirmado);
    EXPECT_EQ(Banco().scalar("SELECT situacao || ':' || rejeitado FROM tulva_fin.arquivo_retorno WHERE linha = 8")
                  .toString(), QStringLiteral("R:1"));
    EXPECT_TRUE(Banco().scalar("SELECT mensagem FROM tulva_fin.log_retorno_erro WHERE linha = 8").toString()
                    .startsWith(QStringLiteral("Chave Tít(2001) não pertence ao banco, conta e empresa do retorno!")));
    EXPECT_EQ(Banco().scalar("SELECT count(*) FROM tulva_fin.titulo_receber WHERE data_baixa IS NOT NULL").toInt(), 0);
}

// What each member refuses of its own, the return's items kept: its layout message, a file of
// another bank where the header names one, a file name outside the registry its member asks, and,
// for the firms whose header names no bank, a first line that is no return header and a width
// that is not 400.
TEST_F(RetornoCorrespondenteFactoring, EachMemberRefusesWhatItDoesNotReadKeepingTheItemsThere)
{
    const test::CasoMembro casos[] = {
        {"ex_importa_retorno_cobranca_daycoval", 707, 0, "daycoval.ret", "",
         QStringLiteral("Layout \"CNAB240\" não disponível para o Daycoval.")},
        {"ex_importa_retorno_cobranca_daycoval_102018", 707, 2, "daycoval.ret", "",
         QStringLiteral("Layout não disponível para o Banco informado.")},
        {"ex_importa_retorno_cobranca_abc_brasil", 246, 0, "abc_brasil.ret", "",
         QStringLiteral("Layout \"CNAB240\" não disponível para o Abc Brasil.")},
        {"ex_importa_retorno_cobranca_correspondente_autbank", 212, 0, "correspondente.ret", "",
         QStringLiteral("Layout \"CNAB240\" não disponível para este banco.")},
        {"ex_importa_retorno_cobranca_creditpartners", 341, 0, "creditpartners.ret", "",
         QStringLiteral("Layout \"CNAB240\" não disponível para o Bradesco.")},
        {"ex_importa_retorno_cobranca_kobold", 341, 3, "kobold.ret", "",
         QStringLiteral("Layout não disponível para o Banco informado.")},
        {"ex_importa_retorno_cobranca_trend_bank", 237, 0, "trend_bank.ret", "",
         QStringLiteral("Layout \"CNAB240\" não disponível para a Factoring TrendBank.")},
        // Another bank's file.
        {"ex_importa_retorno_cobranca_daycoval", 707, 1, "abc_brasil.ret", "",
         QStringLiteral("O arquivo de retorno é do banco 246, e não de um dos bancos deste importador (707)!")},
        {"ex_importa_retorno_cobranca_correspondente_autbank", 341, 1, "correspondente.ret", "",
         QStringLiteral("O arquivo de retorno é do banco 212, e o retorno é do banco 341!")},
        // File names: the return's bank for the correspondent, 237 for Credit Partners, 341 for Kobold.
        {"ex_importa_retorno_cobranca_correspondente_autbank", 212, 1, "correspondente.ret", "",
         QStringLiteral("Nome do arquivo fora do padrão para este Banco.\rVerifique os prefixos e extensões de retorno, "
                        "cadastrados no Banco."),
         NOMES("237", "212")},
        {"ex_importa_retorno_cobranca_creditpartners", 341, 1, "creditpartners.ret", "",
         QStringLiteral("Nome do arquivo fora do padrão para o Banco Bradesco.\rVerifique os prefixos e extensões de "
                        "retorno, cadastrados no Banco."),
         NOMES("341", "237")},
        {"ex_importa_retorno_cobranca_kobold", 341, 1, "kobold.ret", "",
         QStringLiteral("Nome do arquivo fora do padrão para o Banco Itaú .\rVerifique os prefixos e extensões de "
                        "retorno, cadastrados no Banco ou na Conta."),
         NOMES("237", "341")},
        // No bank in the firms' headers: the header's kind and the width.
        {"ex_importa_retorno_cobranca_kobold", 341, 1, "kobold_remessa.ret", "",
         QStringLiteral("O arquivo não é um retorno CNAB 400: a primeira linha não é o cabeçalho do arquivo.")},
        {"ex_importa_retorno_cobranca_trend_bank", 237, 1, "trend_bank_444.ret", "",
         QStringLiteral("O arquivo de retorno não está no layout esperado: a linha 1 tem 444 caracteres, e não 400.")},
    };
    test::ConfereMembros(Banco(), dir.path(), casos);
}

} // namespace

// The Fibra, Sofisa and Rendimento importers: each member's fixture imported into return 1
// through the detail form, its stored items compared with its golden text and the columns only
// these members fill read back against the fixture's positions; each institution's own refusals.
#include "platform/Exports.h"
#include "tulvacob/Rotinas.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <span>
#include <string>

using namespace tulva;

namespace {

// Version 4 finds title 1002 by its eleven-digit nosso número, which version 3 reads cut to
// eight; the wallet 9 of account 10 credits account 30.
const char* const kAjusteFibraV3 =
    "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '12345678901' WHERE sequencial_titulo_receber = 1002;"
    "INSERT INTO tulva_fin.conta_corrente_retorno (sequencial_conta_corrente, carteira_banco, sequencial_conta_liquidacao)"
    " VALUES (10, 9, 30)";
// Title 1003 is found by the bank's nosso número at 95, the record having no title key.
const char* const kAjusteSofisa =
    "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '771003' WHERE sequencial_titulo_receber = 1003";
// The bank's prefix, which the file's name does not have.
const char* const kPrefixo =
    "UPDATE tulva_fin.banco SET prefixo_retorno = 'XYZ', extensao_retorno = 'RET';"
    "UPDATE tulva_fin.conta_corrente SET valida_prefixo_ext_retorno = 1 WHERE sequencial_conta_corrente = 10";

class RetornoFibraSofisaRendimento : public test::ImportadoresPeloDetalhe {
protected:
    // The columns of return 1's items that the golden text leaves out, one item a line in the
    // order of LINHA: LINHA|IDENTIFICACAO_EMPRESA|CARTEIRA_BANCO|NOSSO_NUMERO_CORRESPONDENTE|
    // DATA_OPERACAO|CODIGO_EMPRESA_BANCO, "-" for Null.
    static QString Proprias()
    {
        return Banco()
            .scalar(R"(SELECT string_agg(concat_ws('|', linha, coalesce(identificacao_empresa, '-'),
                                                 coalesce(carteira_banco::text, '-'),
                                                 coalesce(nosso_numero_correspondente, '-'),
                                                 coalesce(to_char(data_operacao, 'YYYY-MM-DD'), '-'),
                                                 coalesce(codigo_empresa_banco::text, '-')), E'\n' ORDER BY linha)
                         FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1)")
            .toString();
    }

    QTemporaryDir dir;
};

// Every member's fixture: the header, details of the occurrences with reason tables and without,
// the reasons' stray separators and the bank's trailing blanks, a settled title, a title found by
// its nosso número, an unknown title, an empty date; the columns the golden text does not hold
// as the fixture writes them.
TEST_F(RetornoFibraSofisaRendimento, EachMemberStoresItsGoldenItems)
{
    const struct {
        test::CasoMembro caso;
        const char* proprias;
    } casos[] = {
        // The identification of twelve positions; no wallet, no operation date.
        {{"ex_importa_retorno_cobranca_fibra", 224, 1, "fibra.ret", "fibra.txt"},
         "2|FIBRA0012345|-|-|-|-\n3|FIBRA0012345|-|-|-|-\n4|FIBRA0012345|-|-|-|-\n5|FIBRA0012345|-|-|-|-"},
        // The wallet at 108 (blank: 0), the movement date as the operation date.
        {{"ex_importa_retorno_cobranca_fibrav3", 224, 1, "fibra_v3.ret", "fibra_v3.txt", {}, kAjusteFibraV3},
         "2|00000000000000112233|9|-|2026-03-15|-\n3|00000000000000112233|1|-|2026-03-15|-\n"
         "4|00000000000000112233|0|-|2026-03-15|-\n5|00000000000000112233|1|-|2026-03-15|-\n"
         "6|00000000000000112233|1|-|-|-"},
        {{"ex_importa_retorno_cobranca_fibrav4", 224, 1, "fibra_v3.ret", "fibra_v4.txt", {}, kAjusteFibraV3},
         "2|00000000000000112233|9|-|2026-03-15|-\n3|00000000000000112233|1|-|2026-03-15|-\n"
         "4|00000000000000112233|0|-|2026-03-15|-\n5|00000000000000112233|1|-|2026-03-15|-\n"
         "6|00000000000000112233|1|-|-|-"},
        // Records "1", "7" and "8"; the identification as a number (letters: 0; twenty digits
        // whole); the correspondent's nosso número of eight positions, of eleven in version 2,
        // the only difference of the two.
        {{"ex_importa_retorno_cobranca_sofisa", 637, 1, "sofisa.ret", "sofisa.txt", {}, kAjusteSofisa},
         "2|1234567890|1|12345678|2026-03-15|-\n3|0|2|87654321|2026-03-15|-\n4|1234567890|1||-|-\n"
         "5|1234567890|1||2026-03-15|-\n6|98765432109876543210|1||2026-03-15|-"},
        {{"ex_importa_retorno_cobranca_sofisa_v2", 637, 1, "sofisa.ret", "sofisa.txt", {}, kAjusteSofisa},
         "2|1234567890|1|12345678ABC|2026-03-15|-\n3|0|2|87654321XYZ|2026-03-15|-\n4|1234567890|1||-|-\n"
         "5|1234567890|1||2026-03-15|-\n6|98765432109876543210|1||2026-03-15|-"},
        // The account found by the number at 31 inside the identification; two charges summed.
        {{"ex_importa_retorno_cobranca_rendimento", 633, 1, "rendimento.ret", "rendimento.txt"},
         "2|-|-|-|-|-\n3|-|-|-|-|-\n4|-|-|-|-|-\n5|-|-|-|-|-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso.exportacao);
        test::ConfereMembros(Banco(), dir.path(), std::span(&c.caso, 1));
        EXPECT_EQ(Proprias(), QString::fromLatin1(c.proprias));
    }
}

// Each institution's own messages, for a layout index 0 and a file name its bank does not
// register; another layout index, a file of another bank and a line longer than the layout, as
// the frame refuses them. The items already there stay.
TEST_F(RetornoFibraSofisaRendimento, RefusesWithTheInstitutionsOwnMessagesKeepingTheItems)
{
    const QString nome = QStringLiteral("Nome do arquivo fora do padrão para o Banco %1.\rVerifique os prefixos e "
                                        "extensões de retorno, cadastrados no Banco.");
    const test::CasoMembro casos[] = {
        {"ex_importa_retorno_cobranca_fibra", 224, 0, "fibra.ret", "", "Layout \"CNAB240\" não disponível para o Fibra."},
        {"ex_importa_retorno_cobranca_fibrav4", 224, 0, "fibra_v3.ret", "",
         "Layout \"CNAB240\" não disponível para o Fibra."},
        {"ex_importa_retorno_cobranca_sofisa_v2", 637, 0, "sofisa.ret", "",
         "Layout \"CNAB240\" não disponível para o Sofisa."},
        {"ex_importa_retorno_cobranca_rendimento", 633, 0, "rendimento.ret", "",
         "Layout \"CNAB240\" não disponível para o Rendimento."},
        {"ex_importa_retorno_cobranca_fibrav3", 224, 2, "fibra_v3.ret", "", "Layout não disponível para o Banco informado."},
        {"ex_importa_retorno_cobranca_fibrav3", 224, 1, "fibra_v3.ret", "", nome.arg("Fibra"), kPrefixo},
        {"ex_importa_retorno_cobranca_sofisa", 637, 1, "sofisa.ret", "", nome.arg("Sofisa"), kPrefixo},
        {"ex_importa_retorno_cobranca_rendimento", 633, 1, "rendimento.ret", "", nome.arg("Rendimento"), kPrefixo},
        // A Sofisa file read as Fibra's.
        {"ex_importa_retorno_cobranca_fibra", 224, 1, "sofisa.ret", "",
         "O arquivo de retorno é do banco 637, e não de um dos bancos deste importador (224)!"},
        // The record's number is the last six positions of a line of 400: a longer line is not read.
        {"ex_importa_retorno_cobranca_rendimento", 633, 1, "rendimento_longa.ret", "",
         "O arquivo de retorno não está no layout esperado: a linha 3 tem 403 caracteres, e não 400."},
    };
    test::ConfereMembros(Banco(), dir.path(), casos);
}

} // namespace

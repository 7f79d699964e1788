// The Banco do Brasil layout importers (the bank, the fund FIDCS Exodus) and the Santander-layout
// importers (Santander, Banespa, Cruzeiro do Sul, Banco do Nordeste, Indusval), each reached by
// its exported name: its fixture imported into return 1 through the detail form, the items
// stored compared with its golden text, and the refusals that are the member's own.
#include "platform/Exports.h"
#include "tulvacob/Rotinas.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <span>
#include <string>

using namespace tulva;

namespace {

class MembrosBancoBrasilSantander : public test::ImportadoresPeloDetalhe {};

// Account 10 of return 1 under pledged collection.
constexpr const char* kCaucionada =
    "UPDATE tulva_fin.conta_corrente SET cobranca_caucionada = 1 WHERE sequencial_conta_corrente = 10";

// Indusval's records give the company's code at the bank (account 10's) and no account; title 1002
// is found by its nosso número.
constexpr const char* kIndusval =
    "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '1234567890' WHERE sequencial_conta_corrente = 10;"
    "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '777' WHERE sequencial_titulo_receber = 1002";

// A member's case with what its golden text does not hold: per item, in the order of LINHA,
// "LINHA:IDENTIFICACAO_EMPRESA:DATA_OPERACAO:TIPO_COBRANCA1:TIPO_COBRANCA2:length of MOTIVO_REJEICAO".
struct CasoComColunas {
    test::CasoMembro caso;
    const char* colunas;
};

TEST_F(MembrosBancoBrasilSantander, StoreTheirGoldenItemsWithTheirOwnColumns)
{
    const CasoComColunas casos[] = {
        // Reasons by occurrence group (09 under 06 and under 09, 11 under 03, 00 under 02, 52 under
        // 72); "1" records are not read; the kinds of collection at 81 and 82; the operation date is
        // the movement date; the charges the bank's fee at 182-188 (5,00 each) plus the other
        // expenses at 189-201 (1,50 on the first: 6,50).
        {{"ex_importa_retorno_cobranca_brasil", 1, 1, "brasil.ret", "brasil.txt"},
         "2:-:2026-03-15:1:4:22 3:-:2026-03-15:0:0:34 4:-:2026-03-15:0:0:36 5:-:2026-03-15:0:0:0 6:-:-:2:0:40"},
        // Pledged collection: credited on the movement date, else on the header's date.
        {{"ex_importa_retorno_cobranca_brasil", 1, 1, "brasil.ret", "brasil_caucionada.txt", {}, kCaucionada},
         "2:-:2026-03-15:1:4:22 3:-:2026-03-15:0:0:34 4:-:2026-03-15:0:0:36 5:-:2026-03-15:0:0:0 6:-:-:2:0:40"},
        // The fund: its list of settling occurrences (84 settles, 85 and 31 do not), "7" records not
        // read, no reasons, the bank's fee at 182-188; pledged, with a header date that is no date:
        // the record's own credit date stays.
        {{"ex_importa_retorno_cobranca_fidcs_exodus", 1, 1, "fidcs_exodus.ret", "fidcs_exodus.txt", {}, kCaucionada},
         "2:-:-:-:-:0 3:-:-:-:-:0 4:-:-:-:-:0 6:-:-:-:-:0"},
        // Fee plus other charges; a movement date of zeros leaves the operation date empty too.
        {{"ex_importa_retorno_cobranca_santander", 33, 1, "santander.ret", "santander.txt"},
         "2:12340001234500012345:2026-03-15:-:-:0 3:12340001234500012345:-:-:-:0 "
         "4:12340001234500012345:2026-03-15:-:-:0"},
        // 06 and 15 settle, 09 does not, whatever the bank's instructions say.
        {{"ex_importa_retorno_cobranca_banespa", 33, 1, "banespa.ret", "banespa.txt"},
         "2:12340001234500012345:-:-:-:0 3:12340001234500012345:-:-:-:0 4:12340001234500012345:-:-:-:0 "
         "5:12340001234500012345:-:-:-:0"},
        // The document at 117 as seu número while the title is the one the seu número at 38 names;
        // a liquidation credited on its date, a write-off not at all; the fee alone.
        {{"ex_importa_retorno_cobranca_cruzeirodosul", 229, 1, "cruzeirodosul.ret", "cruzeirodosul.txt"},
         "2:-:-:-:-:0 3:-:-:-:-:0 4:-:-:-:-:0"},
        // Flags by position (a blank first flag shifts nothing): 02 and 33; 32 and 33; none; all 77,
        // joined whole.
        {{"ex_importa_retorno_cobranca_banconordeste", 4, 1, "banconordeste.ret", "banconordeste.txt"},
         "2:-:-:-:-:50 3:-:-:-:-:29 4:-:-:-:-:0 5:-:-:-:-:2322"},
        // Titles by the key at 39-62, else by the nosso número under Indusval's code; the account by
        // the company's code, never by the nosso número (the third record's reads as account 10's
        // number, 12345, and finds none).
        {{"ex_importa_retorno_cobranca_indusval", 653, 1, "indusval.ret", "indusval.txt", {}, kIndusval},
         "2:00000000001234567890:-:-:-:17 3:00000000001234567890:-:-:-:34 4:00000000009999999999:-:-:-:0"},
    };
    for (const CasoComColunas& c : casos) {
        test::ConfereMembros(Banco(), dir.path(), std::span(&c.caso, 1));
        EXPECT_EQ(Banco().scalar(R"(
                      SELECT string_agg(concat_ws(':', linha, coalesce(identificacao_empresa, '-'),
                                                  coalesce(to_char(data_operacao, 'YYYY-MM-DD'), '-'),
                                                  coalesce(tipo_cobranca1::text, '-'), coalesce(tipo_cobranca2::text, '-'),
                                                  coalesce(length(motivo_rejeicao), 0)), ' ' ORDER BY linha)
                        FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1)").toString(),
                  QString::fromLatin1(c.colunas))
            << c.caso.golden;
    }
}

TEST_F(MembrosBancoBrasilSantander, RefuseTheFilesTheyDoNotReadKeepingTheItemsThere)
{
    const test::CasoMembro casos[] = {
        // Banco do Brasil reads its "7" records only, the fund its "1" records only: a file of the
        // other kind gives no item, and would wipe the return's items.
        {"ex_importa_retorno_cobranca_brasil", 1, 1, "brasil_tipo1.ret", "",
         "O arquivo de retorno CBR1.RET não tem nenhum registro de título"},
        {"ex_importa_retorno_cobranca_fidcs_exodus", 1, 1, "brasil.ret", "",
         "O arquivo de retorno CBR1.RET não tem nenhum registro de título"},
        // Another bank's file.
        {"ex_importa_retorno_cobranca_brasil", 1, 1, "santander.ret", "",
         "O arquivo de retorno é do banco 033, e não de um dos bancos deste importador (1)!"},
        // The layouts a member does not read, with the member's own message for index 0.
        {"ex_importa_retorno_cobranca_brasil", 1, 0, "brasil.ret", "",
         "Layout \"CNAB240\" não disponível para o Banco do Brasil."},
        {"ex_importa_retorno_cobranca_fidcs_exodus", 1, 0, "fidcs_exodus.ret", "",
         "Layout \"CNAB240\" não disponível para a Factoring FIDCS EXODUS."},
        {"ex_importa_retorno_cobranca_banconordeste", 4, 0, "banconordeste.ret", "",
         "Layout \"CNAB240\" não disponível para o Banco Nordeste"},
        {"ex_importa_retorno_cobranca_santander", 33, 2, "santander.ret", "",
         "Layout não disponível para o Banco informado."},
        // A name outside the bank's prefixes and extensions.
        {"ex_importa_retorno_cobranca_indusval", 653, 1, "indusval.ret", "",
         "Nome do arquivo fora do padrão para o Indusval.\rVerifique os prefixos e extensões de retorno, "
         "cadastrados no Banco.",
         "UPDATE tulva_fin.banco SET prefixo_retorno = 'XYZ', extensao_retorno = 'RET' WHERE codigo_banco = 653;"
         "UPDATE tulva_fin.conta_corrente SET valida_prefixo_ext_retorno = 1 WHERE sequencial_conta_corrente = 10"},
    };
    test::ConfereMembros(Banco(), dir.path(), casos);
}

} // namespace
